// SPDX-License-Identifier: GPL-3.0-or-later
#include "clipboard_watching.h"

#include "wayland_session.h"

#include <QGuiApplication>

Clipboard_watching clipboard_watching()
{
    const QString platform = QGuiApplication::platformName();
    // Any other platform, such as offscreen, has no shared clipboard. Every wayland platform name
    // matches by its prefix.
    if (platform != "xcb" && !platform.startsWith("wayland"))
        return Clipboard_watching::unavailable;
    // A Wayland session under xcb (XWayland) also gives while_active.
    return wayland_session() ? Clipboard_watching::while_active : Clipboard_watching::everywhere;
}
