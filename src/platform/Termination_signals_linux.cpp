// SPDX-License-Identifier: GPL-3.0-or-later
#include "Termination_signals.h"

#include <QSocketNotifier>

#include <cerrno>
#include <csignal>

#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr int handled_signals[] = {SIGTERM, SIGHUP, SIGINT};

// The pipe's writing end, for the handler.
volatile std::sig_atomic_t write_end = -1;

extern "C" void on_signal(int signal_number)
{
    const int saved_errno = errno;
    const unsigned char number = static_cast<unsigned char>(signal_number);
    // A full pipe already holds a signal the loop has yet to read: dropping this one loses nothing.
    [[maybe_unused]] const ssize_t written = ::write(write_end, &number, 1);
    errno = saved_errno;
}

} // namespace

Termination_signals::Termination_signals(QObject* parent) : QObject(parent)
{
    if (::pipe2(pipe_ends, O_CLOEXEC | O_NONBLOCK) != 0)
        return; // without the pipe the signals keep their default action
    write_end = pipe_ends[1];
    notifier = new QSocketNotifier(pipe_ends[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &Termination_signals::read_pipe);

    struct sigaction action {};
    action.sa_handler = on_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (int signal_number : handled_signals)
        ::sigaction(signal_number, &action, nullptr);
}

Termination_signals::~Termination_signals()
{
    for (int signal_number : handled_signals)
        ::signal(signal_number, SIG_DFL);
    write_end = -1;
    for (int end : pipe_ends) {
        if (end >= 0)
            ::close(end);
    }
}

void Termination_signals::read_pipe()
{
    unsigned char number = 0;
    while (::read(pipe_ends[0], &number, 1) == 1)
        emit received(number);
}
