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
    if (name != no_preset_name) {
        g_prefs->copy_prefs(g_prefs->get_preset(name), g_prefs->current_prefs);
        // A failed store has been reported by the store itself.
        g_prefs->write_prefs_to_reg(g_prefs->current_prefs, g_prefs->current_key, std::nullopt);
    }
    g_current_preset_name = name;
}
