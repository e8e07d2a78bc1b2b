// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard of a Wayland session through a data-control protocol
// (ext_data_control_manager_v1, else zwlr_data_control_manager_v1), on the
// program's own connection to the compositor, so it sees every copy whatever
// window has the focus and whatever platform Qt runs on. The connection is
// dispatched from the Qt event loop.
//
// Reading asks the selection's owner for the text through a pipe, with a
// bounded wait and size, so an owner that hangs cannot hang the program.
// Writing makes a source of the program's own the selection; it serves every
// paste until another copy replaces it.
#pragma once

#include "Clipboard.h"

#include <QObject>
#include <QSocketNotifier>

#include <memory>

class Data_control;
struct wl_display;
struct wl_seat;

class Wayland_clipboard : public Clipboard {
public:
    // Null when there is no Wayland session (WAYLAND_DISPLAY), or its
    // compositor offers no data-control protocol or no seat.
    static std::unique_ptr<Wayland_clipboard> connect();
    ~Wayland_clipboard() override;

    bool open() override;
    QStringList formats() override;
    bool has_text() override;
    bool is_own() override;
    bool is_secret() override;
    // A text of more than max_read_bytes is returned cut there; text that
    // is not valid UTF-8 is not taken.
    QByteArray text() override;
    bool set_text(const QByteArray& text) override;
    // Takes in every change the compositor made before it answers a
    // round trip (waiting read_timeout_ms at most).
    unsigned long long generation() override;
    Clipboard_watching watching() const override { return Clipboard_watching::every_program; }

    // The data-control manager in use.
    const char* protocol() const;

    static constexpr qsizetype max_read_bytes = 2 * 1024 * 1024 + 1;
    static constexpr int read_timeout_ms = 1000;

private:
    Wayland_clipboard(wl_display* display, wl_seat* seat, std::unique_ptr<Data_control> control);
    // Reads and handles the events that have arrived, without waiting.
    void dispatch();
    // A round trip to the compositor, handling the events that come before its answer.
    void catch_up();
    // The first of the text types the selection offers; empty when none.
    QString text_type() const;

    wl_display* display;
    wl_seat* seat;
    std::unique_ptr<Data_control> control;
    QObject transfers; // the parent of the pastes being served
    QSocketNotifier readable;
    unsigned long long selections = 0;
    bool dispatching = false;
};
