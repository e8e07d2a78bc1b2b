// SPDX-License-Identifier: GPL-3.0-or-later
#include "private_files.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

int check_folder_status(const struct stat& info)
{
    if (!S_ISDIR(info.st_mode))
        return ENOTDIR;
    if (info.st_uid != ::geteuid())
        return file_not_owned;
    // A folder others can write to lets them put their own files, or links
    // to someone else's, where the program reads and writes.
    if (info.st_mode & (S_IWGRP | S_IWOTH))
        return folder_open_to_others;
    return 0;
}

} // namespace

int make_private_folder(const std::string& folder)
{
    fs::path partial;
    for (const fs::path& part : fs::path(folder)) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) == 0) {
            if (::chmod(partial.c_str(), 0700) != 0) // whatever the umask
                return errno;
        } else if (errno != EEXIST) {
            return errno;
        }
    }
    return check_private_folder(folder);
}

int check_private_folder(const std::string& folder)
{
    struct stat info {};
    if (::stat(folder.c_str(), &info) != 0)
        return errno;
    if (int status = check_folder_status(info))
        return status;
    // A link to a folder of the user's own may still be another user's,
    // put in a folder they can write to.
    struct stat link {};
    if (::lstat(folder.c_str(), &link) != 0)
        return errno;
    return link.st_uid == ::geteuid() ? 0 : file_not_owned;
}

int check_private_file(int fd)
{
    struct stat info {};
    if (::fstat(fd, &info) != 0)
        return errno;
    if (S_ISDIR(info.st_mode))
        return EISDIR;
    if (!S_ISREG(info.st_mode))
        return EINVAL;
    return info.st_uid == ::geteuid() ? 0 : file_not_owned;
}
