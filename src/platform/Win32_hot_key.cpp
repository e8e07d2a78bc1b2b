// SPDX-License-Identifier: GPL-3.0-or-later
#include "Win32_hot_key.h"

#include "diagnostics.h"

#include <QCoreApplication>
#include <QTimer>

#include <windows.h>

namespace {

// The program's only hot key.
constexpr int hot_key_id = 0;

} // namespace

Win32_hot_key::Win32_hot_key() { QCoreApplication::instance()->installNativeEventFilter(this); }

Win32_hot_key::~Win32_hot_key()
{
    unregister_key();
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

void Win32_hot_key::register_key()
{
    if (!held) {
        // Without a window, WM_HOTKEY goes to this thread's message queue.
        held = RegisterHotKey(nullptr, hot_key_id, MOD_CONTROL | MOD_ALT | MOD_NOREPEAT, 'C') != 0;
        const DWORD error = held ? ERROR_SUCCESS : GetLastError();
        refusal = held ? State::off : error == ERROR_HOTKEY_ALREADY_REGISTERED ? State::taken : State::unavailable;
        if (!held)
            trace(("RegisterHotKey failed: error " + std::to_string(error) + ".\n").c_str());
    }
    report(held);
}

void Win32_hot_key::unregister_key()
{
    refusal = State::off;
    if (!held)
        return;
    UnregisterHotKey(nullptr, hot_key_id);
    held = false;
}

Hot_key::State Win32_hot_key::state() const { return held ? State::registered : refusal; }

const char* Win32_hot_key::failure_advice() const
{
    return QT_TRANSLATE_NOOP("Hot_key", "Another program may be using this key combination.  This message may also "
                                        "appear if another copy of Quillmend is running.");
}

bool Win32_hot_key::nativeEventFilter(const QByteArray& type, void* message, qintptr*)
{
    // A hot key registered without a window posts WM_HOTKEY to the thread;
    // Qt's event dispatcher passes such messages on as "generic" ones.
    const auto* msg = static_cast<const MSG*>(message);
    if (!held || (type != "windows_generic_MSG" && type != "windows_dispatcher_MSG") || msg->message != WM_HOTKEY ||
        msg->wParam != static_cast<WPARAM>(hot_key_id))
        return false;
    trace("Hot key pressed.\n");
    // Acted on from the event loop, not inside the dispatcher's filter.
    QTimer::singleShot(0, &presses, [this] {
        if (held && on_pressed)
            on_pressed();
    });
    return true;
}
