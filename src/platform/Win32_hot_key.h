// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+Alt+C as a Windows hot key (RegisterHotKey): the system posts
// WM_HOTKEY to this thread whichever program has the focus.
#pragma once

#include "Hot_key.h"

#include <QAbstractNativeEventFilter>
#include <QObject>

class Win32_hot_key : public Hot_key, public QAbstractNativeEventFilter {
public:
    Win32_hot_key();
    ~Win32_hot_key() override;

    // Registers at once: the outcome is reported before this returns.
    void register_key() override;
    void unregister_key() override;
    State state() const override;
    const char* failure_advice() const override;

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr* result) override;

private:
    bool held = false;
    // What the last refusal means (taken: another program registered the
    // key first), or off.
    State refusal = State::off;
    // Ends the presses still queued when the key goes.
    QObject presses;
};
