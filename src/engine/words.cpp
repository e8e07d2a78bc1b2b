// SPDX-License-Identifier: GPL-3.0-or-later
// Word and sentence spacing, sentence capitals and the correction of words
// that begin with two capitals.
#include "Cleaning_engine.h"

#include "line_ends.h"
#include "text_chars.h"

namespace {

// Spacings are a byte or two: comparing them in place is cheaper than a call
// of memcmp for every word of the text.
bool same_spacing(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

// Where the first character of a line stands that is not a blank, a tab or
// part of a line break inside the line.
std::size_t first_character(std::string_view line)
{
    std::size_t i = 0;
    while (i < line.size() && (is_blank_or_tab(line[i]) || line_break_in_line.find(line[i]) != std::string_view::npos))
        ++i;
    return i;
}

} // namespace

void Cleaning_engine::clean_words(Line_list& lines, Sentence_state& state) const
{
    const Clean_settings& s = run_settings;
    bool& capitalise_next = state.capitalise_next;
    bool& sentence_seen = state.sentence_seen;

    std::string out;
    for (std::string& line : lines) {
        const std::size_t l_size = trimmed_right_size(line);
        if (l_size == 0)
            continue;
        // The leading white space stays as it is, form feeds of page breaks included.
        const std::size_t lead = leading_white_size(line);
        // Most tokens keep their spacing: the line is copied to out only from
        // the first token whose spacing changes, and then in runs up to the next.
        out.clear();
        std::size_t copied = 0; // the line before this position is in out

        std::size_t t_start = lead;
        while (t_start < l_size) {
            // A token is a word and the blanks and tabs after it.
            const std::size_t word_end = find_blank_or_tab(std::string_view(line.data(), l_size), t_start);
            std::size_t t_end = word_end;
            while (t_end < l_size && is_blank_or_tab(line[t_end]))
                ++t_end;

            char* t = line.data() + t_start;
            const std::size_t t_size = t_end - t_start;
            // A "word" of white space alone, such as a form feed between two
            // blanks, is layout spacing where layout characters are repaired:
            // with extra spaces removed it goes with the blanks after it, so
            // that the spacing before it stays the only one. (The older
            // presets keep their output as it always was.)
            if (s.normalise_spaces && trimmed_right_size(std::string_view(t, t_size)) == 0) {
                if (s.remove_extra_spaces) {
                    if (copied == 0)
                        out.reserve(l_size);
                    out.append(line, copied, t_start - copied);
                    copied = t_end;
                }
                t_start = t_end;
                continue;
            }
            // Two initial capitals: THe -> The (a two-letter word such as OK stays).
            if (s.correct_two_initial_caps && t_size > 2 && is_upper(t[0]) && is_upper(t[1]) && is_lower(t[2]))
                t[1] = to_lower(t[1]);
            if (capitalise_next && s.cap_first_letter)
                t[0] = to_upper(t[0]);
            capitalise_next = false;

            // The token becomes its word w and the spacing after it.
            const std::string_view token(t, t_size);
            const std::string_view w = trim_right(token);
            std::string_view spacing = token.substr(w.size());
            if (ends_sentence(w)) {
                sentence_seen = true;
                capitalise_next = true;
                if (s.clean_sentence_spacing)
                    spacing = s.spaces_between_sents == 2 ? "  " : " ";
            } else if (s.remove_extra_spaces) {
                spacing = " ";
            }
            if (!same_spacing(spacing, token.substr(w.size()))) {
                // Room for the line at once: a paragraph may be as long as the text.
                if (copied == 0)
                    out.reserve(l_size + l_size / 16);
                out.append(line, copied, t_start + w.size() - copied);
                out += spacing;
                copied = t_end;
            }
            t_start = t_end;
        }
        if (copied == 0) {
            line.resize(l_size);
            continue;
        }
        out.append(line, copied, l_size - copied);
        out.resize(trimmed_right_size(out));
        line.swap(out);
    }
}

void Cleaning_engine::capitalise_first_line(std::string& line)
{
    const std::size_t i = first_character(line);
    if (i < line.size())
        line[i] = to_upper(line[i]);
}

bool Cleaning_engine::starts_with_small_letter(std::string_view line)
{
    const std::size_t i = first_character(line);
    return i < line.size() && is_lower(line[i]);
}
