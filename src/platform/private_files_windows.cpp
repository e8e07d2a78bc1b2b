// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the folders the program makes are in the user's profile, which
// only the user (and administrators) can open: they inherit its protection.
#include "private_files.h"

#include "os_files.h"

#include <cerrno>
#include <filesystem>

#include <direct.h>
#include <sys/stat.h>

namespace fs = std::filesystem;

int make_private_folder(const std::string& folder)
{
    fs::path partial;
    for (const fs::path& part : path_from_utf8(folder)) {
        partial /= part;
        if (!partial.has_relative_path())
            continue; // the drive or the share
        if (::_wmkdir(partial.c_str()) != 0 && errno != EEXIST)
            return errno;
    }
    struct _stat64 info {};
    if (::_wstat64(path_from_utf8(folder).c_str(), &info) != 0)
        return errno;
    return (info.st_mode & _S_IFDIR) ? 0 : ENOTDIR;
}
