// SPDX-License-Identifier: GPL-3.0-or-later
// Repair of the paragraph ends that text extracted from PDF files has lost:
// there the blank line between two paragraphs is gone. The last line of a
// paragraph is told by being much shorter than the lines of text around it,
// and an entry of a manual page's option list begins with the option. A
// blank line sets the paragraphs apart. In justified text only a paragraph's
// last line falls short of the full width: with full_lines_go_on, a line
// that reaches it goes on into the next, also after a sentence end or a ":"
// (which the paragraph joining would end the paragraph at), and the two
// become one line.
#include "Cleaning_engine.h"

#include "text_chars.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <iterator>
#include <vector>

namespace {

// A line shorter than this part of the text's width ends its paragraph.
constexpr double short_part = 0.8;
// The full lines of a text are about as wide as each other: within this
// part of the widest of them.
constexpr double full_spread = 0.9;
// A line at least this part of the text's width reaches the full width: the
// widths of a justified text's full lines, measured by their letters, spread
// a few hundredths either side of it, and a paragraph's last line comes as
// close only now and then.
constexpr double full_part = 0.97;
// Lines that pdftotext glued together in a narrow column are this many times
// as wide as its full lines or more, three lines or so.
constexpr double glued_part = 1 / 2.5;
// A line wider than this part of the text's width is no full line: it holds
// more than the word that a rejoined hyphenation brought up, and pdftotext
// glued it together, a paragraph whole in its -raw mode.
constexpr double full_most = 1.2;
// Fewer lines of text around than this tell no width.
constexpr std::size_t least_lines = 6;

// Whether text may go on a sentence of the line before: it begins with a
// word of letters that is no label ("Q:", "Note:", "A.") nor a command's
// option, nor, after a line in small letters, a word in capitals
// ("EXAMPLES", "SEE ALSO"), where a new paragraph, an entry or a heading
// would begin.
bool goes_on_with(std::string_view line, std::string_view text)
{
    if (text.empty() || !is_letter(text.front()))
        return false;
    const std::string_view word = text.substr(0, text.find(' '));
    const bool heading = word.size() > 1 && std::all_of(word.begin(), word.end(), is_upper) &&
                         std::any_of(line.begin(), line.end(), is_lower);
    return !heading && !word.ends_with(':') && !word.ends_with('.') && !word.ends_with(')');
}

// How wide text is printed in a proportional font, in widths of a small
// letter: a capital takes about half as much again, a blank or a mark about
// half, so that a line in capitals is not taken for a short one.
// In halves, by the byte that begins a character (0 for a continuation byte).
const std::array<unsigned char, 256> half_widths = [] {
    std::array<unsigned char, 256> halves{};
    for (int b = 0; b < 256; ++b) {
        const char c = static_cast<char>(b);
        if (is_continuation(c))
            halves[b] = 0;
        else if (is_upper(c))
            halves[b] = 3;
        else if (is_lower(c) || is_digit(c) || b >= 0x80)
            halves[b] = 2;
        else
            halves[b] = 1;
    }
    return halves;
}();

// Every line is measured, most of them ASCII: eight ASCII bytes at a time
// are measured at once, each a half, small letters and digits a half more,
// capitals two more.
double printed_width(std::string_view text)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = ones * 0x80;
    // The high bit of each of eight ASCII bytes that lies from low to high.
    auto in_range = [](std::uint64_t bytes, unsigned low, unsigned high) {
        return (bytes + ones * (0x80 - low)) & ~(bytes + ones * (0x7F - high)) & highs;
    };
    std::size_t halves = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, text.data() + i, 8);
        if ((bytes & highs) != 0) {
            for (std::size_t k = i; k < i + 8; ++k)
                halves += half_widths[static_cast<unsigned char>(text[k])];
            continue;
        }
        const std::uint64_t more =
            ((in_range(bytes, 'a', 'z') | in_range(bytes, '0', '9')) >> 7) + (in_range(bytes, 'A', 'Z') >> 6);
        // The sum of the eight bytes of more collects in its highest byte.
        halves += 8 + ((more * ones) >> 56);
    }
    for (; i < text.size(); ++i)
        halves += half_widths[static_cast<unsigned char>(text[i])];
    return static_cast<double>(halves) / 2;
}

// The width that the most of the first `end` widths in ascending order come
// close to (the widest of equals), and how many do.
struct Densest {
    double width = 0;
    std::size_t lines = 0;
};
Densest densest(const std::vector<double>& ascending, std::size_t end)
{
    Densest found{ascending[end - 1], 0};
    // Down from the widest; close: the first of the lines close to line k.
    // Line k is close to k + 1 lines at most: once that many are close to a
    // wider one, the lines below change nothing.
    for (std::size_t k = end, close = k; k-- > 0 && found.lines < k + 1;) {
        close = std::min(close, k + 1);
        while (close > 0 && ascending[close - 1] >= full_spread * ascending[k])
            --close;
        if (k + 1 - close > found.lines)
            found = {ascending[k], k + 1 - close};
    }
    return found;
}

// The width of the text's full lines, from the widths of the lines around in
// ascending order: the width that the most lines come close to. Lines that
// extraction glued together are wider, each by its own amount, and the last
// lines of paragraphs shorter. In a narrow column, whose full lines spread
// widely, a few glued lines, a third of the lines around at most, could
// come close to each other as often as the full lines of any one width do:
// where two thirds of the lines are at most glued_part as wide as they,
// a width of a quarter to glued_part of theirs that as many lines come
// close to is the text's. (A manual page's descriptions of options and a
// browser's copy's short lines, among lines a paragraph each, stand apart:
// it takes the narrow lines' number and no more than a tie.)
double text_width(const std::vector<double>& ascending)
{
    const Densest most = densest(ascending, ascending.size());
    if (3 * most.lines > ascending.size())
        return most.width;
    const std::size_t narrower = static_cast<std::size_t>(
        std::upper_bound(ascending.begin(), ascending.end(), most.width * glued_part) - ascending.begin());
    if (3 * narrower < 2 * ascending.size())
        return most.width;
    const Densest narrow = densest(ascending, narrower);
    return narrow.lines == most.lines && narrow.width >= most.width / 4 ? narrow.width : most.width;
}

} // namespace

// The lines go into a new list, a blank line after each paragraph end: the
// lines before the one being decided are those of the new list, so that what
// the tests look back at is the repaired text, as in any repair.
std::size_t Cleaning_engine::find_lost_paragraph_ends(Line_list& lines, Repair_span span) const
{
    // Each line's width, measured once; 0 for a blank line.
    std::vector<double> ahead_widths(lines.size());
    for (std::size_t j = span.from; j < lines.size(); ++j)
        ahead_widths[j] = printed_width(trim(lines[j]));
    // The repaired lines, some with a blank line after them, and their widths.
    const std::size_t room = lines.size() + lines.size() / 8;
    Line_list& repaired = *span.spare;
    repaired.reserve(room);
    std::vector<double> widths_back;
    widths_back.reserve(room);
    auto put = [&](std::string&& line, double width) {
        repaired.push_back(std::move(line));
        widths_back.push_back(width);
    };
    for (std::size_t j = 0; j < span.from; ++j) {
        const double width = printed_width(trim(lines[j]));
        put(std::move(lines[j]), width);
    }

    // The widths of the lines of text around the line being decided, in
    // ascending order: as many lines before it in the repaired text, itself
    // and the lines after it. As the window moves on, only the lines that
    // leave it and those that enter it are sorted out and in. A line enters
    // when it comes within reach ahead and stays while it passes into the
    // repaired text (the blank lines put there have no width), until it is
    // out of reach back; the lines looked back at enter at once.
    std::vector<double> window;
    std::size_t back_begin = 0;
    std::size_t ahead_end = span.from;
    // The window holds a few dozen widths: counting those before a width's
    // place finds it sooner than a binary search, each of whose steps the
    // processor guesses wrong half the time.
    auto add = [&](double w) {
        if (w > 0)
            window.insert(
                window.begin() + std::count_if(window.begin(), window.end(), [w](double v) { return v <= w; }), w);
    };
    auto drop = [&](double w) {
        if (w > 0)
            window.erase(window.begin() + std::count_if(window.begin(), window.end(), [w](double v) { return v < w; }));
    };
    for (const double width : widths_back)
        add(width);
    auto move_window_to = [&](std::size_t i) {
        for (const std::size_t begin = widths_back.size() - std::min(widths_back.size(), paragraph_end_reach.back);
             back_begin < begin; ++back_begin)
            drop(widths_back[back_begin]);
        for (const std::size_t end = std::min(lines.size(), i + paragraph_end_reach.ahead + 1); ahead_end < end;
             ++ahead_end)
            add(ahead_widths[ahead_end]);
    };
    auto ends_paragraph = [&](std::size_t i) {
        const double width = ahead_widths[i];
        if (width == 0 || i + 1 == lines.size() || ahead_widths[i + 1] == 0)
            return false;
        const bool option_next = begins_with_option(trim(lines[i + 1]));
        // A line that announces what follows (ends with ":") ends its
        // paragraph when a short line follows, a term or a list's item.
        const bool announces = trim(lines[i]).ends_with(':');
        // Most lines are as wide as the widest around them, and no shorter line is.
        const double measured = announces ? std::min(width, ahead_widths[i + 1]) : width;
        if (!option_next && measured >= short_part * window.back())
            return false;
        // A list item begins a paragraph of its own anyway.
        if (list_marker_length(lines[i + 1]) != 0)
            return false;
        if (window.size() < least_lines)
            return option_next;
        const double full = text_width(window);
        // "... of zero bytes. Use" + "--sparse=never to inhibit": a line of
        // the full width after another, which ends in a word, runs on into
        // the option, which opens no entry. (In a manual page's list of
        // options, a line after an option is an entry's first.)
        if (option_next) {
            const double before = widths_back.empty() ? 0 : widths_back.back();
            return !(is_letter(trim_right(lines[i]).back()) && std::min(measured, before) >= short_part * full &&
                     measured * full_spread <= full);
        }
        return measured < short_part * full;
    };

    // A full line that ends a sentence or announces what follows, before a
    // line that begins no paragraph of its own.
    auto goes_on = [&](std::size_t i) {
        if (!run_settings.full_lines_go_on || ahead_widths[i] == 0 || i + 1 == lines.size() ||
            ahead_widths[i + 1] == 0 || window.size() < least_lines)
            return false;
        const std::string_view line = trim(lines[i]);
        const std::string_view next = trim(lines[i + 1]);
        if (!line.ends_with(':') && !ends_sentence(line.substr(line.rfind(' ') + 1)))
            return false;
        if (!goes_on_with(line, next) || list_marker_length(lines[i + 1]) != 0)
            return false;
        // Only wrapped text has a full width, which most of its lines come
        // close to; the lines of a browser's copy or of pdftotext's -raw
        // mode, a paragraph each, spread.
        const Densest most = densest(window, window.size());
        return 3 * most.lines > window.size() && ahead_widths[i] >= full_part * most.width &&
               ahead_widths[i] <= full_most * most.width;
    };
    // The lines from `joining` on go on into the line being decided; they
    // become one line with it, measured as one.
    constexpr std::size_t none = static_cast<std::size_t>(-1);
    std::size_t joining = none;
    std::string joined;
    auto put_joined = [&](std::size_t last) {
        joined.assign(trim_right(lines[joining]));
        for (std::size_t k = joining + 1; k <= last; ++k) {
            joined += ' ';
            if (run_settings.join_spaces_between_sents == 2 && ends_sentence(joined.substr(joined.rfind(' ') + 1)))
                joined += ' ';
            joined += trim_left(lines[k]);
        }
        for (std::size_t k = joining; k <= last; ++k)
            drop(ahead_widths[k]);
        const double width = printed_width(trim(joined));
        add(width);
        put(std::string(joined), width);
        joining = none;
    };

    std::size_t i = span.from;
    for (; span.decides(i, lines); ++i) {
        move_window_to(i);
        if (goes_on(i)) {
            // The line it goes on into waits for the next piece: so does it.
            if (!span.decides(i + 1, lines))
                break;
            if (joining == none)
                joining = i;
            continue;
        }
        const bool ends = ends_paragraph(i);
        if (joining != none)
            put_joined(i);
        else
            put(std::move(lines[i]), ahead_widths[i]);
        if (ends)
            put(std::string(), 0);
    }
    const std::size_t undecided = repaired.size();
    if (joining != none)
        i = joining;
    repaired.insert(repaired.end(), std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(i)),
                    std::make_move_iterator(lines.end()));
    lines.swap(repaired);
    repaired.clear();
    return undecided;
}
