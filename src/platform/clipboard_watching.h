// SPDX-License-Identifier: GPL-3.0-or-later
// How far Auto Clean can see the clipboard in this session.
#pragma once

enum class Clipboard_watching {
    everywhere,   // every program's copy arrives, whichever window has the focus
    while_active, // copies arrive only while one of this program's windows is active
    unavailable   // no shared clipboard at all (offscreen, no display)
};

// An X11 session watches everywhere. A Wayland session gives a program the
// clipboard only while one of its windows has the focus, for Wayland and
// XWayland windows alike.
Clipboard_watching clipboard_watching();
