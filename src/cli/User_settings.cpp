// SPDX-License-Identifier: GPL-3.0-or-later
#include "User_settings.h"

#include "Cleaning_prefs.h"
#include "Sqlite_registry.h"
#include "setting_keys.h"

#include <cerrno>
#include <string_view>

User_settings::User_settings() = default;
User_settings::~User_settings() = default;

int User_settings::load(const std::string& path, std::string& problem)
{
    // Read while no program has the store open, the file can change under the
    // reading when one starts and writes: it is then read again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        prefs_.reset();
        store_.reset();
        const int error = Sqlite_registry::open_read_only(path, store_, &problem);
        if (error == ENOENT) {
            prefs_ = std::make_unique<Cleaning_prefs>();
            prefs_->copy_prefs(prefs_->get_preset(builtin_preset_names.front()), prefs_->current_prefs);
            return 0;
        }
        if (error)
            return error;
        prefs_ = std::make_unique<Cleaning_prefs>(*store_, registry_company_key);
        problem = path;
        if (const int failure = prefs_->store_failure())
            return failure;
        if (store_->file_unchanged())
            return 0;
    }
    return EBUSY;
}

std::vector<std::string> User_settings::preset_names() const
{
    std::vector<std::string> names(builtin_preset_names.begin(), builtin_preset_names.end());
    for (std::string& name : prefs_->list_presets(true, false))
        names.push_back(std::move(name));
    return names;
}
