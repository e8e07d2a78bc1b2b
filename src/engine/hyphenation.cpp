// SPDX-License-Identifier: GPL-3.0-or-later
// Repair of words hyphenated at a line end: "de-" at the end of a line and
// "fined" at the start of the next become "defined"; a compound such as
// "well-" + "known" keeps its hyphen. Either way the word comes together on
// the first line, so that joining does not leave "de- fined".
#include "Cleaning_engine.h"

#include "text_chars.h"

#include <algorithm>
#include <iterator>

namespace {

// The letters at the end of text, before its final "-": the first piece of a
// hyphenated word ("avail" of "avail-"). Empty when text does not end in a
// letter and "-", as "1998-" and "--" do not.
std::string_view first_piece(std::string_view text)
{
    if (text.size() < 2 || text.back() != '-' || !is_letter(text[text.size() - 2]))
        return {};
    std::size_t start = text.size() - 1;
    while (start > 0 && is_letter(text[start - 1]))
        --start;
    return text.substr(start, text.size() - 1 - start);
}

} // namespace

// The hyphen goes when the joined word is a word, or when the first piece is
// none ("avail"); it stays when both pieces are words and together are not.
std::size_t Cleaning_engine::rejoin_hyphenated_words(Line_list& lines, Repair_span span) const
{
    // Brings the first word of the line after line i up to its end; false
    // when line i ends with no hyphenated word.
    auto rejoin = [&](std::size_t i) {
        std::string& line = lines[i];
        const std::string_view first = first_piece(trim_right(line));
        std::string& next = lines[i + 1];
        const std::size_t lead = leading_white_size(next);
        // The second piece goes on in small letters, or in capitals after
        // a first piece in capitals ("OTHER-" + "WISE").
        const bool capitals = std::all_of(first.begin(), first.end(), is_upper);
        if (first.empty() || lead == next.size() || !(is_lower(next[lead]) || (capitals && is_upper(next[lead]))))
            return false;
        const std::size_t word_end = find_blank_or_tab(next, lead);
        std::size_t letters_end = lead;
        while (letters_end < word_end && is_letter(next[letters_end]))
            ++letters_end;
        if (capitals && !std::all_of(next.begin() + lead, next.begin() + letters_end, is_upper))
            return false; // "AND-" + "Then": two words
        const std::string first_lower = lower_ascii(first);
        const std::string joined = first_lower + lower_ascii(std::string_view(next).substr(lead, letters_end - lead));
        const bool one_word = words.contains(joined) || !words.contains(first_lower);

        line.resize(trimmed_right_size(line) - (one_word ? 1 : 0));
        line.append(next, lead, word_end - lead);
        const std::size_t rest = word_end + leading_blanks_tabs_size(std::string_view(next).substr(word_end));
        if (rest == next.size())
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i + 1));
        else
            next.erase(lead, rest - lead);
        return true;
    };
    std::size_t i = span.from;
    for (; span.decides(i, lines); ++i)
        // The word brought up may end with a hyphen too; while the lines it
        // may still take up have not all come, the line waits.
        while (i + 1 < lines.size() && rejoin(i))
            if (!span.decides(i, lines))
                return i;
    return i;
}
