// Shows the program's reports in message boxes: "CRITICAL ERROR" and
// "WARNING" with a warning icon over the whole program, "OOPS!" with an error
// icon over the active window.
#pragma once

#include "diagnostics.h"

void install_message_box_presenter();
