// SPDX-License-Identifier: GPL-3.0-or-later
// The state of the keyboard's lock keys, for the status bar's CAP, NUM and
// SCRL panes.
#pragma once

#include <optional>

struct Lock_keys {
    bool caps = false;
    bool num = false;
    bool scroll = false;
};

// The lock keys' state as the X server reports it; nothing where there is no
// X11 display (offscreen, Wayland without XWayland).
std::optional<Lock_keys> read_lock_keys();
