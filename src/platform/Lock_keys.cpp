// SPDX-License-Identifier: GPL-3.0-or-later
#include "Lock_keys.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>

std::optional<Lock_keys> read_lock_keys()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    Display* display = x11 ? x11->display() : nullptr;
    unsigned int indicators = 0;
    if (!display || XkbGetIndicatorState(display, XkbUseCoreKbd, &indicators) != Success)
        return std::nullopt;
    // The core keyboard's standard indicators: Caps Lock, Num Lock, Scroll Lock.
    return Lock_keys{(indicators & 0x1) != 0, (indicators & 0x2) != 0, (indicators & 0x4) != 0};
}
