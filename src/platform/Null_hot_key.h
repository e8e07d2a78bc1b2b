// A hot key for sessions without X11 and for tests: registering always
// succeeds, nothing is grabbed, and it is pressed only when a test says so.
#pragma once

#include "Hot_key.h"

class Null_hot_key : public Hot_key {
public:
    bool register_key() override { held = true; return true; }
    void unregister_key() override { held = false; }
    bool registered() const override { return held; }

private:
    bool held = false;
};
