// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11_hot_key.h"

#include <QCoreApplication>
#include <QTimer>

#include <xcb/xcb.h>

#include <cstdlib>

namespace {

constexpr std::uint16_t hot_key_modifiers = XCB_MOD_MASK_CONTROL | XCB_MOD_MASK_1;
// NumLock is Mod2 on every common keyboard map; CapsLock is Lock.
constexpr std::uint16_t ignored_modifiers[] = {0, XCB_MOD_MASK_LOCK, XCB_MOD_MASK_2,
                                               XCB_MOD_MASK_LOCK | XCB_MOD_MASK_2};

} // namespace

X11_hot_key::X11_hot_key(xcb_connection_t* connection, std::uint32_t root, std::uint8_t keycode)
    : connection(connection), root(root), keycode(keycode)
{
    QCoreApplication::instance()->installNativeEventFilter(this);
}

X11_hot_key::~X11_hot_key()
{
    unregister_key();
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

void X11_hot_key::register_key()
{
    if (held) {
        report(true);
        return;
    }
    // A checked grab reports a key that another client holds (BadAccess) at
    // once; an unchecked one would fail without a word.
    bool taken = true;
    bool held_elsewhere = false;
    for (std::uint16_t extra : ignored_modifiers) {
        const xcb_void_cookie_t cookie = xcb_grab_key_checked(connection, 1, root, hot_key_modifiers | extra, keycode,
                                                              XCB_GRAB_MODE_ASYNC, XCB_GRAB_MODE_ASYNC);
        if (xcb_generic_error_t* error = xcb_request_check(connection, cookie)) {
            held_elsewhere = held_elsewhere || error->error_code == XCB_ACCESS;
            std::free(error);
            taken = false;
        }
    }
    held = taken;
    refusal = taken ? State::off : held_elsewhere ? State::taken : State::unavailable;
    if (!taken)
        ungrab();
    report(taken);
}

void X11_hot_key::unregister_key()
{
    refusal = State::off;
    if (!held)
        return;
    ungrab();
    held = false;
}

Hot_key::State X11_hot_key::state() const { return held ? State::registered : refusal; }

const char* X11_hot_key::failure_advice() const
{
    return QT_TRANSLATE_NOOP("Hot_key", "Another program may be using this key combination.");
}

// Releases the grabs of every variant; X ignores the variants we do not hold.
void X11_hot_key::ungrab()
{
    for (std::uint16_t extra : ignored_modifiers)
        xcb_ungrab_key(connection, keycode, root, hot_key_modifiers | extra);
    xcb_flush(connection);
}

bool X11_hot_key::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    if (!held || type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<xcb_generic_event_t*>(message);
    if ((event->response_type & ~0x80) != XCB_KEY_PRESS)
        return false;
    const auto* press = static_cast<xcb_key_press_event_t*>(message);
    if (press->detail != keycode || (press->state & hot_key_modifiers) != hot_key_modifiers)
        return false;
    // Acted on from the event loop: the cleaning reads the clipboard, which
    // waits for X events itself and must not run inside this filter.
    QTimer::singleShot(0, [this] {
        if (held && on_pressed)
            on_pressed();
    });
    return true;
}
