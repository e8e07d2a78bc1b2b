// SPDX-License-Identifier: GPL-3.0-or-later
#include "Pipe_writer.h"

#include <cerrno>
#include <csignal>
#include <ctime>

#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

namespace {

// write() into a pipe whose reader has gone: EPIPE instead of the SIGPIPE
// that would end the program. The signal is blocked on this thread only and
// taken back if it came.
ssize_t write_without_sigpipe(int fd, const char* data, size_t size)
{
    sigset_t pipe_signal, previous;
    sigemptyset(&pipe_signal);
    sigaddset(&pipe_signal, SIGPIPE);
    pthread_sigmask(SIG_BLOCK, &pipe_signal, &previous);
    const ssize_t result = write(fd, data, size);
    const int error = errno;
    if (result < 0 && error == EPIPE) {
        const timespec no_wait{};
        sigtimedwait(&pipe_signal, nullptr, &no_wait);
    }
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    errno = error;
    return result;
}

} // namespace

Pipe_writer::Pipe_writer(int fd, const QByteArray& bytes, QObject* parent)
    : QObject(parent), fd(fd), bytes(bytes), writable(fd, QSocketNotifier::Write)
{
    fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) | O_NONBLOCK);
    writable.setEnabled(false);
    connect(&writable, &QSocketNotifier::activated, this, &Pipe_writer::write_some);
    write_some();
}

Pipe_writer::~Pipe_writer() { close(fd); }

void Pipe_writer::write_some()
{
    while (written < bytes.size()) {
        const ssize_t n = write_without_sigpipe(fd, bytes.constData() + written, size_t(bytes.size() - written));
        if (n > 0) {
            written += n;
        } else if (n < 0 && errno == EINTR) {
            continue;
        } else if (n < 0 && errno == EAGAIN) {
            writable.setEnabled(true); // the rest once the reader has made room
            return;
        } else {
            break; // the reader went away
        }
    }
    writable.setEnabled(false);
    deleteLater();
}
