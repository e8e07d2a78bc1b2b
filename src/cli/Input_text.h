// SPDX-License-Identifier: GPL-3.0-or-later
// One input of quillmend-clean, read a block at a time, so that the memory
// it takes does not grow with the input, and standard input is cleaned as it
// arrives. A regular file that ends short of the size it had when it was
// opened has changed while being read.
#pragma once

#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

class Input_text {
public:
    Input_text() = default;
    ~Input_text();
    Input_text(const Input_text&) = delete;
    Input_text& operator=(const Input_text&) = delete;

    // Opens path ("-": standard input); returns 0 or the errno of the failure.
    int open(const std::string& path);
    // The next block of the text; empty at its end, and after a failed read.
    std::string_view next_block();

    // The errno of a failed read, or 0.
    int read_error() const { return error; }
    // The input ended before the size its regular file had when opened.
    bool shrank() const { return ended && expected_size >= 0 && bytes_read < expected_size; }
    // The text read so far ends with a line feed.
    bool ends_with_line_feed() const { return last_byte == '\n'; }

private:
    void close_file();

    int fd = -1;
    bool owns_fd = false;
    std::vector<char> buffer;
    off_t expected_size = -1; // bytes a regular file holds from where reading starts
    off_t bytes_read = 0;
    int error = 0;
    bool ended = false;
    char last_byte = 0;
};
