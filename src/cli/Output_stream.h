// Standard output of quillmend-clean: cleaned texts with the line ends asked
// for, and the one check that everything written arrived.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

class Output_stream {
public:
    Output_stream(std::FILE* file, bool crlf) : file(file), crlf(crlf) {}

    void write(std::string_view text);
    // Writes a piece of the engine's result (lines joined with CR LF) with the
    // chosen line ends.
    void write_cleaned(std::string_view piece);
    // Ends the result of one input: when the input ended with a line end, so
    // does its output.
    void end_cleaned(bool input_ended_line);
    // Flushes; returns 0, or the errno of the first failed write.
    int finish();

private:
    std::FILE* file;
    bool crlf;
    int error = 0;
    std::string converted;      // a piece with LF line ends
    bool ended_line = false;    // the result written so far ends with a line end
};
