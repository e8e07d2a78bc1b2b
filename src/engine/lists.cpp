// SPDX-License-Identifier: GPL-3.0-or-later
// List recognition: whether a line is a list item and how long its marker is,
// and the pass that puts exactly one blank after every marker.
#include "Cleaning_engine.h"

#include "text_chars.h"

#include <array>
#include <iterator>

namespace {

// Tested at the start of every line that may be a list item: a switch, not a search of the letters.
bool is_roman_letter(char c)
{
    switch (to_upper(c)) {
    case 'M':
    case 'D':
    case 'C':
    case 'L':
    case 'X':
    case 'V':
    case 'I':
        return true;
    default:
        return false;
    }
}

// Words made only of roman-numeral letters that are never numerals.
bool is_roman_exception(std::string_view lowered)
{
    static constexpr std::array<std::string_view, 11> exceptions = {"id",  "mid", "mix",  "mic",  "dim", "dix",
                                                                    "did", "lid", "mild", "midi", "divx"};
    for (std::string_view word : exceptions)
        if (word == lowered)
            return true;
    return false;
}

bool is_closing(char c) { return c == ')' || c == '.'; }

// Bullet characters, including those that text extracted from PDF files carries.
bool starts_with_bullet(std::string_view s)
{
    static constexpr std::array<std::string_view, 9> bullets = {"\u2022", "\u00B7", "\u25E6", "\u25AA", "\u25CF",
                                                                "\u2023", "\u2043", "\u2219", "\uF0B7"};
    // None is ASCII: most lines are told apart by their first byte alone.
    if (static_cast<unsigned char>(s[0]) < 0x80)
        return false;
    for (std::string_view bullet : bullets)
        if (s.starts_with(bullet))
            return true;
    return false;
}

// "-" and "*" are markers unless doubled: "-- " signature separators, "-----"
// rules and "**bold**" are not list items.
bool is_single_dash_or_star(std::string_view s) { return s[1] != '-' && s[1] != '*'; }

// A "-" or "*" directly before a letter or digit begins a word, an option
// or a number ("-u", "-5", "*nix"), not a list item.
bool opens_word(std::string_view s) { return is_letter(s[1]) || is_digit(s[1]); }

// A run of roman-numeral letters followed by ")" or "." in one case, not one of
// the exceptional words.
bool is_roman_numeral_marker(std::string_view s, std::size_t closing)
{
    std::string_view m = s.substr(0, closing);
    if (m.front() == '(')
        m.remove_prefix(1);
    bool all_upper = true;
    bool all_lower = true;
    std::string lowered;
    for (char c : m) {
        all_upper = all_upper && !is_lower(c);
        all_lower = all_lower && !is_upper(c);
        lowered += to_lower(c);
    }
    return (all_upper || all_lower) && !is_roman_exception(lowered);
}

} // namespace

int Cleaning_engine::list_marker_length(std::string_view line) const
{
    const Clean_settings& set = run_settings;
    const std::string_view s = trim_left(line);
    if (!has_more_chars_than(s, 2))
        return 0;
    // s holds at least three characters, hence at least three bytes.
    const std::size_t n = s.size();

    if (!set.id_custom.empty() && s.starts_with(set.id_custom))
        return static_cast<int>(char_count(set.id_custom));

    if (set.id_numbers && (is_digit(s[0]) || (s[0] == '(' && is_digit(s[1])))) {
        std::size_t i = 1;
        while (i < n && is_digit(s[i]))
            ++i;
        if (i == n)
            return 0; // digits only, such as a year
        // With headings kept, "1.3" is the number of a section, not an item;
        // with the repairs, a number with "." or ")" directly before a letter
        // or digit is a version or a number ("10.x", "2.0"): taken for a
        // marker, it got a blank after it, "10. x", and a capital the next time.
        const bool section_number = set.keep_headings && i + 1 < n && is_digit(s[i + 1]);
        const bool version = set.dash_word_not_list_marker && opens_word(s.substr(i));
        if (is_closing(s[i]) && i < 5 && !section_number && !version)
            return static_cast<int>(i + 1);
    }

    // With the repairs, a letter and "." or ")" directly before a letter or
    // digit begins a word ("e.g.", "i.e.", "a.m."), not a list item: taken
    // for a marker, it got a blank after it, "e. g.", and its next letter a
    // capital.
    const bool opens_abbreviation = set.dash_word_not_list_marker && opens_word(s.substr(1));
    if (set.id_letters && !opens_abbreviation) {
        if (is_closing(s[1]) && is_letter(s[0]))
            return 2;
        if (s[0] == '(' && has_more_chars_than(s, 3) && s[2] == ')' && is_letter(s[1]))
            return 3;
    }

    if (set.id_roman && (is_roman_letter(s[0]) || (s[0] == '(' && is_roman_letter(s[1])))) {
        std::size_t i = 1;
        while (i < n && is_roman_letter(s[i]))
            ++i;
        if (i == n)
            return 0; // a word of roman-numeral letters only, such as "civic"
        if (is_closing(s[i]) && i < 11 && is_roman_numeral_marker(s, i) &&
            !(set.dash_word_not_list_marker && opens_word(s.substr(i))))
            return static_cast<int>(i + 1);
    }

    const bool dash_or_star_marks = is_single_dash_or_star(s) && !(set.dash_word_not_list_marker && opens_word(s));
    if (set.id_dash && s[0] == '-' && dash_or_star_marks)
        return 1;
    if (set.id_star && s[0] == '*' && dash_or_star_marks)
        return 1;
    if (set.id_o && s[0] == 'o' && is_blank_or_tab(s[1]))
        return 1;
    if (set.id_bullet && starts_with_bullet(s))
        return 1;
    return 0;
}

void Cleaning_engine::space_list_markers(Line_list& lines) const
{
    for (std::string& line : lines) {
        const int k = list_marker_length(line);
        if (k == 0)
            continue;
        // The whole leading white space stays, form feeds of page breaks included.
        const std::size_t lead = leading_white_size(line);
        const std::size_t marker_end = lead + bytes_of_chars(std::string_view(line).substr(lead), k);
        const std::size_t rest = marker_end + leading_white_size(std::string_view(line).substr(marker_end));
        if (rest == marker_end + 1 && line[marker_end] == ' ')
            continue; // already exactly one blank
        line.erase(marker_end, rest - marker_end);
        line.insert(marker_end, 1, ' ');
    }
}

// A marker alone on its line, as text from PDF files often has it: its item's
// text stands on the next line, or after blank lines (those that a page's
// header left between them when it went). The blank lines that are left of
// many once the text is cleaned would be joined across when it is cleaned
// again, so the item is joined across as many as a text is likely to hold.
constexpr std::size_t most_blank_lines_after_marker = 1000;
// The most characters of a lone marker: the longest marker that list
// recognition takes, a roman numeral in brackets, has 11; a longer line is
// text, and is not tried as a marker.
constexpr std::size_t longest_lone_marker = 12;

std::size_t Cleaning_engine::join_lone_list_markers(Line_list& lines, Repair_span span) const
{
    // The whole of the line is a marker when it is all the marker of an item.
    // (Bytes that are no character, such as a stray UTF-8 continuation
    // byte, count as no character: they are no marker either.)
    std::string item; // the marker with an item's text after it, in memory reused from line to line
    // Every marker that list recognition takes is a character, or ends with
    // ")" or "." (numbers, letters, roman numerals; bytes that are no
    // character aside), or begins with the custom marker: most short lines,
    // such as the first piece of a hyphenated word, are none of these and
    // are not tried.
    auto may_be_marker = [&](std::string_view marker) {
        std::string_view characters = marker;
        while (!characters.empty() && is_continuation(characters.back()))
            characters.remove_suffix(1);
        return !has_more_chars_than(marker, 1) || (!characters.empty() && is_closing(characters.back())) ||
               (!run_settings.id_custom.empty() && marker.starts_with(run_settings.id_custom));
    };
    auto lone_marker = [&](std::string_view line) {
        const std::string_view marker = trim(line);
        if (marker.empty() || has_more_chars_than(marker, longest_lone_marker) || !may_be_marker(marker))
            return false;
        item.assign(marker);
        item += " x";
        const int length = list_marker_length(item);
        return length > 0 && length == static_cast<int>(char_count(marker));
    };
    // The lines go over to out as they are decided, so that no line is
    // erased from the middle of the piece.
    Line_list& out = *span.spare;
    out.reserve(lines.size());
    // The blank lines after a lone marker that waits, held back from the
    // last pieces: the marker is the first line of this one. (They wait
    // apart, so that they are not looked through again with every piece.)
    std::vector<std::string>& blanks_after_marker = *span.remembered;
    auto put_blanks_after_marker = [&] {
        out.insert(out.end(), std::make_move_iterator(blanks_after_marker.begin()),
                   std::make_move_iterator(blanks_after_marker.end()));
        blanks_after_marker.clear();
    };
    out.insert(out.end(), std::make_move_iterator(lines.begin()),
               std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(span.from)));
    std::size_t in = span.from; // the next line to decide
    bool marker_waits = false;
    for (; span.decides(in, lines); ++in) {
        out.push_back(std::move(lines[in]));
        if (!lone_marker(out.back()))
            continue;
        std::size_t text = in + 1;
        const std::size_t last_blank = in + most_blank_lines_after_marker - blanks_after_marker.size();
        while (text < lines.size() && text <= last_blank && trimmed_right_size(lines[text]) == 0)
            ++text;
        if (text == lines.size() && span.keep > 0) {
            // The blank lines run on into the next piece: the marker waits for its text.
            blanks_after_marker.insert(blanks_after_marker.end(),
                                       std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(in) + 1),
                                       std::make_move_iterator(lines.end()));
            in = text;
            marker_waits = true;
            break;
        }
        // A line that is or opens with a marker of its own is the next item,
        // not this one's text.
        if (text == lines.size() || trimmed_right_size(lines[text]) == 0 || lone_marker(lines[text]) ||
            list_marker_length(lines[text]) > 0) {
            put_blanks_after_marker();
            continue;
        }
        blanks_after_marker.clear();
        std::string& line = out.back();
        line.resize(trimmed_right_size(line));
        line += ' ';
        line += trim_left(lines[text]);
        in = text;
    }
    const std::size_t undecided = out.size() - (marker_waits ? 1 : 0);
    out.insert(out.end(), std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(in)),
               std::make_move_iterator(lines.end()));
    lines.swap(out);
    out.clear();
    return undecided;
}
