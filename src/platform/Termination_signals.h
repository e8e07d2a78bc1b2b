// SPDX-License-Identifier: GPL-3.0-or-later
// The signals that end a desktop session or a terminal (SIGTERM, SIGHUP,
// SIGINT) as a Qt signal on the user-interface thread, so that the program
// ends through its normal shutdown and saves its settings instead of dying
// where it stands. The handler only writes the signal's number to a pipe
// that the event loop watches (the self-pipe way): nothing else is safe
// inside a signal handler.
#pragma once

#include <QObject>

class QSocketNotifier;

class Termination_signals : public QObject {
    Q_OBJECT

public:
    // Installs the handlers; one object at a time.
    explicit Termination_signals(QObject* parent = nullptr);
    // Puts the default handlers back.
    ~Termination_signals() override;

signals:
    // One of the signals arrived: signal_number is its number.
    void received(int signal_number);

private:
    void read_pipe();

    int pipe_ends[2] = {-1, -1};
    QSocketNotifier* notifier = nullptr;
};
