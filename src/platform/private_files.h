// SPDX-License-Identifier: GPL-3.0-or-later
// The folders and files the program keeps for the user alone: its settings
// and log folders must be the user's own and writable by nobody else, and a
// store or log file must not be another user's. The checks return 0 or a
// status: an errno value of a failed call, or one of file_problems.h.
#pragma once

#include "file_problems.h"

#include <string>

// Creates folder with its missing parents (new folders get mode 0700), then
// checks that it is a folder of the user's own that others cannot write to
// (a link in its place must be the user's own too).
int make_private_folder(const std::string& folder);

// The same checks for a folder that must already be there (ENOENT if not).
int check_private_folder(const std::string& folder);

// Checks the status of an open file: a plain file of the user's own (EISDIR,
// EINVAL or file_not_owned if not).
int check_private_file(int fd);
