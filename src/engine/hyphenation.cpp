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
// hyphenated word ("avail" of "avail-"), at most `most` of them: a chain of
// lines that each end with a hyphenated word grows one word, which is not
// read again at every join. Empty when text does not end in a letter and
// "-", as "1998-" and "--" do not.
std::string_view first_piece(std::string_view text, std::size_t most)
{
    if (text.size() < 2 || text.back() != '-' || !is_letter(text[text.size() - 2]))
        return {};
    std::size_t start = text.size() - 1;
    while (start > 0 && is_letter(text[start - 1]) && text.size() - 1 - start < most)
        --start;
    return text.substr(start, text.size() - 1 - start);
}

// How many letters of a first piece are looked at: one more than the longest
// listed word, so that a longer piece is seen to be no word.
constexpr std::size_t piece_letters_at_least = 64;

} // namespace

// The hyphen goes when the joined word is a word, or when the first piece is
// none ("avail"); it stays when both pieces are words and together are not.
std::size_t Cleaning_engine::rejoin_hyphenated_words(Line_list& lines, Repair_span span) const
{
    if (span.from >= lines.size())
        return span.from;
    const std::size_t most = std::max(words.longest() + 1, piece_letters_at_least);
    // lines[out] is the line being decided, lines[next] the first line it
    // has not taken up; the lines taken up leave a gap that is closed once,
    // at the end, so that a long chain of joins moves no line twice.
    std::size_t out = span.from;
    std::size_t next = out + 1;
    // The two pieces of a word in small letters, in memory reused from join to join.
    std::string joined;
    auto decides = [&] { return span.keep < lines.size() - next + 1; };
    // Takes the first word of lines[next], which ends at word_end, from it:
    // the line goes when nothing is left of it.
    auto take_word = [&](std::size_t lead, std::size_t word_end) {
        std::string& after = lines[next];
        const std::size_t rest = word_end + leading_blanks_tabs_size(std::string_view(after).substr(word_end));
        if (rest == after.size())
            ++next;
        else
            after.erase(lead, rest - lead);
    };
    // A word of lines[next] that goes on what lines[out] ends with, other
    // than a word's second piece: "(2021-" + "08-01)", a date or a range of
    // numbers, comes together with its hyphen; "--new-file" + "- foo" keeps
    // the "-", a command's operand, with the option, so that it is taken for
    // no list marker. Brought up, true.
    auto bring_up_dash = [&](std::string_view end, std::size_t lead) {
        std::string& after = lines[next];
        const std::size_t word_end = find_blank_or_tab(after, lead);
        const std::string_view word = std::string_view(after).substr(lead, word_end - lead);
        const bool number = end.size() >= 2 && end.back() == '-' && is_digit(end[end.size() - 2]) &&
                            is_digit(word.front()) && word.find('-') != std::string_view::npos;
        const bool operand = word == "-" && begins_with_option(end.substr(end.find_last_of(" \t") + 1));
        if (!number && !operand)
            return false;
        std::string& line = lines[out];
        line.resize(end.size());
        if (operand)
            line += ' ';
        line.append(word);
        take_word(lead, word_end);
        return true;
    };
    // Brings the first word of lines[next] up to the end of lines[out];
    // false when that ends with no hyphenated word.
    auto rejoin = [&] {
        std::string& line = lines[out];
        std::string& after = lines[next];
        const std::size_t lead = leading_white_size(after);
        if (lead == after.size())
            return false;
        if (bring_up_dash(trim_right(line), lead))
            return true;
        const std::string_view first = first_piece(trim_right(line), most);
        // The second piece goes on in small letters, or in capitals after
        // a first piece in capitals ("OTHER-" + "WISE").
        const bool capitals = std::all_of(first.begin(), first.end(), is_upper);
        if (first.empty() || lead == after.size() || !(is_lower(after[lead]) || (capitals && is_upper(after[lead]))))
            return false;
        const std::size_t word_end = find_blank_or_tab(after, lead);
        std::size_t letters_end = lead;
        while (letters_end < word_end && is_letter(after[letters_end]))
            ++letters_end;
        if (capitals && !std::all_of(after.begin() + lead, after.begin() + letters_end, is_upper))
            return false; // "AND-" + "Then": two words
        // A piece longer than any listed word is none, nor is what it joins.
        auto listed = [&](std::string_view word) { return word.size() <= words.longest() && words.contains(word); };
        joined.assign(first);
        const std::size_t first_size = joined.size();
        joined.append(after, lead, letters_end - lead);
        std::transform(joined.begin(), joined.end(), joined.begin(), to_lower);
        const bool one_word = !listed(std::string_view(joined).substr(0, first_size)) || listed(joined);

        line.resize(trimmed_right_size(line) - (one_word ? 1 : 0));
        line.append(after, lead, word_end - lead);
        take_word(lead, word_end);
        return true;
    };
    auto close_gap = [&] {
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(out + 1),
                    lines.begin() + static_cast<std::ptrdiff_t>(next));
    };
    while (decides()) {
        // The word brought up may end with a hyphen too; while the lines it
        // may still take up have not all come, the line waits.
        while (next < lines.size() && rejoin())
            if (!decides()) {
                close_gap();
                return out;
            }
        ++out;
        if (next == lines.size()) {
            lines.resize(out);
            return out;
        }
        if (out != next)
            lines[out] = std::move(lines[next]);
        ++next;
    }
    close_gap();
    return out;
}
