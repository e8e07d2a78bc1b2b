// SPDX-License-Identifier: GPL-3.0-or-later
#include "Output_stream.h"

#include "line_ends.h"

#include <cerrno>

void Output_stream::write(std::string_view text)
{
    if (std::fwrite(text.data(), 1, text.size(), file) != text.size() && error == 0)
        error = errno != 0 ? errno : EIO;
}

void Output_stream::write_cleaned(const Line_list& lines)
{
    joined.clear();
    for (const std::string& line : lines) {
        if (!first_line)
            joined += crlf ? "\r\n" : "\n";
        if (crlf)
            joined += line;
        else
            append_with_lf_line_ends(joined, line);
        first_line = false;
    }
    if (joined.empty())
        return;
    ended_line = joined.back() == '\n';
    write(joined);
    // Each piece is out as soon as it is cleaned, also where the output is a pipe.
    flush();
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
