// SPDX-License-Identifier: GPL-3.0-or-later
// The sound that ends a clipboard cleaning ("Cleaning Sound"), and the Play
// button of Program Options.
#pragma once

#include <memory>
#include <string>

class Sound_player;

// The sounds the user can choose, in the order Program Options lists them.
inline constexpr const char* cleaning_sound_names[] = {
    "(none)", "Standard Beep", "Asterisk", "Exclamation", "Hand", "Question", "System Default"};

// Plays the sound of that name; the name must match exactly (case counts).
// "(none)" and any other text play nothing.
void play_cleaning_sound(const std::string& name);

// Makes player the one every later cleaning sound goes through and returns
// the previous one (null while none was used). Until then, and after a null
// player, the desktop's sound theme plays them.
std::unique_ptr<Sound_player> set_sound_player(std::unique_ptr<Sound_player> player);
