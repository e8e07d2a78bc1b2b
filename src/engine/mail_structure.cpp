// SPDX-License-Identifier: GPL-3.0-or-later
// Repair of an e-mail's own structure, which joining would run together with
// the paragraphs around it: the attribution line before a quotation, the
// sign-off after the last paragraph and the signature each stay on lines of
// their own, set apart by blank lines.
#include "Cleaning_engine.h"

#include "text_chars.h"

#include <algorithm>
#include <iterator>

namespace {

// A line's text without its indentation and reply marks.
std::string_view mail_text(std::string_view line)
{
    std::size_t at = 0;
    while (at < line.size() && (is_white(line[at]) || line[at] == '>'))
        ++at;
    return trim_right(line.substr(at));
}

std::size_t word_count(std::string_view text)
{
    std::size_t words = 0;
    for (std::size_t at = 0; at < text.size();) {
        at += leading_blanks_tabs_size(text.substr(at));
        if (at < text.size())
            ++words;
        at = find_blank_or_tab(text, at);
    }
    return words;
}

// "On Tue, 3 Oct 2023, Sam Porter wrote:"
bool is_attribution(std::string_view text) { return text.ends_with("wrote:"); }

// "-- ", the line that opens a signature.
bool is_signature_separator(std::string_view text) { return text == "--"; }

// "Cheers,", "Best regards,": a few words and a comma.
bool is_sign_off(std::string_view text) { return text.ends_with(',') && word_count(text) <= 3; }

// A name or a short line that goes with a sign-off.
bool is_sign_off_name(std::string_view text)
{
    return !text.empty() && !is_signature_separator(text) && word_count(text) <= 4 && !has_more_chars_than(text, 40);
}

} // namespace

std::size_t Cleaning_engine::keep_email_structure(Line_list& lines, Repair_span span) const
{
    auto text = [&](std::size_t i) { return mail_text(lines[i]); };
    auto set_apart = [&](std::size_t i) {
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(i), std::string());
    };
    // The sign-off stands after a paragraph or at the start of the text.
    auto after_blank = [&](std::size_t i) { return i == 0 ? span.from == 0 : text(i - 1).empty(); };
    auto quoted = [](const std::string& line) { return trim_left(line).starts_with('>'); };
    // The `count` lines after line i go onto it, each after a line break of
    // its own (CR LF inside the line, as wrapping writes it), so that joining
    // and paragraph spacing take them for one block and keep its lines
    // apart. Reply marks are removed only at the start of a line: quoted
    // lines are set apart by blank lines instead.
    auto keep_lines_apart = [&](std::size_t i, std::size_t count) {
        const auto block = lines.begin() + static_cast<std::ptrdiff_t>(i);
        const auto block_end = block + static_cast<std::ptrdiff_t>(count) + 1;
        if (std::any_of(block, block_end, quoted)) {
            for (std::size_t n = 0; n < count; ++n)
                set_apart(i + 1 + 2 * n);
            return;
        }
        for (auto next = block + 1; next != block_end; ++next)
            (*block += "\r\n") += *next;
        lines.erase(block + 1, block_end);
    };

    std::size_t i = span.from;
    for (; span.decides(i, lines); ++i) {
        const std::string_view line = text(i);
        if (line.empty())
            continue;
        if (is_attribution(line)) {
            if (i + 1 < lines.size() && !text(i + 1).empty())
                set_apart(i + 1);
        } else if (is_signature_separator(line)) {
            // The signature's lines, up to a blank line.
            if (!after_blank(i))
                set_apart(i++);
            std::size_t end = i + 1;
            while (end < lines.size() && end <= i + near_reach.ahead && !text(end).empty())
                ++end;
            keep_lines_apart(i, end - (i + 1));
        } else if (is_sign_off(line) && after_blank(i)) {
            // One or two short lines after it, then a blank line, a
            // signature or the end of the text.
            std::size_t end = i + 1;
            while (end < lines.size() && end <= i + 2 && is_sign_off_name(text(end)))
                ++end;
            if (end == i + 1 || (end < lines.size() && !text(end).empty() && !is_signature_separator(text(end))))
                continue;
            keep_lines_apart(i, end - (i + 1));
        }
    }
    return i;
}
