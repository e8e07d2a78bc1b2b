// SPDX-License-Identifier: GPL-3.0-or-later
#include "Input_text.h"

#include "os_files.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// 64 KiB per read; the buffer keeps this size and is reused for every block.
constexpr std::size_t read_block = 1 << 16;

} // namespace

Input_text::~Input_text() { close_file(); }

void Input_text::close_file()
{
    // Standard input is never closed: owns_fd is set only for a file opened here.
    if (owns_fd)
        ::close(fd);
    fd = -1;
    owns_fd = false;
}

int Input_text::open(const std::string& path)
{
    // Every field is reset, so one Input_text can read several inputs in turn.
    close_file();
    expected_size = -1;
    bytes_read = 0;
    error = 0;
    ended = false;
    last_byte = 0;
    if (path == "-") {
        fd = STDIN_FILENO;
    } else {
        fd = open_for_reading(path);
        if (fd < 0)
            return errno;
        owns_fd = true;
    }
    // Only a regular file has a size to hold it to; standard input may be one
    // that is already partly read.
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // The size is counted from the current offset: standard input from a 100-byte file already
        // read to offset 40 expects 60 bytes.
        const off_t start = lseek(fd, 0, SEEK_CUR);
        if (start >= 0)
            expected_size = info.st_size - start;
    }
    return 0;
}

std::string_view Input_text::next_block()
{
    if (ended)
        return {};
    buffer.resize(read_block);
    for (;;) {
        // EINTR is retried; 0 is the end of input; any other failure keeps its errno and also ends
        // the input.
        const ssize_t count = ::read(fd, buffer.data(), buffer.size());
        if (count > 0) {
            bytes_read += count;
            // last_byte lasts through the empty final read, for ends_with_line_feed.
            last_byte = buffer[count - 1];
            return {buffer.data(), static_cast<std::size_t>(count)};
        }
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            error = errno;
        ended = true;
        return {};
    }
}
