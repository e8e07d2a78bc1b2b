// SPDX-License-Identifier: GPL-3.0-or-later
// The sound that ends a clipboard cleaning ("Cleaning Sound"), and the Play
// button of Program Options.
#pragma once

#include <QtGlobal>

#include <string_view>

struct Cleaning_sound {
    const char* name;  // as stored in "Cleaning Sound"
    const char* shown; // as the desktop calls it; translated where it is shown
    const char* event; // the freedesktop event sound; none for "(none)"
};

// The sounds the user can choose, in the order Program Options lists them.
inline constexpr Cleaning_sound cleaning_sounds[] = {
    {"(none)", QT_TRANSLATE_NOOP("cleaning_sound", "(none)"), nullptr},
    {"Standard Beep", QT_TRANSLATE_NOOP("cleaning_sound", "Bell"), "bell"},
    {"Asterisk", QT_TRANSLATE_NOOP("cleaning_sound", "Information"), "dialog-information"},
    {"Exclamation", QT_TRANSLATE_NOOP("cleaning_sound", "Warning"), "dialog-warning"},
    {"Hand", QT_TRANSLATE_NOOP("cleaning_sound", "Error"), "dialog-error"},
    {"Question", QT_TRANSLATE_NOOP("cleaning_sound", "Question"), "dialog-question"},
    {"System Default", QT_TRANSLATE_NOOP("cleaning_sound", "Message"), "message"},
};

// The event sound of the sound of that name; the name must match exactly
// (case counts). Null for "(none)" and any other text, which play nothing.
const char* cleaning_sound_event(std::string_view name);
