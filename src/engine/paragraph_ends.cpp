// SPDX-License-Identifier: GPL-3.0-or-later
// Repair of the paragraph ends that text extracted from PDF files has lost:
// there the blank line between two paragraphs is gone. The last line of a
// paragraph is told by being much shorter than the lines of text around it,
// and an entry of a manual page's option list begins with the option. A
// blank line sets the paragraphs apart.
#include "Cleaning_engine.h"

#include "text_chars.h"

#include <algorithm>
#include <vector>

namespace {

// A line shorter than this part of the text's width ends its paragraph.
constexpr double short_part = 0.8;
// The full lines of a text are about as wide as each other: within this
// part of the widest of them.
constexpr double full_spread = 0.9;
// Fewer lines of text around than this tell no width.
constexpr std::size_t least_lines = 6;

std::string_view text_of(std::string_view line) { return trim_right(trim_left(line)); }

// "-a, --archive", "--parents": a command's option that opens an entry of a
// manual page or of a program's help; a number such as "-5" is none.
bool begins_with_option(std::string_view text)
{
    if (text.starts_with("--"))
        text.remove_prefix(2);
    else if (text.starts_with('-'))
        text.remove_prefix(1);
    else
        return false;
    return !text.empty() && is_letter(text.front());
}

// How wide text is printed in a proportional font, in widths of a small
// letter: a capital takes about half as much again, a blank or a mark about
// half, so that a line in capitals is not taken for a short one.
double printed_width(std::string_view text)
{
    double width = 0;
    for (char c : text) {
        if (is_continuation(c))
            continue;
        if (is_upper(c))
            width += 1.5;
        else if (is_lower(c) || is_digit(c) || !is_ascii(std::string_view(&c, 1)))
            width += 1;
        else
            width += 0.5;
    }
    return width;
}

// The width of the text's full lines: the width that the most lines come
// close to (the widest of equals). Lines that extraction glued together are
// wider, each by its own amount, and the last lines of paragraphs shorter.
double text_width(std::vector<double>& widths)
{
    std::sort(widths.begin(), widths.end(), std::greater<>());
    double width = widths.front();
    std::size_t most = 0;
    for (std::size_t i = 0, end = 0; i < widths.size(); ++i) {
        end = std::max(end, i);
        while (end < widths.size() && widths[end] >= full_spread * widths[i])
            ++end;
        if (end - i > most) {
            most = end - i;
            width = widths[i];
        }
    }
    return width;
}

} // namespace

std::size_t Cleaning_engine::find_lost_paragraph_ends(Line_list& lines, Repair_span span) const
{
    std::vector<double> widths;
    std::size_t i = span.from;
    for (; span.decides(i, lines); ++i) {
        const std::string_view line = text_of(lines[i]);
        // A list item begins a paragraph of its own anyway.
        if (line.empty() || i + 1 == lines.size() || text_of(lines[i + 1]).empty() ||
            list_marker_length(lines[i + 1]) != 0)
            continue;
        if (begins_with_option(text_of(lines[i + 1]))) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i + 1), std::string());
            continue;
        }
        widths.clear();
        const std::size_t last = std::min(lines.size(), i + paragraph_end_reach.ahead + 1);
        for (std::size_t j = i - std::min(i, paragraph_end_reach.back); j < last; ++j)
            if (const std::string_view text = text_of(lines[j]); !text.empty())
                widths.push_back(printed_width(text));
        if (widths.size() < least_lines)
            continue;
        if (printed_width(line) < short_part * text_width(widths))
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i + 1), std::string());
    }
    return i;
}
