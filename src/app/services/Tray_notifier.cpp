// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tray_notifier.h"

#include "tray_functions.h"

void Tray_notifier::notify(const QString& title, const QString& text)
{
    // Nothing is shown if the icon is gone or hidden, there is no tray, or balloons are
    // unsupported.
    if (icon && icon->isVisible() && tray_available() && QSystemTrayIcon::supportsMessages())
        icon->showMessage(title, text, QSystemTrayIcon::Warning);
}
