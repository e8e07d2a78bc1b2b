// SPDX-License-Identifier: GPL-3.0-or-later
#include "Hot_key.h"
#include "Null_hot_key.h"
#include "Portal_hot_key.h"
#include "X11_hot_key.h"
#include "wayland_session.h"

#include <QGuiApplication>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

std::unique_ptr<Hot_key> make_hot_key()
{
    // This is checked before Qt's platform, so a Wayland session whose windows run through
    // XWayland still uses the portal.
    if (wayland_session())
        return std::make_unique<Portal_hot_key>();
    // qGuiApp is null without a QGuiApplication, and the X11 interface is null when Qt's platform
    // is not xcb.
    const auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    if (!x11 || !x11->connection() || !x11->display())
        return std::make_unique<Null_hot_key>();
    Display* display = x11->display();
    // Gets the keycode of the C key in the current keymap. The key is taken on the root window so
    // it arrives whichever window has the focus.
    const KeyCode keycode = XKeysymToKeycode(display, XK_c);
    return std::make_unique<X11_hot_key>(x11->connection(), DefaultRootWindow(display), keycode);
}
