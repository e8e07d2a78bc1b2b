// SPDX-License-Identifier: GPL-3.0-or-later
// Repair of the page furniture that text extracted from PDF files carries:
// the form feeds between pages, page numbers ("2", "- 2 -", "Page 2 of 7")
// and running headers and footers (lines that repeat, digits aside, next to
// page breaks) go, and so do the blank lines around a page break, so that a
// paragraph that runs over a page break is joined again.
#include "Cleaning_engine.h"

#include "text_chars.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

// Lines of text next to a page break that may be its header or footer:
// pdftotext splits a manual page's header ("CP(1)  User Commands  CP(1)")
// and footer into three.
constexpr std::size_t near_lines = 3;
// How many lines around a page break are looked through for them.
constexpr std::size_t page_margin = 12;
// How far ahead the next page break is looked for.
constexpr std::size_t page_length = 140;
// The most bytes of a running header or footer: a line of a page, in any script.
constexpr std::size_t longest_furniture = 1024;
// Signatures of the lines next to the last few page breaks, and an empty
// entry for each page break passed.
constexpr std::size_t remembered_entries = 20;

// A header is looked for next to the page break after the next, and whether
// a line there is next to a break is seen a margin farther, also for the
// lines up to a margin ahead that a blank line's test looks at, and the next
// page's body is looked through; behind the line being decided, the tests
// look through its page. A piece of the text must hold
// that many lines around it for the result to be that of the whole text.
static_assert(page_reach.ahead >= page_length + 3 * page_margin && page_reach.back >= page_length);

// pdftotext ends every page with a form feed, so the next page's first line
// begins with one.
bool is_page_break(std::string_view line)
{
    const std::size_t lead = leading_blanks_tabs_size(line);
    return lead < line.size() && line[lead] == '\f';
}

bool take_digits(std::string_view& s)
{
    std::size_t n = 0;
    while (n < s.size() && is_digit(s[n]))
        ++n;
    s.remove_prefix(n);
    return n > 0 && n <= 4;
}

bool take_blanks(std::string_view& s)
{
    const std::size_t n = leading_blanks_tabs_size(s);
    s.remove_prefix(n);
    return n > 0;
}

bool take_word(std::string_view& s, std::string_view lower_word)
{
    if (s.size() < lower_word.size())
        return false;
    for (std::size_t i = 0; i < lower_word.size(); ++i)
        if (to_lower(s[i]) != lower_word[i])
            return false;
    s.remove_prefix(lower_word.size());
    return true;
}

// "2", "- 2 -", "Page 2", "Page 2 of 7", "2 of 7".
bool is_page_number(std::string_view text)
{
    std::string_view s = text;
    if (s.starts_with('-')) {
        s.remove_prefix(1);
        take_blanks(s);
        if (!take_digits(s))
            return false;
        take_blanks(s);
        return s == "-";
    }
    if (take_word(s, "page") && !take_blanks(s))
        return false;
    if (!take_digits(s))
        return false;
    std::string_view of = s;
    return s.empty() || (take_blanks(of) && take_word(of, "of") && take_blanks(of) && take_digits(of) && of.empty());
}

// The place reached in a text while reading its signature: the text without
// its digits and with single blanks, by which a running header or footer is
// recognised on every page.
struct Signature_place {
    std::size_t at = 0;
    bool started = false;
    bool letter_waits = false; // a blank was given for the gap before the character at
};

// The next character of the signature of text, or -1 at its end.
int next_signature_char(std::string_view text, Signature_place& place)
{
    if (place.letter_waits) {
        place.letter_waits = false;
        return static_cast<unsigned char>(text[place.at++]);
    }
    bool gap = false;
    for (; place.at < text.size() && (is_digit(text[place.at]) || is_white(text[place.at])); ++place.at)
        gap = gap || is_white(text[place.at]);
    if (place.at == text.size())
        return -1;
    if (gap && place.started) {
        place.letter_waits = true;
        return ' ';
    }
    place.started = true;
    return static_cast<unsigned char>(text[place.at++]);
}

bool same_signature(std::string_view a, std::string_view b)
{
    Signature_place left;
    Signature_place right;
    for (;;) {
        const int c = next_signature_char(a, left);
        if (c != next_signature_char(b, right))
            return false;
        if (c < 0)
            return true;
    }
}

std::string signature(std::string_view text)
{
    std::string sig;
    Signature_place place;
    for (int c; (c = next_signature_char(text, place)) >= 0;)
        sig += static_cast<char>(c);
    return sig;
}

// Only a line with a letter, or with digits and marks between them (a date
// such as "04/07/2025"), can be a running header or footer; a bare number is
// a page number or text. A line longer than a page is wide is text too, and
// its signature is never made.
bool may_run(std::string_view text)
{
    return text.size() <= longest_furniture &&
           (std::any_of(text.begin(), text.end(), is_letter) ||
            (std::any_of(text.begin(), text.end(), is_digit) &&
             std::any_of(text.begin(), text.end(), [](char c) { return !is_digit(c) && !is_white(c); })));
}

} // namespace

std::size_t Cleaning_engine::remove_page_furniture(Line_list& lines, Repair_span span) const
{
    // Without a page break in sight nothing is furniture, except near the
    // text's start, which opens the first page: its header is remembered.
    if (span.from >= page_margin &&
        std::none_of(lines.begin(), lines.end(), [](const std::string& line) { return is_page_break(line); }))
        return std::max(span.from, lines.size() - std::min(lines.size(), span.keep));
    std::vector<std::string>& remembered = *span.remembered;
    // The lines kept so far, and the line being decided, lines[i]: a line is
    // addressed by its distance r from that one, backwards into kept.
    Line_list& kept = *span.spare;
    kept.reserve(lines.size());
    kept.insert(kept.end(), std::make_move_iterator(lines.begin()),
                std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(span.from)));
    std::size_t i = span.from;
    using Offset = std::ptrdiff_t;
    auto exists = [&](Offset r) {
        return r < 0 ? static_cast<std::size_t>(-r) <= kept.size() : i + static_cast<std::size_t>(r) < lines.size();
    };
    auto line = [&](Offset r) -> const std::string& {
        return r < 0 ? kept[kept.size() - static_cast<std::size_t>(-r)] : lines[i + static_cast<std::size_t>(r)];
    };
    auto has_text = [&](Offset r) { return !trim(line(r)).empty(); };
    // A line of text counts among a page's lines unless it is one mark
    // alone: a bullet that a page break parted from its item's text may
    // stand among the lines of the next page's header.
    auto counts = [&](Offset r) {
        const std::string_view text = trim(line(r));
        return !text.empty() && (has_more_chars_than(text, 1) || is_letter(text[0]) || is_digit(text[0]));
    };
    const auto margin = static_cast<Offset>(page_margin);

    // How many lines of text stand between line r and the page break before
    // it, when that break is a margin back at most and fewer than `limit`
    // lines of text lie between. The text's start opens the first page for
    // its header, not for a page number: a text may well begin with a number.
    // (Nothing is kept before the start, so the start is seen alike in the
    // whole text and in a piece.)
    auto texts_since_break = [&](Offset r, std::size_t limit, bool text_start_opens) -> std::optional<std::size_t> {
        std::size_t texts = 0;
        Offset j = r;
        for (; j > r - margin && exists(j); --j) {
            if (is_page_break(line(j)))
                return texts;
            if (j != r && counts(j) && ++texts >= limit)
                return std::nullopt;
        }
        if (text_start_opens && j > r - margin)
            return texts;
        return std::nullopt;
    };
    // The page break after line r, when fewer than `count` lines of text lie between.
    auto break_ahead = [&](Offset r, std::size_t count) -> std::optional<Offset> {
        std::size_t texts = 0;
        for (Offset j = r + 1; j <= r + margin && exists(j); ++j) {
            if (is_page_break(line(j)))
                return j;
            if (counts(j) && ++texts >= count)
                return std::nullopt;
        }
        return std::nullopt;
    };
    // Whether line r is among the first `count` lines of text of a page, or
    // among the last `count` before a page break.
    auto opens_page = [&](Offset r, std::size_t count, bool text_start_opens = false) {
        return texts_since_break(r, count, text_start_opens).has_value();
    };
    auto closes_page = [&](Offset r, std::size_t count) { return break_ahead(r, count).has_value(); };
    auto next_to_break = [&](Offset r) { return opens_page(r, near_lines, true) || closes_page(r, near_lines); };
    // Whether a line next to the page break that is breaks_to_pass breaks
    // after line r has the signature of text: the header or footer of a page
    // to come.
    auto like_ahead = [&](Offset r, std::string_view text, int breaks_to_pass) {
        Offset at = r + 1;
        for (; at <= r + static_cast<Offset>(page_length) && exists(at); ++at)
            if (is_page_break(line(at)) && --breaks_to_pass == 0)
                break;
        if (breaks_to_pass != 0 || !exists(at) || at > r + static_cast<Offset>(page_length))
            return false;
        // Only the lines between the two breaks and after the second are looked at.
        for (Offset j = std::max<Offset>(r + 1, at - margin); j <= at + margin && exists(j); ++j)
            if (has_text(j) && (j < at ? closes_page(j, near_lines) : opens_page(j, near_lines)) &&
                same_signature(trim(line(j)), text))
                return true;
        return false;
    };
    // A header's like is past the next page break, a footer's past its own
    // and the next; a line of a short page may be either.
    auto repeats_ahead = [&](Offset r, std::string_view text) {
        return (opens_page(r, near_lines, true) && like_ahead(r, text, 1)) ||
               (closes_page(r, near_lines) && like_ahead(r, text, 2));
    };
    // Whether a line with the signature of text stands in the body of the
    // page that holds line r: among its lines of text but the first
    // near_lines after the page break before it and the last near_lines
    // before the one after it. A line like one of a page's body is text, as
    // the lines of a log that differ only in their digits are, wherever on
    // the page they stand.
    auto in_body = [&](Offset r, std::string_view text) {
        const auto length = static_cast<Offset>(page_length);
        Offset start = r;
        while (start > r - length && exists(start) && !is_page_break(line(start)))
            --start;
        const bool opens = !exists(start) || is_page_break(line(start));
        if (!exists(start) || !is_page_break(line(start)))
            ++start;
        Offset end = r + 1;
        while (end < r + length && exists(end) && !is_page_break(line(end)))
            ++end;
        const bool closes = exists(end) && is_page_break(line(end));
        std::size_t texts = 0;
        for (Offset j = start; j < end; ++j)
            texts += counts(j) ? 1 : 0;
        const std::size_t first = opens ? near_lines : 0;
        const std::size_t last = closes ? texts - std::min(texts, near_lines) : texts;
        std::size_t ordinal = 0;
        for (Offset j = start; j < end; ++j)
            if (counts(j) && ordinal++ >= first && ordinal <= last && same_signature(trim(line(j)), text))
                return true;
        return false;
    };
    // Whether the nearest line of text before line r or after it on its page
    // has the signature of text: lines of a log that differ only in their
    // digits are text even on a page too short to have a body.
    auto in_run = [&](Offset r, std::string_view text) {
        for (const Offset step : {Offset(-1), Offset(1)})
            for (Offset j = r + step; j - r < margin && r - j < margin && exists(j) && !is_page_break(line(j));
                 j += step)
                if (has_text(j)) {
                    if (same_signature(trim(line(j)), text))
                        return true;
                    break;
                }
        return false;
    };
    // Whether the line of text before line r, a line already decided, is a
    // header that opens its page: "PREFACE" / "1" at the text's start,
    // where the first page's header stands without a page break before it.
    auto after_header = [&](Offset r) {
        for (Offset j = r - 1; j < 0 && j > r - margin && exists(j); --j)
            if (has_text(j))
                return line(j).starts_with('\n') && opens_page(j, 1, true);
        return false;
    };
    // A line of text next to a page break that is a page number right at the
    // break, or a header or footer seen at an earlier page break or at the
    // next, and like no line of a page's body. Only the lines at a page's
    // edges are looked at, the ones already removed counted with them, so a
    // removal never runs on into the page.
    auto is_furniture = [&](Offset r) {
        const std::string_view text = trim(line(r));
        if (text.empty())
            return false;
        const std::optional<Offset> closing = break_ahead(r, near_lines);
        if (!closing && !opens_page(r, near_lines, true))
            return false;
        if (is_page_number(text) && (opens_page(r, 1) || closes_page(r, 1) || after_header(r)))
            return true;
        // Only lines seen at an earlier page break count: lines of one page
        // that differ in their digits alone ("Step 1", "Step 2") are text.
        // (A line to come, r > 0, is looked at only up to the next break,
        // so that the breaks remembered are the same when it is decided.)
        auto seen = [&](const std::string& sig) { return same_signature(sig, text); };
        const auto last_break = std::find(remembered.rbegin(), remembered.rend(), std::string()).base();
        if (!may_run(text) || !(std::any_of(remembered.begin(), last_break, seen) || repeats_ahead(r, text)))
            return false;
        // A header or footer is like no line next to it, nor any of its own
        // page's body or of the next page's.
        return !in_run(r, text) && !in_body(r, text) && !(closing && in_body(*closing, text));
    };
    auto remember = [&](std::string sig) {
        if (remembered.size() == remembered_entries)
            remembered.erase(remembered.begin());
        remembered.push_back(std::move(sig));
    };
    // A blank line between a page break (or the text's start, which opens
    // the first page) and the text around it.
    auto in_page_gap = [&] {
        Offset j = -1;
        for (; j > -margin && exists(j) && (!has_text(j) || line(j).starts_with('\n')); --j)
            if (is_page_break(line(j)))
                return true;
        if (j > -margin && !exists(j))
            return true;
        for (Offset k = 1; k <= margin && exists(k); ++k) {
            if (is_page_break(line(k)))
                return true;
            if (has_text(k) && !is_furniture(k))
                return false;
        }
        return false;
    };

    // Most lines are farther from a page break than any of these tests looks:
    // how far the next one is, and how many lines were kept since the last.
    std::size_t next_break = i;
    std::size_t since_break = 0;
    while (since_break < kept.size() && since_break < page_margin && !is_page_break(line(-1 - Offset(since_break))))
        ++since_break;
    for (; span.decides(i, lines); ++i) {
        if (next_break < i)
            next_break = i;
        while (next_break < lines.size() && next_break <= i + page_margin && !is_page_break(lines[next_break]))
            ++next_break;
        if (next_break > i + page_margin && since_break >= page_margin) {
            kept.push_back(std::move(lines[i]));
            ++since_break;
            continue;
        }
        const bool page_break = is_page_break(line(0));
        if (page_break && !remembered.empty() && !remembered.back().empty())
            remember(std::string());
        const bool text = has_text(0);
        const bool near = text && next_to_break(0);
        const bool furniture = text ? near && is_furniture(0) : !page_break && in_page_gap();
        // A line next to a page break is remembered as a header or footer
        // to be, unless it is like a line of its own page's body: a line of
        // text that keeps coming back on a page is no header where it opens
        // the next one.
        if (near && may_run(trim(line(0))) && !in_run(0, trim(line(0))) && !in_body(0, trim(line(0))))
            remember(signature(trim(line(0))));
        since_break = page_break ? 0 : since_break + 1;
        if (furniture && page_break) {
            kept.emplace_back("\f"); // the break stays for the lines after it to see
        } else {
            // A line that goes stays marked, so that the lines after it see
            // the page as it was (see drop_page_furniture).
            if (furniture)
                lines[i].insert(0, 1, '\n');
            kept.push_back(std::move(lines[i]));
        }
    }
    return take_rebuilt_lines(lines, kept, i);
}

// The lines marked as furniture go, and the page breaks with them.
void Cleaning_engine::drop_page_furniture(Line_list& lines, std::size_t from)
{
    auto goes = [](std::string& line) {
        if (line.starts_with('\n'))
            return true;
        if (line.find('\f') == std::string::npos)
            return false;
        if (trim(line).empty())
            return true;
        std::erase(line, '\f');
        return false;
    };
    lines.erase(std::remove_if(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), goes), lines.end());
}
