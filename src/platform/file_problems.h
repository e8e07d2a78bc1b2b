// SPDX-License-Identifier: GPL-3.0-or-later
// What can be wrong with a file or folder the program keeps, as a status (an
// errno value, or one of the statuses below) and in words.
#pragma once

#include "Message.h"

// Beside the errno values, which they do not overlap (the system has no text for them).
inline constexpr int file_not_owned = 0x10001;        // belongs to another user
inline constexpr int folder_open_to_others = 0x10002; // other users may write to it
inline constexpr int file_damaged = 0x10003;          // not a settings store, or a damaged one

// What a status says about a file or folder, worded to follow its name:
// "is damaged", "belongs to another user", "cannot be read (permission denied)".
Message file_problem_text(int status);
