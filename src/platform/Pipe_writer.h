// SPDX-License-Identifier: GPL-3.0-or-later
// Writes bytes into a pipe another program reads, from the event loop, and
// closes it: a reader that reads slowly or not at all holds up nothing but
// its own transfer. Deletes itself when done.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

class Pipe_writer : public QObject {
public:
    // Takes over fd.
    Pipe_writer(int fd, const QByteArray& bytes, QObject* parent);
    ~Pipe_writer() override;

private:
    void write_some();

    int fd;
    QByteArray bytes;
    qsizetype written = 0;
    QSocketNotifier writable;
};
