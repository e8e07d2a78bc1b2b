// SPDX-License-Identifier: GPL-3.0-or-later
#include "Canberra_sound_player.h"

#include <canberra.h>

// Plays desktop event sounds through libcanberra: the constructor creates one context and names
// the application on it, and the destructor frees it. play asks for the named event and, only when
// the sound theme lacks it, retries once with a fallback name.
Canberra_sound_player::Canberra_sound_player()
{
    if (ca_context_create(&context) != CA_SUCCESS) {
        // A failed create leaves context null; the destructor and play_event both test for that.
        context = nullptr;
        return;
    }
    ca_context_change_props(context, CA_PROP_APPLICATION_NAME, "Quillmend", CA_PROP_APPLICATION_ID,
                            "org.quillmend.Quillmend", CA_PROP_APPLICATION_ICON_NAME, "org.quillmend.Quillmend",
                            nullptr);
}

Canberra_sound_player::~Canberra_sound_player()
{
    if (context)
        ca_context_destroy(context);
}

void Canberra_sound_player::play(const std::string& event_name)
{
    // Success or any failure other than not-found ends here; only a missing sound tries the
    // fallback.
    if (play_event(event_name) != CA_ERROR_NOTFOUND)
        return;
    const std::string fallback = fallback_event(event_name);
    // An empty name means this event has no fallback.
    if (!fallback.empty())
        play_event(fallback);
}

std::string Canberra_sound_player::fallback_event(const std::string& event_name)
{
    // The freedesktop theme has no "dialog-question"; its question sound is
    // the one for a window that asks something.
    return event_name == "dialog-question" ? "window-question" : "";
}

int Canberra_sound_player::play_event(const std::string& event_name)
{
    if (!context)
        return CA_ERROR_STATE;
    ca_proplist* properties = nullptr;
    if (ca_proplist_create(&properties) != CA_SUCCESS)
        return CA_ERROR_OOM;
    ca_proplist_sets(properties, CA_PROP_EVENT_ID, event_name.c_str());
    const int result = ca_context_play_full(context, 0, properties, nullptr, nullptr);
    ca_proplist_destroy(properties);
    return result;
}

std::unique_ptr<Sound_player> make_sound_player() { return std::make_unique<Canberra_sound_player>(); }
