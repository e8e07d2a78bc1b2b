// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program_context.h"

#include "Cleaning_prefs.h"
#include "Notifier.h"
#include "Sound_player.h"
#include "Tray_notifier.h"
#include "cleaning_sound.h"

Program_context::Program_context() = default;

Program_context::Program_context(std::unique_ptr<Cleaning_prefs> prefs) : g_prefs(std::move(prefs)) {}

Program_context::~Program_context() = default;

void Program_context::select_preset(std::string_view name)
{
    // The settings switch before the name is set, so slots on the name's changed signal already
    // see the new settings.
    g_prefs->select_preset(name);
    g_current_preset_name.set(name);
}

void Program_context::play_cleaning_sound(std::string_view name)
{
    // A null event returns here before any player exists, so a name without a sound never creates
    // one.
    const char* event = cleaning_sound_event(name);
    if (!event)
        return;
    // Created once, at the first sound that has an event; a player already placed here is kept and
    // used.
    if (!sound_player)
        sound_player = make_sound_player();
    sound_player->play(event);
}

void Program_context::notify(const QString& title, const QString& text)
{
    if (!notifier)
        notifier = make_notifier(std::make_unique<Tray_notifier>(tray_icon));
    notifier->notify(title, text);
}
