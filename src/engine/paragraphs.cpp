// Paragraph rebuilding: joins hard-wrapped lines into one line per paragraph,
// with the sentence-end and indentation tests it shares with other passes.
#include "Cleaning_engine.h"

#include "text_chars.h"

#include <algorithm>

namespace {

// Closing marks that the sentence-end test looks through once: end.) end."
bool is_closing_mark(char c) { return c == ')' || c == '\'' || c == '"'; }

} // namespace

int Cleaning_engine::indent_width(std::string_view text, int tab_stops)
{
    std::size_t width = 0;
    for (char c : text) {
        if (c == ' ')
            ++width;
        else if (c == '\t')
            width = next_tab_stop(width, tab_stops);
        else
            break;
    }
    // Indents wider than any setting can ask for all count alike; this keeps
    // callers' sums such as indent + marker length from overflowing.
    return static_cast<int>(std::min<std::size_t>(width, 1 << 24));
}

// A word ending in "." is an abbreviation when it holds an earlier "." (e.g.,
// U.S., ...) or, lowered, is in the abbreviation list.
bool Cleaning_engine::is_abbreviation(std::string_view word) const
{
    if (word.empty() || word.back() != '.')
        return false;
    if (word.find('.') != word.size() - 1)
        return true;
    return abbreviations.contains(lower_ascii(word));
}

// A word ends a sentence when it ends in "?" or "!", or in "." that is not an
// abbreviation's, optionally followed by one closing mark.
bool Cleaning_engine::ends_sentence(std::string_view word) const
{
    if (word.empty())
        return false;
    if (is_closing_mark(word.back()))
        word.remove_suffix(1);
    if (word.empty())
        return false;
    const char last = word.back();
    if (last == '?' || last == '!')
        return true;
    return last == '.' && !is_abbreviation(word);
}

void Cleaning_engine::join_paragraphs(Line_list& lines) const
{
    const Clean_settings& s = run_settings;
    const std::size_t count = lines.size();
    std::size_t kept = 0;
    std::size_t next = 0;
    while (next < count) {
        std::string current = std::move(lines[next++]);
        // Gather the following lines of the paragraph into current, one at a time.
        for (;;) {
            const std::size_t l_size = trimmed_right_size(current);
            if (l_size == 0 || next == count)
                break;
            const std::string_view l(current.data(), l_size);
            const std::size_t blank = l.rfind(' ');
            const bool ends = ends_sentence(blank == std::string_view::npos ? l : l.substr(blank + 1));
            if (s.punct_ends_para && ends)
                break;

            std::size_t m_index = next;
            std::string_view m = trim_right(lines[m_index]);
            if (m.empty()) {
                if (s.blank_lines_separate_paras)
                    break;
                while (m_index < count && trimmed_right_size(lines[m_index]) == 0)
                    ++m_index;
                if (m_index == count)
                    break; // blank lines up to the end stay
                m = trim_right(lines[m_index]);
            }
            // An indented line or a list item begins a paragraph of its own.
            if (s.indented_makes_new_para && indent_width(m, s.tab_stops) >= s.indent_for_new_para)
                break;
            if (list_marker_length(m) != 0)
                break;

            const std::string_view rest = trim_left(m);
            // Paragraphs are gathered from many lines: room for several at once.
            if (current.capacity() < 4 * (l_size + rest.size()))
                current.reserve(4 * (l_size + rest.size()));
            current.resize(l_size);
            current += ' ';
            if (ends && s.join_spaces_between_sents == 2)
                current += ' ';
            current += rest;
            next = m_index + 1;
        }
        lines[kept++] = std::move(current);
    }
    lines.resize(kept);
}
