// SPDX-License-Identifier: GPL-3.0-or-later
// One running copy of the desktop program per desktop session. The first
// copy listens on a local socket in the user's runtime folder; a later
// launch hands its request (show the window, open a file, clean the
// clipboard) to that copy and ends. A socket left behind by a copy that
// crashed is taken over; of two copies starting at once, one listens.
#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

class Instance_link : public QObject {
    Q_OBJECT

public:
    // What a launch asks of the running copy: with no file and no cleaning,
    // to show its window.
    struct Request {
        QString file; // absolute path, or empty
        bool clean_clipboard = false;
        // The launch's XDG_ACTIVATION_TOKEN, which a Wayland compositor
        // wants before it lets another program's window come forward.
        QString activation_token;
    };

    enum class Role {
        running_copy, // this copy listens: it is the running copy
        handed_on,    // the running copy took the request: this copy ends
        alone,        // no link is possible (why says why): this copy runs on its own
    };

    // The socket's path for this desktop session: on Linux in
    // $XDG_RUNTIME_DIR, named after the display; on Windows a pipe named
    // after the user and the logon session. Empty, with why set, when there
    // is no such place of the user's own.
    static QString session_socket_path(QString& why);

    explicit Instance_link(const QString& socket_path);

    // Hands request to the running copy, or becomes the running copy when
    // there is none. why tells of a problem worth a line on the console:
    // also set with handed_on when the running copy sent no answer in time.
    Role start(const Request& request, QString& why);

signals:
    // Another launch asked for request; it has been answered already.
    void requested(const Instance_link::Request& request);

private:
    enum class Sent { answered, unanswered, nobody };
    Sent send(const Request& request);
    void serve(class QLocalSocket* connection);
    // The lock file held while a launch decides whether it listens.
    QString start_lock_path() const;

    QString path;
    QLocalServer server;
};
