// SPDX-License-Identifier: GPL-3.0-or-later
// Repair of headings that joining would run into the paragraph after them: a
// short line without closing punctuation that opens a block of lines, as man
// pages' section names, numbered headings ("1.3 Language used") and title
// lines stand, is set apart from its paragraph by a blank line.
#include "Cleaning_engine.h"

#include "text_chars.h"

#include <iterator>

namespace {

// Longer lines are taken for text, whatever they end with.
constexpr std::size_t heading_max_chars = 60;

bool ends_with_closing_punctuation(std::string_view text)
{
    return std::string_view(".,;:!?-").find(text.back()) != std::string_view::npos;
}

} // namespace

// A heading begins with a capital or a digit, stands after a blank line or at
// the start of the text, and is shorter than the line after it by a good
// part, so that the first line of a hard-wrapped paragraph is none.
std::size_t Cleaning_engine::keep_headings(Line_list& lines, Repair_span span) const
{
    std::size_t i = span.from;
    for (; span.decides(i, lines) && i + 1 < lines.size(); ++i) {
        // Most lines are within a paragraph: the line before them is looked
        // at first, the line after them and their length only for the rest.
        const std::string_view heading = trim(lines[i]);
        if (heading.empty() || !(is_upper(heading.front()) || is_digit(heading.front())))
            continue;
        if (i == 0 ? span.from != 0 : !trim_right(lines[i - 1]).empty())
            continue;
        const std::string_view next = trim(lines[i + 1]);
        if (next.empty() || ends_with_closing_punctuation(heading) || has_more_chars_than(heading, heading_max_chars))
            continue;
        if (has_more_chars_than(heading, char_count(next) * 2 / 3))
            continue;
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i + 1), std::string());
    }
    return i;
}
