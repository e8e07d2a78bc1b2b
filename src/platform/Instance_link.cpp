// SPDX-License-Identifier: GPL-3.0-or-later
#include "Instance_link.h"

#include "diagnostics.h"

#include <QDataStream>
#include <QEventLoop>
#include <QLocalSocket>
#include <QLockFile>
#include <QTimer>

namespace {

// Marks a request of this program in this form.
const QString request_tag = QStringLiteral("quillmend-request-1");
// A request is a few hundred bytes; anything far larger is not one.
constexpr qint64 request_limit = 64 * 1024;
constexpr char answer = '1';
constexpr int connect_wait_ms = 2000;
constexpr int answer_wait_ms = 5000;
constexpr int lock_wait_ms = 10000;

// Runs a local event loop until done() or ms have passed; true if done.
template <typename Done>
bool wait_for(QLocalSocket& socket, int ms, Done done)
{
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::connected, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::errorOccurred, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    timer.start(ms);
    while (!done() && timer.isActive() && socket.state() != QLocalSocket::UnconnectedState)
        loop.exec();
    return done();
}

} // namespace

Instance_link::Instance_link(const QString& socket_path) : path(socket_path)
{
    server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* connection = server.nextPendingConnection())
            serve(connection);
    });
}

Instance_link::Role Instance_link::start(const Request& request, QString& why)
{
    // Deciding who listens under a lock: without it, two copies that both
    // found nobody listening could each put their socket in the other's
    // place (listening replaces a file of that name).
    QLockFile lock(start_lock_path());
    if (!lock.tryLock(lock_wait_ms))
        trace("Instance_link: the start-up lock is not free; going on without it.\n");
    for (int attempt = 0; attempt < 2; ++attempt) {
        const Sent sent = send(request);
        if (sent == Sent::answered)
            return Role::handed_on;
        if (sent == Sent::unanswered) {
            why = tr("The running copy of Quillmend did not answer in time; it may still do as asked.");
            return Role::handed_on;
        }
        // Nobody listens: what is there was left by a copy that ended without cleaning up.
        QLocalServer::removeServer(path);
        if (server.listen(path)) {
            trace(("Listening on \"" + path.toStdString() + "\".\n").c_str());
            return Role::running_copy;
        }
        // A copy that does not take the lock may have started listening meanwhile.
        if (server.serverError() != QAbstractSocket::AddressInUseError)
            break;
    }
    why = tr("Unable to listen on \"%1\": %2").arg(path, server.errorString());
    return Role::alone;
}

Instance_link::Sent Instance_link::send(const Request& request)
{
    QLocalSocket socket;
    socket.connectToServer(path);
    if (!wait_for(socket, connect_wait_ms, [&socket] { return socket.state() == QLocalSocket::ConnectedState; }))
        return Sent::nobody;
    QByteArray message;
    QDataStream out(&message, QIODevice::WriteOnly);
    out << request_tag << request.file << request.clean_clipboard << request.activation_token;
    socket.write(message);
    socket.flush();
    if (!wait_for(socket, answer_wait_ms, [&socket] { return socket.bytesAvailable() > 0; }))
        return Sent::unanswered;
    char reply = 0;
    socket.getChar(&reply);
    return reply == answer ? Sent::answered : Sent::unanswered;
}

void Instance_link::serve(QLocalSocket* connection)
{
    connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
    // A launch that gives up in the meantime leaves a closed connection.
    QTimer::singleShot(answer_wait_ms, connection, &QLocalSocket::abort);
    connect(connection, &QLocalSocket::readyRead, this, [this, connection] {
        if (connection->bytesAvailable() > request_limit) {
            trace("Instance_link: a request too long to be one; closed.\n");
            connection->abort();
            return;
        }
        QDataStream in(connection);
        in.startTransaction();
        QString tag;
        Request request;
        in >> tag >> request.file >> request.clean_clipboard >> request.activation_token;
        if (!in.commitTransaction())
            return; // the rest comes later
        if (tag != request_tag) {
            trace("Instance_link: not a request of this program; closed.\n");
            connection->abort();
            return;
        }
        connection->putChar(answer);
        connection->flush();
        connection->disconnectFromServer();
        emit requested(request);
    });
}
