// SPDX-License-Identifier: GPL-3.0-or-later
#include "wayland_session.h"

#include <cstdlib>
#include <cstring>

bool wayland_session()
{
    const char* display = std::getenv("WAYLAND_DISPLAY");
    const char* type = std::getenv("XDG_SESSION_TYPE");
    // True when WAYLAND_DISPLAY is non-empty, or when XDG_SESSION_TYPE is exactly "wayland".
    return (display && *display) || (type && std::strcmp(type, "wayland") == 0);
}
