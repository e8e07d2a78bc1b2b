// SPDX-License-Identifier: GPL-3.0-or-later
#include "file_problems.h"

#include <cerrno>
#include <cstring>

Message file_problem_text(int status)
{
    // If one of the program's own statuses equalled an errno value listed here, the switch would
    // not compile because of duplicate case labels.
    switch (status) {
    case file_not_owned:
        return QM_TEXT("private_files", "belongs to another user");
    case folder_open_to_others:
        return QM_TEXT("private_files", "can be written by other users");
    case file_damaged:
        return QM_TEXT("private_files", "is damaged");
    case EACCES:
    case EPERM:
        return QM_TEXT("private_files", "cannot be read (permission denied)");
    case EROFS:
        return QM_TEXT("private_files", "is read-only");
    case ENOSPC:
#ifdef EDQUOT // the user's disk quota; Windows has no such status
    case EDQUOT:
#endif
        return QM_TEXT("private_files", "cannot be written: the disk is full");
    case EBUSY:
        return QM_TEXT("private_files", "is in use by another program");
    case EISDIR:
        return QM_TEXT("private_files", "is a folder, not a file");
    case ENOTDIR:
        return QM_TEXT("private_files", "is not a folder");
    case ELOOP:
        return QM_TEXT("private_files", "is a symbolic link");
    case EINVAL:
        return QM_TEXT("private_files", "is not a plain file");
    case ENOENT:
        return QM_TEXT("private_files", "does not exist");
    default:
        // Any unlisted status is shown with the system's text for it filled into %1, such as the
        // message for EMFILE. The program's own statuses never reach here.
        return QM_TEXT("private_files", "cannot be used (%1)").arg(std::strerror(status));
    }
}
