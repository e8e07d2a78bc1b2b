// The global hot key Ctrl+Alt+C: pressed in any program, it reaches this one.
#pragma once

#include <functional>
#include <memory>

class Hot_key {
public:
    virtual ~Hot_key() = default;

    // Takes the key for this program; false when another program holds it.
    // Taking it again while held changes nothing and succeeds.
    virtual bool register_key() = 0;
    // Gives the key back; nothing happens when it is not held.
    virtual void unregister_key() = 0;
    virtual bool registered() const = 0;

    // Called on the user-interface thread each time the key is pressed.
    std::function<void()> on_pressed;
};

// The X11 key grab on an X11 display; elsewhere (offscreen, no X11) a key that
// registers without grabbing anything and is never pressed.
std::unique_ptr<Hot_key> make_hot_key();
