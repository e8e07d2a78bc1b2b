// SPDX-License-Identifier: GPL-3.0-or-later
#include "program_state.h"

#include "Cleaning_prefs.h"
#include "diagnostics.h"
#include "setting_keys.h"

Cleaning_prefs* g_prefs = nullptr;
std::string g_current_preset_name;
std::string g_temp_preset_name;
int g_auto_clean_allowed = 0;
int g_options_open = 0;
std::string g_program_folder;

void select_preset(std::string_view name)
{
    console_print("Setting new preset: %.*s.\n", static_cast<int>(name.size()), name.data());
    if (name != no_preset_name)
        g_prefs->copy_prefs(g_prefs->get_preset(name), g_prefs->current_prefs);
    // The name is stored with the settings, so that another copy of the
    // program never leaves them out of step. A failed store has been reported
    // by the store itself.
    g_prefs->write_current_prefs(name);
    g_current_preset_name = name;
}
