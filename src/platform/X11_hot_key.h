// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Alt+C grabbed on the X11 root window, so the key reaches this program
// whichever window has the focus. The grab covers the NumLock and CapsLock
// variants, since X compares the whole modifier state.
#pragma once

#include "Hot_key.h"

#include <QAbstractNativeEventFilter>

#include <cstdint>

struct xcb_connection_t;

class X11_hot_key : public Hot_key, public QAbstractNativeEventFilter {
public:
    X11_hot_key(xcb_connection_t* connection, std::uint32_t root, std::uint8_t keycode);
    ~X11_hot_key() override;

    // Grabs at once: the outcome is reported before this returns.
    void register_key() override;
    void unregister_key() override;
    State state() const override;
    const char* failure_advice() const override;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    void ungrab();

    xcb_connection_t* connection;
    std::uint32_t root;
    std::uint8_t keycode;
    bool held = false;
    // What the last refusal means (taken: BadAccess, another client grabbed
    // the key first), or off.
    State refusal = State::off;
};
