// SPDX-License-Identifier: GPL-3.0-or-later
// Repair of the characters that web pages and PDF files put in for layout:
// no-break spaces become blanks, invisible characters and soft hyphens go,
// typographic ligatures become their letters.
#include "Cleaning_engine.h"

#include "text_chars.h"

#include <array>

namespace {

struct Space_char {
    std::string_view utf8;
    std::string_view replacement;
};

// Every one begins with the byte 0xC2, 0xE2 or 0xEF.
constexpr std::array<Space_char, 16> space_chars = {{
    {"\u00A0", " "},  // no-break space
    {"\u202F", " "},  // narrow no-break space
    {"\u2007", " "},  // figure space
    {"\u00AD", ""},   // soft hyphen
    {"\u200B", ""},   // zero-width space
    {"\u200C", ""},   // zero-width non-joiner
    {"\u200D", ""},   // zero-width joiner
    {"\u2060", ""},   // word joiner
    {"\uFEFF", ""},   // zero-width no-break space
    {"\uFB00", "ff"}, // ligatures
    {"\uFB01", "fi"},
    {"\uFB02", "fl"},
    {"\uFB03", "ffi"},
    {"\uFB04", "ffl"},
    {"\uFB05", "st"},
    {"\uFB06", "st"},
}};

bool may_start_space_char(char c) { return c == '\xC2' || c == '\xE2' || c == '\xEF'; }

} // namespace

std::size_t Cleaning_engine::normalise_spaces(Line_list& lines, Repair_span span) const
{
    // What is remembered is an entry once the text's first line is decided:
    // the repair keeps no line of the last piece to look back at.
    std::vector<std::string>& past = *span.remembered;
    std::size_t i = span.from;
    for (; span.decides(i, lines); ++i) {
        const bool text_start = past.empty();
        if (text_start)
            past.emplace_back();
        std::string& line = lines[i];
        if (is_ascii(line))
            continue;
        // A byte order mark that opens the text marks its encoding and stays.
        const std::size_t start = text_start && line.starts_with("\uFEFF") ? 3 : 0;
        std::string mended = line.substr(0, start);
        for (std::size_t at = start; at < line.size();) {
            const Space_char* found = nullptr;
            if (may_start_space_char(line[at]))
                for (const Space_char& c : space_chars)
                    if (std::string_view(line).substr(at).starts_with(c.utf8))
                        found = &c;
            if (found) {
                mended += found->replacement;
                at += found->utf8.size();
            } else {
                mended += line[at++];
            }
        }
        line = std::move(mended);
    }
    return i;
}
