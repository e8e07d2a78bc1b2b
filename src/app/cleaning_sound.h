// SPDX-License-Identifier: GPL-3.0-or-later
// The sound that ends a clipboard cleaning ("Cleaning Sound"), and the Play
// button of Program Options.
#pragma once

#include <string_view>

// The sounds the user can choose, in the order Program Options lists them.
inline constexpr const char* cleaning_sound_names[] = {"(none)", "Standard Beep", "Asterisk",      "Exclamation",
                                                       "Hand",   "Question",      "System Default"};

// The event sound of the sound of that name; the name must match exactly
// (case counts). Null for "(none)" and any other text, which play nothing.
const char* cleaning_sound_event(std::string_view name);
