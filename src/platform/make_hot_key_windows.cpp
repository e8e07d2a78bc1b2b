// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hot_key.h"
#include "Win32_hot_key.h"

// Windows always gets the Win32 hot key, with no check of the session or platform.
std::unique_ptr<Hot_key> make_hot_key() { return std::make_unique<Win32_hot_key>(); }
