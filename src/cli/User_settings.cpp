// SPDX-License-Identifier: GPL-3.0-or-later
#include "User_settings.h"

#include "Cleaning_prefs.h"
#include "Registry.h"
#include "setting_keys.h"

User_settings::User_settings() = default;
User_settings::~User_settings() = default;

void User_settings::use_builtin_settings()
{
    prefs_ = std::make_unique<Cleaning_prefs>();
    // Without a store the current settings are a copy of the first built-in preset.
    prefs_->copy_prefs(prefs_->get_preset(builtin_preset_names.front()), prefs_->current_prefs);
}

std::vector<std::string> User_settings::preset_names() const
{
    // The built-in names come first, then the names list_presets(true, false) gives, appended in
    // its order.
    std::vector<std::string> names(builtin_preset_names.begin(), builtin_preset_names.end());
    for (std::string& name : prefs_->list_presets(true, false))
        names.push_back(std::move(name));
    return names;
}
