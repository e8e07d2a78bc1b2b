// SPDX-License-Identifier: GPL-3.0-or-later
// The global hot key Ctrl+Alt+C: pressed in any program, it reaches this one.
#pragma once

#include <functional>
#include <memory>

class Hot_key {
public:
    enum class State {
        off,        // not asked for, or given back
        pending,    // asked for; the desktop has not answered yet
        registered, // held: a press anywhere reaches on_pressed
        taken,      // held by another program, which may let it go later
        unavailable // refused, declined by the user, or no way to ask
    };

    virtual ~Hot_key() = default;

    // Asks for the key. The outcome comes through on_result: at once where
    // the key is taken directly, later where the desktop must answer first.
    // Asking again while held reports success again; while pending, it
    // changes nothing.
    virtual void register_key() = 0;
    // Gives the key back, or stops waiting for it; on_result is not called
    // for an answer that comes after this.
    virtual void unregister_key() = 0;
    virtual State state() const = 0;
    bool registered() const { return state() == State::registered; }
    // Why the key could not be had and what the user can do instead: the end
    // of the warning that follows "Can't enable the Control-Alt-C hot key.",
    // English, listed for translation under the context "Hot_key".
    virtual const char* failure_advice() const = 0;

    // Called on the user-interface thread each time the key is pressed.
    std::function<void()> on_pressed;
    // Called once for each register_key made while not pending: true when
    // the key is now held, false when it cannot be had.
    std::function<void(bool)> on_result;

protected:
    void report(bool taken)
    {
        if (on_result)
            on_result(taken);
    }
};

// In a Wayland session the desktop portal's global shortcut (also for a
// program running through XWayland, where an X11 grab would fire only while
// one of its windows has the focus); in an X11 session the X11 key grab;
// elsewhere (offscreen, no display) a key that cannot be had.
std::unique_ptr<Hot_key> make_hot_key();
