// SPDX-License-Identifier: GPL-3.0-or-later
#include "Output_stream.h"

#include "line_ends.h"

#include <algorithm>
#include <cerrno>

void Output_stream::write(std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size() && error == 0)
        error = errno != 0 ? errno : EIO;
}

void Output_stream::write_cleaned(const Line_list& lines)
{
    // A line goes into joined a part at a time, and joined out whenever it
    // holds that much: a text without blank lines is joined into one long
    // line, which is not copied whole.
    constexpr std::size_t part_bytes = 64 * 1024;
    joined.clear();
    for (const std::string& line : lines) {
        if (!first_line)
            joined += crlf ? "\r\n" : "\n";
        first_line = false;
        for (std::size_t pos = 0; pos < line.size();) {
            std::size_t end = std::min(line.size(), pos + part_bytes);
            if (line[end - 1] == '\r' && end < line.size())
                ++end; // a CR LF stays in one part
            const std::string_view part = std::string_view(line).substr(pos, end - pos);
            if (crlf)
                joined += part;
            else
                append_with_lf_line_ends(joined, part);
            pos = end;
            if (joined.size() >= part_bytes)
                write_joined();
        }
    }
    write_joined();
    // Each piece is out as soon as it is cleaned, also where the output is a pipe.
    flush();
}

void Output_stream::write_joined()
{
    if (joined.empty())
        return;
    ended_line = joined.back() == '\n';
    write(joined);
    joined.clear();
}

void Output_stream::end_cleaned(bool input_ended_line)
{
    // Paragraph spacing drops trailing blank lines; the line end keeps
    // consecutive outputs from running together.
    if (input_ended_line && !ended_line)
        write(crlf ? "\r\n" : "\n");
    first_line = true;
    ended_line = false;
}

void Output_stream::flush()
{
    if (std::fflush(file) != 0 && error == 0)
        error = errno != 0 ? errno : EIO;
}

void Output_stream::end_failed() { end_cleaned(!first_line); }

int Output_stream::finish()
{
    flush();
    if (std::ferror(file) && error == 0)
        error = EIO;
    return error;
}
