// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shell_extension.h"

// Windows lets every program see the clipboard and hold a hot key itself.
std::unique_ptr<Shell_extension> make_shell_extension() { return std::make_unique<Shell_extension>(); }
