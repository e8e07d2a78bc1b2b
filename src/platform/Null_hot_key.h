// SPDX-License-Identifier: GPL-3.0-or-later
// The hot key where the session offers none (offscreen, no display): asking
// for it always fails, honestly, and nothing is ever pressed.
#pragma once

#include "Hot_key.h"

#include <QtGlobal>

class Null_hot_key : public Hot_key {
public:
    void register_key() override
    {
        asked = true;
        report(false);
    }
    void unregister_key() override { asked = false; }
    State state() const override { return asked ? State::unavailable : State::off; }
    const char* failure_advice() const override
    {
        return QT_TRANSLATE_NOOP("Hot_key", "This session offers no global hot keys.");
    }

private:
    bool asked = false;
};
