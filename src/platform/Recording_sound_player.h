// SPDX-License-Identifier: GPL-3.0-or-later
// A sound player for tests: plays nothing and keeps the names it was asked for.
#pragma once

#include "Sound_player.h"

#include <vector>

class Recording_sound_player : public Sound_player {
public:
    void play(const std::string& event_name) override { played.push_back(event_name); }

    std::vector<std::string> played;
};
