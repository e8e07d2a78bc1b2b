// SPDX-License-Identifier: GPL-3.0-or-later
// Event sounds through libcanberra: one context for the program's life,
// from the sound theme the desktop has set (libcanberra falls back to the
// freedesktop theme for names the desktop's theme lacks).
#pragma once

#include "Sound_player.h"

struct ca_context;

class Canberra_sound_player : public Sound_player {
public:
    Canberra_sound_player();
    ~Canberra_sound_player() override;
    Canberra_sound_player(const Canberra_sound_player&) = delete;
    Canberra_sound_player& operator=(const Canberra_sound_player&) = delete;

    // Plays event_name, or its fallback when the theme has no such sound.
    void play(const std::string& event_name) override;

    // The nearest sound the freedesktop theme has for an event name it lacks,
    // or "" when there is none to try.
    static std::string fallback_event(const std::string& event_name);

private:
    // libcanberra's result: 0, or a negative CA_ERROR_* code.
    int play_event(const std::string& event_name);

    ca_context* context = nullptr;
};
