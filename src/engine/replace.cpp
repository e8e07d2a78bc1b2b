// SPDX-License-Identifier: GPL-3.0-or-later
// Plain substitutions within a line: the user's find/replace pairs, e-mail
// reply marks, and tab replacement, with the find-and-replace they share.
#include "Cleaning_engine.h"

#include "text_chars.h"

namespace {

bool contains(std::string_view text, std::string_view part, bool case_sensitive)
{
    if (case_sensitive)
        return text.find(part) != std::string_view::npos;
    return Cleaning_engine::lower_ascii(text).find(Cleaning_engine::lower_ascii(part)) != std::string::npos;
}

} // namespace

std::string Cleaning_engine::lower_ascii(std::string_view text)
{
    std::string lowered(text);
    for (char& c : lowered)
        c = to_lower(c);
    return lowered;
}

std::string Cleaning_engine::replace_in_line(std::string_view text, std::string_view find, std::string_view replacement,
                                             bool case_sensitive, bool whole_word, bool keep_capital)
{
    if (find.empty())
        return std::string(text);
    std::string lowered_text;
    std::string lowered_find;
    std::string_view haystack = text;
    std::string_view needle = find;
    if (!case_sensitive) {
        lowered_text = lower_ascii(text);
        lowered_find = lower_ascii(find);
        haystack = lowered_text;
        needle = lowered_find;
    }

    // Occurrences are taken left to right, never overlapping; what was inserted
    // is never searched again, so out always holds the text before the search.
    std::string out;
    std::size_t copied = 0; // text before this position is in out
    std::size_t start = 0;
    const std::size_t f = find.size();
    for (;;) {
        const std::size_t p = haystack.find(needle, start);
        if (p == std::string_view::npos)
            break;
        if (whole_word) {
            // Before the match: the text as changed so far.
            const bool before_ok =
                p == copied ? (out.empty() || is_blank_or_tab(out.back())) : is_blank_or_tab(text[p - 1]);
            const bool after_ok = p + f == text.size() || is_match_end(text[p + f]);
            if (!before_ok || !after_ok) {
                start = p + f;
                if (start >= text.size())
                    break;
                continue;
            }
        }
        if (out.empty() && copied == 0)
            out.reserve(text.size() + replacement.size());
        out.append(text, copied, p - copied);
        const std::size_t inserted = out.size();
        out += replacement;
        if (keep_capital && is_upper(text[p]) && !replacement.empty() && is_lower(out[inserted]))
            out[inserted] = to_upper(out[inserted]);
        copied = start = p + f;
        if (start >= text.size())
            break;
    }
    if (copied == 0 && out.empty())
        return std::string(text);
    out.append(text, copied);
    return out;
}

void Cleaning_engine::replace_in_lines(Line_list& lines, std::string_view find, std::string_view replacement,
                                       bool case_sensitive, bool whole_word, bool keep_capital)
{
    for (std::string& line : lines)
        if (!case_sensitive || line.find(find) != std::string::npos)
            line = replace_in_line(line, find, replacement, case_sensitive, whole_word, keep_capital);
}

void Cleaning_engine::remove_reply_marks(Line_list& lines) const
{
    for (std::string& line : lines) {
        if (line.starts_with(kept_reply_marks)) {
            line.erase(0, 1);
            continue;
        }
        std::size_t i = leading_blanks_tabs_size(line);
        if (i == line.size() || line[i] != '>')
            continue;
        std::size_t after_mark = i;
        for (; i < line.size() && (line[i] == '>' || is_blank_or_tab(line[i])); ++i)
            if (line[i] == '>')
                after_mark = i + 1;
        if (after_mark < line.size() && line[after_mark] == ' ')
            ++after_mark; // one blank after the marks; a tab or a second blank stays
        line.erase(0, after_mark);
    }
}

void Cleaning_engine::apply_find_replace(Line_list& lines, int run) const
{
    const Clean_settings& s = run_settings;
    for (std::size_t pair = 0; pair < s.find.size(); ++pair) {
        const std::string& find = s.find[pair];
        const std::string& replacement = s.replace[pair];
        if (find.empty())
            continue;
        // A replacement that contains its own find text runs once, after joining.
        if (run == 1 && contains(replacement, find, s.case_sensitive))
            continue;
        replace_in_lines(lines, find, replacement, s.case_sensitive, s.match_whole_word, false);
    }
}

void Cleaning_engine::replace_tabs(Line_list& lines) const
{
    const Clean_settings& s = run_settings;
    switch (s.tab_replace) {
    case 0:
        // Each tab becomes blanks up to the next tab stop, in characters from the line start.
        for (std::string& line : lines) {
            if (line.find('\t') == std::string::npos)
                continue;
            std::string out;
            std::size_t col = 0;
            for (char c : line) {
                if (c == '\t') {
                    const std::size_t stop = next_tab_stop(col, s.tab_stops);
                    out.append(stop - col, ' ');
                    col = stop;
                } else {
                    out += c;
                    col += !is_continuation(c);
                }
            }
            line.swap(out);
        }
        break;
    case 1:
        replace_in_lines(lines, std::string(s.tab_stops, ' '), "\t", true, false, false);
        break;
    case 2:
        replace_in_lines(lines, "\t", ",", true, false, false);
        break;
    case 3:
        replace_in_lines(lines, ",", "\t", true, false, false);
        break;
    default:
        break;
    }
}
