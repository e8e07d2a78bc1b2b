// SPDX-License-Identifier: GPL-3.0-or-later
#include "regular_file.h"

#include <QCoreApplication>
#include <QFile>

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

QString open_regular_file(const QString& path, QFile& file)
{
    // Without O_NONBLOCK, opening a FIFO waits for a writer.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // The reason is the system's text for errno, such as the one for ENOENT, decoded from the
    // local 8-bit encoding.
    if (fd < 0)
        return QString::fromLocal8Bit(std::strerror(errno));
    struct stat status {};
    if (::fstat(fd, &status) != 0) {
        // The reason is taken before close(), which may change errno.
        const QString reason = QString::fromLocal8Bit(std::strerror(errno));
        ::close(fd);
        return reason;
    }
    // A folder gets its own message, and any other non-regular file (a FIFO, socket or device)
    // gets the general one.
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return S_ISDIR(status.st_mode)
                   ? QCoreApplication::translate("Text_file", "It is a folder.")
                   : QCoreApplication::translate("Text_file",
                                                 "It is not a regular file (a pipe or a device, for example).");
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    // O_NONBLOCK was cleared just before, so reads wait for data as with any file. With
    // AutoCloseHandle the QFile closes fd once it is open, so fd is closed here only when the open
    // fails.
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return file.errorString();
    }
    // An empty reason tells the caller the file is open.
    return {};
}
