// SPDX-License-Identifier: GPL-3.0-or-later
// Character classes and measures shared by every cleaning pass. Text is UTF-8
// in 8-bit strings; the classes are ASCII ones, and a length or column counts
// characters: a UTF-8 continuation byte (0x80-0xBF) counts 0, any other byte 1.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

inline bool is_blank_or_tab(char c) { return c == ' ' || c == '\t'; }

// Position of the first blank or tab of text at or after from, or the size of
// text. Words are short and of every length, so a loop over their bytes
// mostly guesses its end wrong; this tests eight bytes at once instead.
inline std::size_t find_blank_or_tab(std::string_view text, std::size_t from)
{
    constexpr std::uint64_t ones = 0x0101010101010101ull;
    constexpr std::uint64_t highs = 0x8080808080808080ull;
    for (; from + 8 <= text.size(); from += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, text.data() + from, 8);
        // A byte becomes zero where it equals a blank or a tab; the lowest
        // marked byte is the first such zero (later marks may be false ones).
        const std::uint64_t blanks = bytes ^ (ones * ' ');
        const std::uint64_t tabs = bytes ^ (ones * '\t');
        const std::uint64_t marks = ((blanks - ones) & ~blanks & highs) | ((tabs - ones) & ~tabs & highs);
        if (marks != 0) {
            if constexpr (std::endian::native == std::endian::little)
                return from + std::countr_zero(marks) / 8;
            else
                break;
        }
    }
    while (from < text.size() && !is_blank_or_tab(text[from]))
        ++from;
    return from;
}

// Blank, tab, line feed, vertical tab, form feed, carriage return.
inline bool is_white(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Whole-word matching: a match begins after a blank or a tab (or at the line's
// start) and ends before one of these (or at the line's end).
inline bool is_match_end(char c)
{
    return is_blank_or_tab(c) || c == '\n' || c == '\r' || c == '.' || c == '?' || c == '!';
}

inline bool is_upper(char c) { return c >= 'A' && c <= 'Z'; }
inline bool is_lower(char c) { return c >= 'a' && c <= 'z'; }
inline bool is_letter(char c) { return is_upper(c) || is_lower(c); }
inline bool is_digit(char c) { return c >= '0' && c <= '9'; }
inline char to_upper(char c) { return is_lower(c) ? static_cast<char>(c - 32) : c; }
inline char to_lower(char c) { return is_upper(c) ? static_cast<char>(c + 32) : c; }

inline bool is_continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

inline std::size_t char_count(std::string_view text)
{
    std::size_t count = 0;
    for (char c : text)
        count += !is_continuation(c);
    return count;
}

// Whether every byte of text is ASCII, so that its characters are its bytes.
// Most lines are, and are read whole: eight bytes at a time.
inline bool is_ascii(std::string_view text)
{
    std::uint64_t bits = 0;
    std::size_t i = 0;
    for (; i + 8 <= text.size(); i += 8) {
        std::uint64_t bytes;
        std::memcpy(&bytes, text.data() + i, 8);
        bits |= bytes;
    }
    for (; i < text.size(); ++i)
        bits |= static_cast<unsigned char>(text[i]);
    return (bits & 0x8080808080808080ull) == 0;
}

// Whether text holds more than `chars` characters; looks no further than needed.
inline bool has_more_chars_than(std::string_view text, std::size_t chars)
{
    std::size_t count = 0;
    for (char c : text)
        if (!is_continuation(c) && ++count > chars)
            return true;
    return false;
}

// Bytes taken by the first `chars` characters of text (a character is a byte
// and the continuation bytes after it).
inline std::size_t bytes_of_chars(std::string_view text, std::size_t chars)
{
    std::size_t i = 0;
    for (std::size_t n = 0; n < chars && i < text.size(); ++n) {
        ++i;
        while (i < text.size() && is_continuation(text[i]))
            ++i;
    }
    return i;
}

// Length of text without its trailing white space.
inline std::size_t trimmed_right_size(std::string_view text)
{
    std::size_t end = text.size();
    while (end > 0 && is_white(text[end - 1]))
        --end;
    return end;
}

// Number of white-space bytes at the start of text.
inline std::size_t leading_white_size(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && is_white(text[i]))
        ++i;
    return i;
}

inline std::size_t leading_blanks_tabs_size(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && is_blank_or_tab(text[i]))
        ++i;
    return i;
}

inline std::string_view trim_right(std::string_view text) { return text.substr(0, trimmed_right_size(text)); }
inline std::string_view trim_left(std::string_view text) { return text.substr(leading_white_size(text)); }
// A line's text without the white space around it, form feeds included.
inline std::string_view trim(std::string_view text) { return trim_right(trim_left(text)); }

// A line's text without its indentation, reply marks and trailing white space.
inline std::string_view mail_text(std::string_view line)
{
    std::size_t at = 0;
    while (at < line.size() && (is_white(line[at]) || line[at] == '>'))
        ++at;
    return trim_right(line.substr(at));
}

// "-a, --archive", "--parents": a command's option, which opens an entry of a
// manual page or of a program's help; a number such as "-5" is none.
inline bool begins_with_option(std::string_view text)
{
    if (text.starts_with("--"))
        text.remove_prefix(2);
    else if (text.starts_with('-'))
        text.remove_prefix(1);
    else
        return false;
    return !text.empty() && is_letter(text.front());
}

// The column after a tab that starts at column col.
inline std::size_t next_tab_stop(std::size_t col, std::size_t tab_stops) { return col + tab_stops - col % tab_stops; }
