// SPDX-License-Identifier: GPL-3.0-or-later
// Line wrapping: breaks each paragraph or list item at a maximum width, between
// words, with continuation lines indented by a hanging indent.
#include "Cleaning_engine.h"

#include "line_ends.h"
#include "text_chars.h"

#include <algorithm>

std::string Cleaning_engine::wrap_line(std::string_view line, int first, int hang, int max) const
{
    std::string out;
    wrap_into(line, first, hang, max, out);
    return out;
}

void Cleaning_engine::wrap_into(std::string_view line, int first, int hang, int max, std::string& out) const
{
    const std::size_t tab_stops = run_settings.tab_stops;
    std::string indented;
    if (first >= 0) {
        indented.assign(first, ' ');
        indented += trim_left(line);
        line = indented;
    }
    const std::size_t limit = std::max(max, 0);
    // A hanging indent never exceeds the maximum length, nor a width any
    // screen can show: a line indented by hundreds of thousands of blanks must
    // not make every continuation line as long.
    constexpr std::size_t widest_hang = 1024;
    const std::size_t hang_size = std::min({static_cast<std::size_t>(std::max(hang, 0)), limit, widest_hang});

    out.clear();
    out.reserve(line.size() + line.size() / 16);
    std::size_t col = 0;    // column of the next character on the output line
    std::size_t copied = 0; // the line before this position is in out
    const std::size_t n = line.size();
    const bool ascii = is_ascii(line);
    // A piece is a word together with the blanks and tabs before it; the line
    // may break before a piece, never inside one. Pieces that stay on the
    // output line are copied together with their neighbours, at the next break.
    for (std::size_t start = 0, i = 0; i < n; start = i) {
        std::size_t last_col = col; // where the piece's last character starts
        for (; i < n && is_blank_or_tab(line[i]); ++i) {
            last_col = col;
            col = line[i] == '\t' ? next_tab_stop(col, tab_stops) : col + 1;
        }
        const std::size_t word = i;
        const std::size_t word_col = col;
        i = find_blank_or_tab(line, i);
        col += ascii ? i - word : char_count(line.substr(word, i - word));
        if (i > word)
            last_col = col > 0 ? col - 1 : 0;

        if (last_col < limit || start == 0)
            continue; // it fits, or is the line's first piece: no break before it
        out += line.substr(copied, start - copied);
        if (i > word) {
            out += line_break_in_line;
            out.append(hang_size, ' ');
            copied = word;
            col = col - word_col + hang_size;
        } else {
            // The piece is blanks and tabs that end the line: they would only
            // open a line of indentation, and are dropped.
            copied = i;
        }
    }
    out += line.substr(copied);
}

void Cleaning_engine::wrap_lines(Line_list& lines) const
{
    const Clean_settings& s = run_settings;
    std::string wrapped;
    for (std::string& line : lines) {
        const int k = list_marker_length(line);
        if (k != 0 && s.list_format == 1) {
            if (s.list_adjust_indent)
                wrap_into(line, s.list_indent, s.list_indent + k + 1, s.list_max_length, wrapped);
            else
                wrap_into(line, -1, indent_width(line, s.tab_stops) + k + 1, s.list_max_length, wrapped);
        } else if (s.para_max_length != 0) {
            wrap_into(line, -1, 0, s.para_max_length, wrapped);
        } else {
            continue;
        }
        line.swap(wrapped);
    }
}
