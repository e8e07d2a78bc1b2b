// SPDX-License-Identifier: GPL-3.0-or-later
#include "cleaning_sound.h"

#include "Sound_player.h"

#include <utility>

namespace {

std::unique_ptr<Sound_player> sound_player;

// The freedesktop event sound that stands for each system beep.
struct Cleaning_sound {
    const char* name;
    const char* event;
};

constexpr Cleaning_sound cleaning_sounds[] = {
    {"Standard Beep", "bell"},
    {"Asterisk", "dialog-information"},
    {"Exclamation", "dialog-warning"},
    {"Question", "dialog-question"},
    {"Hand", "dialog-error"},
    {"System Default", "message"},
};

} // namespace

void play_cleaning_sound(const std::string& name)
{
    for (const Cleaning_sound& sound : cleaning_sounds) {
        if (name != sound.name)
            continue;
        if (!sound_player)
            sound_player = make_sound_player();
        sound_player->play(sound.event);
        return;
    }
}

std::unique_ptr<Sound_player> set_sound_player(std::unique_ptr<Sound_player> player)
{
    return std::exchange(sound_player, std::move(player));
}
