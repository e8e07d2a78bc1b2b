// SPDX-License-Identifier: GPL-3.0-or-later
// Notices as warning balloons of the program's tray icon, where the desktop
// has a tray that shows them; elsewhere nothing is shown.
#pragma once

#include "Notifier.h"

#include <QPointer>
#include <QSystemTrayIcon>

class Tray_notifier : public Notifier {
public:
    // icon: the program's tray icon, or none, as it is when a notice comes.
    explicit Tray_notifier(const QPointer<QSystemTrayIcon>& icon) : icon(icon) {}

    void notify(const QString& title, const QString& text) override;

private:
    const QPointer<QSystemTrayIcon>& icon;
};
