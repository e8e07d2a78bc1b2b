// SPDX-License-Identifier: GPL-3.0-or-later
// Standard output of quillmend-clean: cleaned texts with the line ends asked
// for, and the one check that everything written arrived.
#pragma once

#include "Cleaning_engine.h"

#include <cstdio>
#include <string>
#include <string_view>

class Output_stream {
public:
    Output_stream(std::FILE* file, bool crlf) : file(file), crlf(crlf) {}

    void write(std::string_view text);
    // Writes a piece of the engine's cleaned lines, joined with the chosen
    // line ends, which also replace the CR LF that wrapping puts in a line,
    // and hands it on at once.
    void write_cleaned(const Line_list& lines);
    // Ends the result of one input: when the input ended with a line end, so
    // does its output.
    void end_cleaned(bool input_ended_line);
    // Ends the result of an input whose cleaning failed part of the way: a
    // line it began is ended, to keep it apart from the next result.
    void end_failed();
    // Flushes; returns 0, or the errno of the first failed write.
    int finish();

private:
    void flush();
    // Writes joined, if it holds anything, and empties it.
    void write_joined();

    std::FILE* file;
    bool crlf;
    int error = 0;
    std::string joined;      // a piece of lines with their line ends
    bool first_line = true;  // the next line is the first of its result
    bool ended_line = false; // the result written so far ends with a line end
};
