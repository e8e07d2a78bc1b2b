/*
 * Reads a whole file, or standard input for the path "-", into a string, giving 0 or the errno of
 * the failure; the buffer starts at the file's size plus one block and doubles whenever full, so
 * pipes of any length fit.
 */
#include "file_text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t read_block = 1 << 16;

int read_descriptor(int fd, std::string& text)
{
    // A regular file is read into a buffer of its size at once; pipes grow it.
    struct stat info {};
    // Example: a 1000-byte file gets 66536 bytes, so its end is met without growing the buffer.
    std::size_t capacity = read_block;
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode))
        capacity += static_cast<std::size_t>(info.st_size);
    text.resize(capacity);
    std::size_t used = 0;
    for (;;) {
        if (used == text.size())
            text.resize(text.size() * 2);
        const ssize_t count = read(fd, text.data() + used, text.size() - used);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            // On failure the text is emptied rather than left partly filled.
            text.clear();
            return error;
        }
        if (count == 0)
            break;
        used += static_cast<std::size_t>(count);
    }
    text.resize(used);
    return 0;
}

} // namespace

int read_file_text(const std::string& path, std::string& text)
{
    if (path == "-")
        return read_descriptor(STDIN_FILENO, text);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = read_descriptor(fd, text);
    close(fd);
    return error;
}
