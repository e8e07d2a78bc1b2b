// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's trace log file: private to the user, and held by one
// running copy of the program at a time, so that a second copy never empties
// the log of the first.
#pragma once

#include <cstdio>
#include <string>

// Opens qm_log.txt in folder (which make_private_folder has checked) or,
// while another running copy of the program holds that one, the first of
// qm_log-2.txt to qm_log-9.txt that no copy holds. The file is emptied, has
// mode 0600, is never reached through a symbolic link (ELOOP) and must be the
// user's own (private_files.h); it stays locked while the stream is open.
// Returns the stream, with path set to the file's name; or null, with error
// set and path naming the file that failed.
std::FILE* open_trace_log_file(const std::string& folder, std::string& path, int& error);
