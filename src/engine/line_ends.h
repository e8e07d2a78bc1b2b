// SPDX-License-Identifier: GPL-3.0-or-later
// The engine joins lines with CR LF; the editor, the clipboard and standard
// output use LF.
#pragma once

#include <string>
#include <string_view>

// Appends text to out with each CR LF written as LF; any other CR stays.
inline void append_with_lf_line_ends(std::string& out, std::string_view text)
{
    for (std::size_t pos = 0;;) {
        const std::size_t cr = text.find('\r', pos);
        out.append(text.substr(pos, cr - pos));
        if (cr == std::string_view::npos)
            return;
        if (cr + 1 == text.size() || text[cr + 1] != '\n')
            out += '\r';
        pos = cr + 1;
    }
}
