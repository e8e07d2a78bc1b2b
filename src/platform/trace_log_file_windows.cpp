// SPDX-License-Identifier: GPL-3.0-or-later
#include "trace_log_file.h"

#include "os_files.h"

#include <cerrno>

#include <share.h>

namespace {

constexpr int log_names = 9;

std::string log_name(const std::string& folder, int number)
{
    return folder + (number == 1 ? "\\qm_log.txt" : "\\qm_log-" + std::to_string(number) + ".txt");
}

} // namespace

std::FILE* open_trace_log_file(const std::string& folder, std::string& path, int& error)
{
    error = EBUSY; // when every name is held by a running copy
    for (int number = 1; number <= log_names; ++number) {
        path = log_name(folder, number);
        // Nobody else may write while this copy does: a log another running
        // copy writes cannot be opened (the sharing violation is EACCES), and
        // is not emptied.
        std::FILE* log = ::_wfsopen(path_from_utf8(path).c_str(), L"w", _SH_DENYWR);
        if (log)
            return log;
        error = errno;
        if (error != EACCES)
            return nullptr;
    }
    path = log_name(folder, 1);
    return nullptr;
}
