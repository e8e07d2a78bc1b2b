// SPDX-License-Identifier: GPL-3.0-or-later
#include "Wayland_clipboard.h"

#include "Pipe_writer.h"
#include "bind_data_control.h"
#include "diagnostics.h"

#include <wayland-client.h>

#include <QElapsedTimer>

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace {

// The text types in the order they are asked for; the program offers them all.
const char* const text_types[] = {"text/plain;charset=utf-8", "text/plain", "UTF8_STRING", "TEXT"};

// What the owner writes into the pipe until it closes it. Empty when it
// takes longer than the timeout in all; cut after limit bytes.
QByteArray read_pipe(int fd, qsizetype limit, int timeout_ms)
{
    QByteArray bytes;
    QElapsedTimer clock;
    clock.start();
    char buffer[65536];
    while (bytes.size() < limit) {
        const qint64 left = timeout_ms - clock.elapsed();
        pollfd ready{fd, POLLIN, 0};
        const int polled = left > 0 ? poll(&ready, 1, int(left)) : 0;
        if (polled < 0 && errno == EINTR)
            continue;
        if (polled <= 0)
            return QByteArray(); // the owner did not deliver in time
        const ssize_t n = read(fd, buffer, std::min<qsizetype>(sizeof buffer, limit - bytes.size()));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return QByteArray();
        if (n == 0)
            break;
        bytes.append(buffer, n);
    }
    return bytes;
}

void sync_done(void* data, wl_callback* callback, std::uint32_t)
{
    *static_cast<bool*>(data) = true;
    wl_callback_destroy(callback);
}

const wl_callback_listener sync_listener{&sync_done};

} // namespace

std::unique_ptr<Wayland_clipboard> Wayland_clipboard::connect()
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return nullptr;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return nullptr;
    wl_seat* seat = nullptr;
    std::unique_ptr<Data_control> control = bind_data_control(display, seat);
    if (!control) {
        wl_display_disconnect(display);
        return nullptr;
    }
    return std::unique_ptr<Wayland_clipboard>(new Wayland_clipboard(display, seat, std::move(control)));
}

Wayland_clipboard::Wayland_clipboard(wl_display* display, wl_seat* seat, std::unique_ptr<Data_control> control)
    : display(display), seat(seat), control(std::move(control)),
      readable(wl_display_get_fd(display), QSocketNotifier::Read)
{
    this->control->on_selection = [this] {
        ++selections;
        if (on_changed)
            on_changed();
    };
    this->control->on_send = [this](const QByteArray& bytes, int fd) { new Pipe_writer(fd, bytes, &transfers); };
    // The selection at start-up arrives now, before anyone listens: what
    // is on the clipboard already is not a change.
    wl_display_roundtrip(display);
    QObject::connect(&readable, &QSocketNotifier::activated, &transfers, [this] { dispatch(); });
}

Wayland_clipboard::~Wayland_clipboard()
{
    control.reset();
    wl_seat_destroy(seat);
    wl_display_disconnect(display);
}

void Wayland_clipboard::dispatch()
{
    if (dispatching)
        return;
    dispatching = true;
    while (wl_display_prepare_read(display) != 0)
        wl_display_dispatch_pending(display);
    wl_display_flush(display);
    // The socket is never waited on here: read_events takes what is there.
    if (wl_display_read_events(display) == 0)
        wl_display_dispatch_pending(display);
    wl_display_flush(display);
    if (wl_display_get_error(display) != 0 && readable.isEnabled()) {
        readable.setEnabled(false);
        trace("The connection to the Wayland compositor was lost.\n");
    }
    dispatching = false;
}

bool Wayland_clipboard::open() { return wl_display_get_error(display) == 0 && control->usable(); }

QStringList Wayland_clipboard::formats() { return control->offered_types(); }

bool Wayland_clipboard::has_text() { return !text_type().isEmpty(); }

bool Wayland_clipboard::is_own() { return control->offered_types().contains(clipboard_owner_format); }

// Listed is enough: reading the hint would wake the password manager for nothing.
bool Wayland_clipboard::is_secret() { return control->offered_types().contains(clipboard_secret_format); }

QString Wayland_clipboard::text_type() const
{
    for (const char* type : text_types)
        if (control->offered_types().contains(type))
            return type;
    return QString();
}

QByteArray Wayland_clipboard::text()
{
    // The program's own source is served from this thread: asking for it
    // through a pipe would wait for itself.
    if (is_own())
        if (const QByteArray* own = control->own_source())
            return *own;
    const QString type = text_type();
    int ends[2];
    if (type.isEmpty() || pipe2(ends, O_CLOEXEC) != 0)
        return QByteArray();
    control->receive(type.toUtf8().constData(), ends[1]);
    close(ends[1]);
    wl_display_flush(display);
    const QByteArray bytes = read_pipe(ends[0], max_read_bytes, read_timeout_ms);
    close(ends[0]);
    // Text cut at the limit is too long for the editor, whatever its last character.
    return bytes.size() >= max_read_bytes || QByteArrayView(bytes).isValidUtf8() ? bytes : QByteArray();
}

bool Wayland_clipboard::set_text(const QByteArray& text)
{
    QStringList types;
    for (const char* type : text_types)
        types.append(type);
    types.append(clipboard_owner_format);
    control->set_selection(types, text);
    catch_up();
    return is_own();
}

unsigned long long Wayland_clipboard::generation()
{
    catch_up();
    return selections;
}

void Wayland_clipboard::catch_up()
{
    if (dispatching)
        return;
    dispatching = true;
    // The compositor answers the sync after every request that reached it
    // before: another program's copy made until then is announced first.
    bool done = false;
    wl_callback* sync = wl_display_sync(display);
    wl_callback_add_listener(sync, &sync_listener, &done);
    QElapsedTimer clock;
    clock.start();
    while (!done && wl_display_get_error(display) == 0) {
        while (wl_display_prepare_read(display) != 0)
            wl_display_dispatch_pending(display);
        wl_display_flush(display);
        const qint64 left = read_timeout_ms - clock.elapsed();
        pollfd ready{wl_display_get_fd(display), POLLIN, 0};
        if (done || left <= 0 || poll(&ready, 1, int(left)) <= 0) {
            wl_display_cancel_read(display);
            if (!done && left <= 0)
                break; // a compositor that does not answer: what has arrived must do
            continue;
        }
        wl_display_read_events(display);
        wl_display_dispatch_pending(display);
    }
    if (!done)
        wl_callback_destroy(sync); // its answer, should it still come, goes nowhere
    dispatching = false;
}

const char* Wayland_clipboard::protocol() const { return control->protocol(); }
