// SPDX-License-Identifier: GPL-3.0-or-later
#include "os_files.h"

#include "wide_text.h"

#include <cerrno>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

std::string program_file()
{
    // Starts with MAX_PATH wide characters and doubles the buffer until the whole path fits.
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0)
            return {};
        // Only a length below the buffer size is a complete name; a length equal to it means
        // truncation.
        if (length < path.size()) {
            path.resize(length);
            return utf8_from_wide(path);
        }
        path.resize(path.size() * 2); // cut short: a longer path than MAX_PATH
    }
}

int open_for_reading(const std::string& path)
{
    const std::wstring wide = wide_from_utf8(path);
    if (wide.empty() && !path.empty()) {
        errno = EINVAL; // not UTF-8: no file has that name
        return -1;
    }
    // _O_NOINHERIT keeps child processes from inheriting the descriptor; _O_BINARY stops newline
    // translation.
    return ::_wopen(wide.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT | _O_SEQUENTIAL);
}
