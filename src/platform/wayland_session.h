// SPDX-License-Identifier: GPL-3.0-or-later
// Whether the desktop session is a Wayland one, whatever Qt platform this
// program itself runs on (native Wayland or X11 through XWayland).
#pragma once

bool wayland_session();
