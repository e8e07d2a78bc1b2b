// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the program's reports in message boxes: "CRITICAL ERROR" and
// "WARNING" with a warning icon over the whole program, "OOPS!" with an error
// icon over the active window; questions with Yes and No over the whole program.
// Notices, the warnings of background events, never open a box: they go to
// the context's notifier.
#pragma once

#include "diagnostics.h"

class Program_context;

void install_message_box_presenter(Program_context& context);
