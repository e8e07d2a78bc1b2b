// SPDX-License-Identifier: GPL-3.0-or-later
#include "Dbus_notifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QStringList>
#include <QVariantMap>

namespace {

const QString service = QStringLiteral("org.freedesktop.Notifications");
// A service that is there answers at once; one that is stuck must not hold
// notices back for the bus's default of 25 seconds.
constexpr int answer_timeout_ms = 5000;

} // namespace

Dbus_notifier::Dbus_notifier(std::unique_ptr<Notifier> fallback, const QDBusConnection& bus)
    : fallback(std::move(fallback)), bus(bus)
{}

void Dbus_notifier::notify(const QString& title, const QString& text)
{
    if (!bus.isConnected()) {
        fallback->notify(title, text);
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(service, QStringLiteral("/org/freedesktop/Notifications"), service, "Notify");
    const QString program = QStringLiteral("org.quillmend.Quillmend");
    // Most services read the body as markup; quotes are left alone, as a
    // service without markup would show their entities.
    const QString body = QString(text).replace('&', "&amp;").replace('<', "&lt;").replace('>', "&gt;");
    const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(uchar(1))},
                            {QStringLiteral("desktop-entry"), program}};
    call << QStringLiteral("Quillmend") << uint(0) << program << title << body << QStringList() << hints << int(-1);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, answer_timeout_ms), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, title, text](QDBusPendingCallWatcher* done) {
        done->deleteLater();
        if (done->isError())
            fallback->notify(title, text);
    });
}

std::unique_ptr<Notifier> make_notifier(std::unique_ptr<Notifier> fallback)
{
    return std::make_unique<Dbus_notifier>(std::move(fallback));
}
