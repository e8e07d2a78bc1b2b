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
    // Writes the engine's result (lines joined with CR LF) with the chosen line
    // ends; when the input ended with a line end, so does the output.
    void write_cleaned(std::string cleaned, bool input_ended_line);
    // Flushes; returns 0, or the errno of the first failed write.
    int finish();

private:
    std::FILE* file;
    bool crlf;
    int error = 0;
};
