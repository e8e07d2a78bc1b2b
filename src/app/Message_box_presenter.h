// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the program's reports in message boxes: "CRITICAL ERROR" and
// "WARNING" with a warning icon over the whole program, "OOPS!" with an error
// icon over the active window; questions with Yes and No over the whole program.
#pragma once

#include "diagnostics.h"

void install_message_box_presenter();
