// Character classes and measures shared by every cleaning pass. Text is UTF-8
// in 8-bit strings; the classes are ASCII ones, and a length or column counts
// characters: a UTF-8 continuation byte (0x80-0xBF) counts 0, any other byte 1.
#pragma once

#include <cstddef>
#include <string_view>

inline bool is_blank_or_tab(char c) { return c == ' ' || c == '\t'; }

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

// The column after a tab that starts at column col.
inline std::size_t next_tab_stop(std::size_t col, std::size_t tab_stops) { return col + tab_stops - col % tab_stops; }
