// SPDX-License-Identifier: GPL-3.0-or-later
// The few file calls whose form differs between Linux and Windows, each
// system's in a file of its own (os_files_linux.cpp, os_files_windows.cpp).
// Names are UTF-8 on both systems.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// The running executable's full path, or "" when the system does not tell.
std::string program_file();

// Opens the file at path for reading, in binary mode, and tells the system it
// is read from start to end. Returns the descriptor, or -1 with errno set.
int open_for_reading(const std::string& path);

// A UTF-8 name as std::filesystem takes it on both systems (Windows reads a
// plain string in the ANSI code page), and back.
inline std::filesystem::path path_from_utf8(std::string_view name) { return std::u8string(name.begin(), name.end()); }

inline std::string utf8_from_path(const std::filesystem::path& path)
{
    const std::u8string name = path.u8string();
    return {name.begin(), name.end()};
}
