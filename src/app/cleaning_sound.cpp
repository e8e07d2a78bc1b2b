// SPDX-License-Identifier: GPL-3.0-or-later
#include "cleaning_sound.h"

namespace {

// The freedesktop event sound that stands for each system beep.
struct Cleaning_sound {
    const char* name;
    const char* event;
};

constexpr Cleaning_sound cleaning_sounds[] = {
    {"Standard Beep", "bell"},       {"Asterisk", "dialog-information"}, {"Exclamation", "dialog-warning"},
    {"Question", "dialog-question"}, {"Hand", "dialog-error"},           {"System Default", "message"},
};

} // namespace

const char* cleaning_sound_event(std::string_view name)
{
    for (const Cleaning_sound& sound : cleaning_sounds)
        if (name == sound.name)
            return sound.event;
    return nullptr;
}
