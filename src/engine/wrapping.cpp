// Line wrapping: breaks each paragraph or list item at a maximum width, between
// words, with continuation lines indented by a hanging indent.
#include "Cleaning_engine.h"

#include "text_chars.h"

#include <algorithm>

std::string Cleaning_engine::wrap_line(std::string_view line, int first, int hang, int max) const
{
    const std::size_t tab_stops = run_settings.tab_stops;
    std::string indented;
    if (first >= 0) {
        indented.assign(first, ' ');
        indented += trim_left(line);
        line = indented;
    }
    const std::size_t limit = std::max(max, 0);
    const std::size_t hang_size = std::min<std::size_t>(std::max(hang, 0), limit);

    std::string out;
    out.reserve(line.size() + line.size() / 16);
    std::size_t start = 0; // where the next piece (blanks and tabs, then a word) begins
    std::size_t col = 0;   // column of the next character on the output line
    const std::size_t n = line.size();
    for (std::size_t i = 0; i < n; ++i) {
        const bool word_end = i + 1 == n || (!is_blank_or_tab(line[i]) && is_blank_or_tab(line[i + 1]));
        if (word_end) {
            const std::string_view piece = line.substr(start, i + 1 - start);
            // The column where the word's last character starts.
            const std::size_t last_col = is_continuation(line[i]) && col > 0 ? col - 1 : col;
            if (last_col >= limit && start > 0) {
                const std::size_t word = leading_blanks_tabs_size(piece);
                if (word == piece.size()) {
                    // Trailing blanks that would only open a line of indentation.
                    start = i + 1;
                    continue;
                }
                out += "\r\n";
                out.append(hang_size, ' ');
                out += piece.substr(word);
                col = char_count(piece.substr(word)) + hang_size;
                start = i + 1;
                continue;
            }
            out += piece;
            start = i + 1;
        }
        if (line[i] == '\t')
            col = next_tab_stop(col, tab_stops);
        else if (!is_continuation(line[i]))
            ++col;
    }
    return out;
}

void Cleaning_engine::wrap_lines(Line_list& lines) const
{
    const Clean_settings& s = run_settings;
    for (std::string& line : lines) {
        const int k = list_marker_length(line);
        if (k != 0 && s.list_format == 1) {
            if (s.list_adjust_indent) {
                line = wrap_line(line, s.list_indent, s.list_indent + k + 1, s.list_max_length);
            } else {
                const int width = indent_width(line, s.tab_stops);
                line = wrap_line(line, -1, width + k + 1, s.list_max_length);
            }
        } else if (s.para_max_length != 0) {
            line = wrap_line(line, -1, 0, s.para_max_length);
        }
    }
}
