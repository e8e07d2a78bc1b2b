#include "Input_text.h"

#include <cerrno>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr std::size_t read_block = 1 << 16;

} // namespace

Input_text::~Input_text() { release(); }

void Input_text::release()
{
    if (mapped)
        munmap(const_cast<char*>(mapped), mapped_size);
    mapped = nullptr;
    mapped_size = 0;
    buffer.clear();
}

int Input_text::read(const std::string& path)
{
    release();
    if (path == "-")
        return read_descriptor(STDIN_FILENO);
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return errno;
    const int error = read_descriptor(fd);
    close(fd);
    return error;
}

int Input_text::read_descriptor(int fd)
{
    // A regular file is mapped: no copy, and pages come straight from the cache.
    struct stat info {};
    if (fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        void* map = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
        if (map != MAP_FAILED) {
            madvise(map, static_cast<std::size_t>(info.st_size), MADV_SEQUENTIAL);
            mapped = static_cast<const char*>(map);
            mapped_size = static_cast<std::size_t>(info.st_size);
            return 0;
        }
    }
    char block[read_block];
    for (;;) {
        const ssize_t count = ::read(fd, block, sizeof block);
        if (count < 0) {
            if (errno == EINTR)
                continue;
            const int error = errno;
            buffer.clear();
            return error;
        }
        if (count == 0)
            return 0;
        buffer.append(block, static_cast<std::size_t>(count));
    }
}
