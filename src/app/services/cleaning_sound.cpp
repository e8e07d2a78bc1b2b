// SPDX-License-Identifier: GPL-3.0-or-later
#include "cleaning_sound.h"

const char* cleaning_sound_event(std::string_view name)
{
    // A linear scan over the table, comparing stored names exactly.
    for (const Cleaning_sound& sound : cleaning_sounds)
        if (name == sound.name)
            return sound.event;
    return nullptr;
}
