// SPDX-License-Identifier: GPL-3.0-or-later
// Event sounds of the desktop's sound theme, by their freedesktop names
// ("bell", "dialog-warning", ...).
#pragma once

#include <memory>
#include <string>

class Sound_player {
public:
    virtual ~Sound_player() = default;

    // Starts the sound and returns at once. A sound that cannot be played
    // (no sound server or card, no such sound) is silence, never an error.
    virtual void play(const std::string& event_name) = 0;
};

// The desktop's sound theme through libcanberra.
std::unique_ptr<Sound_player> make_sound_player();
