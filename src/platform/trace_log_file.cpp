// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace_log_file.h"

#include "private_files.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Nine names are tried in turn: qm_log.txt, then qm_log-2.txt to qm_log-9.txt. When all nine are
// held by running copies, the call gives up with EBUSY.
constexpr int log_names = 9;

std::string log_name(const std::string& folder, int number)
{
    // Number 1 gives folder + "/qm_log.txt". Any other number is put into the name, so 3 gives
    // folder + "/qm_log-3.txt".
    return folder + (number == 1 ? "/qm_log.txt" : "/qm_log-" + std::to_string(number) + ".txt");
}

} // namespace

std::FILE* open_trace_log_file(const std::string& folder, std::string& path, int& error)
{
    error = EBUSY; // when every name is held by a running copy
    for (int number = 1; number <= log_names; ++number) {
        path = log_name(folder, number);
        // Not emptied before it is known to be free: it may be another copy's log.
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0600);
        if (fd < 0) {
            error = errno;
            return nullptr;
        }
        error = check_private_file(fd);
        // The lock is tried only once check_private_file has passed. A lock held elsewhere
        // (EWOULDBLOCK) moves on to the next name; any other failure ends the search.
        if (error == 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            error = errno;
            ::close(fd);
            if (error == EWOULDBLOCK)
                continue;
            return nullptr;
        }
        // Truncation comes only after the lock is held, so it never empties a log that another
        // copy still holds. fchmod sets 0600 even on a file that already existed with other bits.
        if (error == 0 && (::ftruncate(fd, 0) != 0 || ::fchmod(fd, 0600) != 0))
            error = errno;
        std::FILE* log = error == 0 ? ::fdopen(fd, "w") : nullptr;
        if (!log) {
            // The first error is kept. errno is used only when every earlier step succeeded and
            // fdopen itself failed. Closing fd also drops the lock.
            error = error ? error : errno;
            ::close(fd);
        }
        return log;
    }
    path = log_name(folder, 1);
    return nullptr;
}
