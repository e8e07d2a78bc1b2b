// SPDX-License-Identifier: GPL-3.0-or-later
// The cleaning sound on Windows: the system's sounds for message boxes and
// the simple beep (MessageBeep), which follow the user's sound scheme.
#pragma once

#include "Sound_player.h"

class Win32_sound_player : public Sound_player {
public:
    // Takes the freedesktop event names the sound choices are stored with.
    void play(const std::string& event_name) override;
};
