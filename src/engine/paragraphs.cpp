// SPDX-License-Identifier: GPL-3.0-or-later
// Paragraph rebuilding: joins hard-wrapped lines into one line per paragraph,
// with the sentence-end and indentation tests it shares with other passes.
#include "Cleaning_engine.h"

#include "text_chars.h"

#include <algorithm>
#include <iterator>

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

void Cleaning_engine::join_paragraphs(Line_list& lines, Open_paragraph& open, bool more,
                                      const std::function<void(Line_list&)>& emit) const
{
    const Clean_settings& s = run_settings;
    Line_list joined;
    joined.reserve(lines.size());
    std::size_t joined_bytes = 0;
    auto put = [&](std::string&& line) {
        joined_bytes += line.size() + 1;
        joined.push_back(std::move(line));
        if (joined_bytes >= piece_bytes) {
            emit(joined);
            joined.clear();
            joined_bytes = 0;
        }
    };
    // The open paragraph is final: it goes out, and the blank lines after it stay.
    auto close = [&] {
        if (!open.open)
            return;
        open.open = false;
        put(std::move(open.line));
        for (const Open_paragraph::Blank_run& run : open.blanks)
            for (std::size_t i = 0; i < run.count; ++i)
                put(std::string(run.line));
        open.blanks.clear();
    };
    // The paragraph now ends in its first l_size bytes; a sentence end at its
    // end may end it.
    auto settle_end = [&](std::size_t l_size) {
        const std::string_view l(open.line.data(), l_size);
        const std::size_t blank = l.rfind(' ');
        open.ends_sentence = ends_sentence(blank == std::string_view::npos ? l : l.substr(blank + 1));
        if (s.punct_ends_para && open.ends_sentence)
            close();
    };

    // An indented line or a list item begins a paragraph of its own.
    auto begins_paragraph = [&](std::string_view m) {
        return (s.indented_makes_new_para && indent_width(m, s.tab_stops) >= s.indent_for_new_para) ||
               list_marker_length(m) != 0;
    };

    for (std::string& line : lines) {
        const std::size_t m_size = trimmed_right_size(line);
        if (m_size == 0) {
            if (open.open && !s.blank_lines_separate_paras) {
                if (!open.blanks.empty() && open.blanks.back().line == line)
                    ++open.blanks.back().count;
                else
                    open.blanks.push_back({std::move(line), 1});
                continue;
            }
            close();
            put(std::move(line));
            continue;
        }
        const std::string_view m(line.data(), m_size);
        if (open.open && begins_paragraph(m))
            close();
        if (!open.open) {
            open.line = std::move(line);
            open.open = true;
            settle_end(m_size);
            continue;
        }

        // The line joins the paragraph, and the blank lines before it go.
        std::string& current = open.line;
        const std::size_t l_size = trimmed_right_size(current);
        const std::string_view rest = trim_left(m);
        const std::size_t size = l_size + 2 + rest.size();
        // A paragraph is gathered from many lines: room for half as much again,
        // so that gathering it stays linear in its size.
        if (current.capacity() < size)
            current.reserve(size + size / 2);
        current.resize(l_size);
        current += ' ';
        if (open.ends_sentence && s.join_spaces_between_sents == 2)
            current += ' ';
        current += rest;
        open.blanks.clear();
        settle_end(current.size());
    }
    if (!more)
        close();
    if (!joined.empty())
        emit(joined);
}
