// SPDX-License-Identifier: GPL-3.0-or-later
// Notices as desktop notifications (org.freedesktop.Notifications on the
// session bus); where the session has no notification service, or it does
// not answer, the fallback shows them.
#pragma once

#include "Notifier.h"

#include <QDBusConnection>
#include <QObject>

#include <memory>

class Dbus_notifier : public QObject, public Notifier {
    Q_OBJECT

public:
    Dbus_notifier(std::unique_ptr<Notifier> fallback, const QDBusConnection& bus = QDBusConnection::sessionBus());

    // Asks the service and returns at once: the fallback is used when the
    // service's answer is an error.
    void notify(const QString& title, const QString& text) override;

private:
    std::unique_ptr<Notifier> fallback;
    QDBusConnection bus;
};
