// SPDX-License-Identifier: GPL-3.0-or-later
// Repair of changelogs and NEWS files whose blank lines are gone, or that
// never had any: there joining runs an entry's heading, its items and its
// sign-off into one paragraph. The lines that open an entry stand apart: a
// Debian changelog's "package (1.2-3) unstable; urgency=medium", the
// "[ Name ]" over a contributor's items and the "2024-05-01  Name  <mail>" of
// a GNU ChangeLog; and the sign-off " -- Name <mail>  date" begins a
// paragraph of its own. And a list item ends at a line set out to the left
// of its marker, as an item of a changelog ends at its sign-off or a NEWS
// file's item at the next release's number: the item's own lines are set in
// at least as far as its marker.
#include "Cleaning_engine.h"

#include "text_chars.h"

#include <string>

namespace {

// "name <someone@example.org>", somewhere in the text.
bool holds_mail_address(std::string_view text)
{
    const std::size_t open = text.find('<');
    const std::size_t at = text.find('@', open);
    return open != std::string_view::npos && at != std::string_view::npos &&
           text.find('>', at) != std::string_view::npos;
}

// "bash (5.2-3) unstable; urgency=medium": a package name, its version in
// brackets, the distributions and then the urgency.
bool is_changelog_heading(std::string_view text)
{
    // Every line is asked: the name is read up to its first character that
    // no package name holds, and never on through a long line.
    std::size_t name_end = 0;
    while (name_end < text.size() && (is_lower(text[name_end]) || is_digit(text[name_end]) || text[name_end] == '.' ||
                                      text[name_end] == '+' || text[name_end] == '-'))
        ++name_end;
    if (name_end == 0 || !text.substr(name_end).starts_with(" ("))
        return false;
    const std::size_t version_end = text.find(')', name_end);
    const std::size_t urgency = text.find("; urgency=", version_end);
    return version_end != std::string_view::npos && urgency != std::string_view::npos &&
           text.substr(name_end + 2, version_end - name_end - 2).find(' ') == std::string_view::npos;
}

// "2024-05-01  Name  <mail>".
bool is_dated_entry(std::string_view text)
{
    constexpr std::string_view date = "0000-00-00 ";
    if (text.size() <= date.size())
        return false;
    for (std::size_t i = 0; i < date.size(); ++i)
        if (date[i] == '0' ? !is_digit(text[i]) : text[i] != date[i])
            return false;
    return holds_mail_address(text);
}

// "[ Name ]": a name begins with a capital (or a letter beyond ASCII), and
// holds none of the marks of a shell's test, "[ -f file ]", "[ "$a" = b ]".
bool is_contributor(std::string_view text)
{
    if (text.size() <= 4 || !text.starts_with("[ ") || !text.ends_with(" ]"))
        return false;
    const std::string_view name = text.substr(2, text.size() - 4);
    return (is_upper(name.front()) || static_cast<unsigned char>(name.front()) >= 0x80) &&
           name.find_first_of("[]=$/\"'") == std::string_view::npos;
}

// A line that opens an entry or a contributor's items, and is never wrapped.
bool opens_entry(std::string_view text)
{
    return is_contributor(text) || is_changelog_heading(text) || is_dated_entry(text);
}

// The sign-off, which a mail program may have wrapped before its date's end,
// so that the line after it may still be part of it.
bool is_sign_off(std::string_view text) { return text.starts_with("-- ") && holds_mail_address(text); }

bool is_quoted(std::string_view line)
{
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == '>';
}

} // namespace

std::size_t Cleaning_engine::keep_log_entries(Line_list& lines, Repair_span span) const
{
    // What is carried from line to line, and from piece to piece: whether
    // the line before was text, and the indentation before the marker of the
    // list item the line belongs to, as that many blanks (none: no item, or
    // one at the margin, which no line is set out from).
    std::vector<std::string>& state = *span.remembered;
    state.resize(2);
    std::string& after_text = state[0];
    std::string& item = state[1];
    Line_list& repaired = *span.spare;
    repaired.reserve(lines.size() + lines.size() / 4);
    for (std::size_t j = 0; j < span.from; ++j)
        repaired.push_back(std::move(lines[j]));

    std::size_t i = span.from;
    for (; span.decides(i, lines); ++i) {
        std::string& line = lines[i];
        const std::string_view text = mail_text(line);
        const bool opens_after_text = !after_text.empty();
        after_text.assign(text.empty() ? "" : "text");
        bool ends = false;
        if (text.empty() || is_quoted(line)) {
            item.clear();
        } else {
            // An item that opens a block of lines is a paragraph's, whose
            // lines may be set in by chance, as a web page's copy has them.
            // (The markers of most lines need not be looked for: a line set
            // out from an open item has ended it.)
            const auto indent = static_cast<std::size_t>(indent_width(line, run_settings.tab_stops));
            if ((!item.empty() || (opens_after_text && indent > 0)) && list_marker_length(line) != 0)
                item.assign(opens_after_text ? indent : 0, ' ');
            if (i + 1 < lines.size() && !mail_text(lines[i + 1]).empty()) {
                const std::string& next = lines[i + 1];
                const bool item_ended =
                    static_cast<std::size_t>(indent_width(next, run_settings.tab_stops)) < item.size() &&
                    !is_quoted(next) && list_marker_length(next) == 0;
                const std::string_view next_text = mail_text(next);
                ends = item_ended || opens_entry(text) || opens_entry(next_text) || is_sign_off(next_text);
                if (ends)
                    item.clear();
            }
        }
        repaired.push_back(std::move(line));
        if (ends)
            repaired.emplace_back();
    }
    return take_rebuilt_lines(lines, repaired, i);
}
