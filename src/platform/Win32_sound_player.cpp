// SPDX-License-Identifier: GPL-3.0-or-later
#include "Win32_sound_player.h"

#include <windows.h>

#include <string_view>

namespace {

// An event name and the MessageBeep argument that plays it.
struct System_sound {
    std::string_view event;
    UINT beep;
};

// Each event name appears once, so a name plays at most one sound; a name missing here plays
// nothing.
constexpr System_sound system_sounds[] = {
    {"bell", 0xFFFFFFFF}, // the simple beep
    {"dialog-information", MB_ICONASTERISK},
    {"dialog-warning", MB_ICONEXCLAMATION},
    {"dialog-error", MB_ICONHAND},
    {"dialog-question", MB_ICONQUESTION},
    {"message", MB_OK},
};

} // namespace

void Win32_sound_player::play(const std::string& event_name)
{
    // MessageBeep returns at once and plays in the background.
    for (const System_sound& sound : system_sounds)
        if (sound.event == event_name)
            MessageBeep(sound.beep);
}

// Returns the Windows player behind the Sound_player interface.
std::unique_ptr<Sound_player> make_sound_player() { return std::make_unique<Win32_sound_player>(); }
