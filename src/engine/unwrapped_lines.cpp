// SPDX-License-Identifier: GPL-3.0-or-later
// Repair of text that was never hard-wrapped, as a browser's copy of a web
// page is: there each paragraph, heading, list item or code line stands on a
// line of its own, and joining would run them together. Hard-wrapped lines
// end because the next word would not have fitted, so that with the next
// line's first word each reaches about as far as the widest line of its
// block; lines that were not wrapped end anywhere. Reply marks count for
// nothing: a line of them alone ends a block. A block (lines between
// blank lines) is judged by its first lines, and the lines of a block that is
// not hard-wrapped are set apart by blank lines, each a paragraph of its own.
#include "Cleaning_engine.h"

#include "text_chars.h"

#include <algorithm>
#include <iterator>

namespace {

// Hard-wrapped text is set between these widths, in characters: a block of
// narrower lines (headings, names, short list items) or of wider ones (a
// paragraph a line) was not wrapped.
constexpr std::size_t least_wrap_width = 40;
constexpr std::size_t most_wrap_width = 120;
// A wrapped line and the next line's first word reach past this part of the
// block's widest line.
constexpr double full_part = 0.75;
// At least this share of a block's line ends are such wrapping ends.
constexpr double wrapped_share = 2.0 / 3.0;

std::size_t first_word_chars(std::string_view text)
{
    return char_count(text.substr(0, std::min(text.find(' '), text.size())));
}

// What remembered holds while a block goes on into the next piece.
constexpr std::string_view wrapped_block = "wrapped";
constexpr std::string_view unwrapped_block = "unwrapped";

} // namespace

std::size_t Cleaning_engine::keep_unwrapped_lines(Line_list& lines, Repair_span span) const
{
    // Whether the block that begins at lines[first] is hard-wrapped, by the
    // lines of it that the reach shows; a line end before a list item, which
    // begins a paragraph anyway, tells nothing.
    auto hard_wrapped = [&](std::size_t first) {
        std::size_t end = first;
        std::size_t widest = 0;
        while (end < lines.size() && end <= first + ahead_reach.ahead && !mail_text(lines[end]).empty())
            widest = std::max(widest, char_count(mail_text(lines[end++])));
        if (end - first < 2)
            return true;
        if (widest < least_wrap_width || widest > most_wrap_width)
            return false;
        std::size_t ends = 0;
        std::size_t full = 0;
        for (std::size_t k = first; k + 1 < end; ++k) {
            const std::string_view next = mail_text(lines[k + 1]);
            if (list_marker_length(lines[k + 1]) != 0)
                continue;
            ++ends;
            if (static_cast<double>(char_count(mail_text(lines[k])) + 1 + first_word_chars(next)) > full_part * widest)
                ++full;
        }
        return static_cast<double>(full) >= wrapped_share * static_cast<double>(ends);
    };

    // The lines go into a new list, with the blank lines set in: inserting
    // them in place would move all the lines after each one.
    Line_list& kept = *span.spare;
    kept.reserve(lines.size() + lines.size() / 2);
    kept.insert(kept.end(), std::make_move_iterator(lines.begin()),
                std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(span.from)));
    std::vector<std::string>& block = *span.remembered;
    std::size_t i = span.from;
    for (; span.decides(i, lines); ++i) {
        if (mail_text(lines[i]).empty()) {
            block.clear();
            kept.push_back(std::move(lines[i]));
            continue;
        }
        if (block.empty())
            block.emplace_back(hard_wrapped(i) ? wrapped_block : unwrapped_block);
        kept.push_back(std::move(lines[i]));
        // The blank line set in belongs to the block: it goes on after it.
        if (block.front() == unwrapped_block && i + 1 < lines.size() && !mail_text(lines[i + 1]).empty())
            kept.emplace_back();
    }
    return take_rebuilt_lines(lines, kept, i);
}
