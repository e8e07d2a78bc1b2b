// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Alt+C through the desktop portal's global shortcuts, for Wayland
// sessions: the program opens a shortcut session with the portal and asks it
// to bind the shortcut "clean-clipboard"; the desktop may show the user a
// dialog to confirm, change or decline it. Each answer comes later, as the
// Response signal of a request object, so registering is asynchronous. Once
// bound, the portal's Activated signal is a press of the key.
#pragma once

#include "Hot_key.h"

#include <QDBusConnection>
#include <QObject>
#include <QString>
#include <QVariantMap>

class QDBusObjectPath;

class Portal_hot_key : public QObject, public Hot_key {
    Q_OBJECT
public:
    explicit Portal_hot_key(const QDBusConnection& bus = QDBusConnection::sessionBus());
    ~Portal_hot_key() override;

    void register_key() override;
    void unregister_key() override;
    State state() const override { return current; }
    const char* failure_advice() const override;

private slots:
    void on_response(uint response, const QVariantMap& results);
    void on_activated(const QDBusObjectPath& session, const QString& shortcut_id, qulonglong timestamp,
                      const QVariantMap& options);
    // The desktop ended the session (the user revoked the shortcut, or the
    // portal went away): the key is gone.
    void on_session_closed(const QVariantMap& details);

private:
    enum class Step { create_session, bind_shortcuts };

    // Calls a portal method that answers through a request object, after
    // listening on the path the portal will give that object.
    void request(Step next, const QString& method, QList<QVariant> arguments, QVariantMap options);
    void listen_for_response(const QString& path);
    void stop_listening();
    void bind_shortcuts(const QVariantMap& session_results);
    void finish(bool taken);
    void close_session();
    void forget_session();
    QString new_token();

    QDBusConnection bus;
    State current = State::off;
    Step step = Step::create_session;
    QString request_path; // the request whose Response is awaited, or empty
    QString session_path; // the open shortcut session, or empty
    // Counts the attempts, so that an answer to an abandoned one is ignored.
    unsigned attempt = 0;
    unsigned tokens = 0;
};
