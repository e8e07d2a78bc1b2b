// SPDX-License-Identifier: GPL-3.0-or-later
// The engine joins lines with CR LF; the editor, the clipboard and standard
// output use LF.
#pragma once

#include <string>
#include <string_view>

// The line end the engine joins the lines of a cleaned text with.
inline constexpr std::string_view engine_line_end = "\r\n";
// A line break inside one line of a Line_list: wrapping, and the e-mail
// repair for the lines of a signature or sign-off, break a line with it where
// the passes after them must still take the lines for one (joining and
// paragraph spacing keep them together). It is the engine's line end, so the
// cleaned text shows it as a line end like any other, and whoever turns the
// engine's line ends into LF turns it too.
inline constexpr std::string_view line_break_in_line = engine_line_end;

// Appends text, a line of the engine or lines it joined, to out with each
// CR LF written as LF; any other CR stays.
inline void append_with_lf_line_ends(std::string& out, std::string_view text)
{
    for (std::size_t pos = 0;;) {
        const std::size_t end = text.find(line_break_in_line, pos);
        out.append(text.substr(pos, end - pos));
        if (end == std::string_view::npos)
            return;
        out += '\n';
        pos = end + line_break_in_line.size();
    }
}
