// SPDX-License-Identifier: GPL-3.0-or-later
#include "os_files.h"

#include <filesystem>
#include <system_error>

#include <fcntl.h>

std::string program_file()
{
    std::error_code error;
    // Reads the process's own link under /proc; any failure gives "" through the error code, never
    // an exception.
    const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : exe.string();
}

int open_for_reading(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    // Sequential advice is only a hint, so its result is ignored.
    if (fd >= 0)
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_SEQUENTIAL);
    return fd;
}
