// SPDX-License-Identifier: GPL-3.0-or-later
#include "regular_file.h"

#include "windows_error_text.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

QString open_regular_file(const QString& path, QFile& file)
{
    // Qt's '/' separators become '\' before the path is passed to CreateFileW.
    const std::wstring wide = QDir::toNativeSeparators(path).toStdWString();
    // Others may go on writing or deleting the file while it is read, as
    // another editor expects.
    HANDLE handle = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    // GetLastError is read at once, before any other call can change it.
    if (handle == INVALID_HANDLE_VALUE)
        return windows_error_text(GetLastError());
    BY_HANDLE_FILE_INFORMATION information{};
    // FILE_FLAG_BACKUP_SEMANTICS lets CreateFileW open a folder at all, so a folder reaches this
    // check and gets its own message instead of an access error. If the information call fails,
    // only the file-type check applies.
    const bool is_folder = GetFileInformationByHandle(handle, &information) &&
                           (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0;
    // A pipe or a device (CON, COM1) may never end.
    if (is_folder || GetFileType(handle) != FILE_TYPE_DISK) {
        // The handle is still ours here, so it is closed before returning.
        CloseHandle(handle);
        return is_folder ? QCoreApplication::translate("Text_file", "It is a folder.")
                         : QCoreApplication::translate("Text_file",
                                                       "It is not a regular file (a pipe or a device, for example).");
    }
    // On success the CRT descriptor owns the handle. On failure it stays ours and is closed below.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        CloseHandle(handle);
        // Any failure to get a descriptor is reported with the text of ERROR_TOO_MANY_OPEN_FILES.
        return windows_error_text(ERROR_TOO_MANY_OPEN_FILES);
    }
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        // Closing the descriptor also closes the handle it owns, so the handle is not closed
        // separately.
        _close(fd);
        return file.errorString();
    }
    // An empty reason tells the caller the file is open.
    return {};
}
