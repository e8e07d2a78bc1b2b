// Reading a whole input file, or standard input, as bytes.
#pragma once

#include <string>

// Replaces text with the bytes of the file at path ("-": standard input).
// Returns 0, or the errno of the failure.
int read_file_text(const std::string& path, std::string& text);
