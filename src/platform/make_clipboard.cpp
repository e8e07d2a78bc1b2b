// SPDX-License-Identifier: GPL-3.0-or-later
#include "Qt_clipboard.h"
#include "Wayland_clipboard.h"
#include "diagnostics.h"

std::unique_ptr<Clipboard> make_clipboard()
{
    // The program's own Wayland connection, whatever Qt's platform: Qt's own
    // clipboard sees other programs' copies only while a window has the focus.
    if (std::unique_ptr<Wayland_clipboard> wayland = Wayland_clipboard::connect()) {
        console_print("Watching the clipboard through %s.\n", wayland->protocol());
        return wayland;
    }
    return std::make_unique<Qt_clipboard>();
}
