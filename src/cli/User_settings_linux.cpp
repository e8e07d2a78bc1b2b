// SPDX-License-Identifier: GPL-3.0-or-later
#include "User_settings.h"

#include "Cleaning_prefs.h"
#include "Sqlite_registry.h"
#include "config_paths.h"
#include "setting_keys.h"

#include <cerrno>

std::string User_settings::location() const { return registry_path(); }

std::string User_settings::place()
{
    return "$XDG_CONFIG_HOME/quillmend/registry.db\n(default ~/.config/quillmend/registry.db)";
}

int User_settings::load(std::string& problem)
{
    // Read while no program has the store open, the file can change under the
    // reading when one starts and writes: it is then read again.
    const std::string path = location();
    for (int attempt = 0; attempt < 3; ++attempt) {
        prefs_.reset();
        store_.reset();
        std::unique_ptr<Sqlite_registry> store;
        const int error = Sqlite_registry::open_read_only(path, store, &problem);
        if (error == ENOENT) {
            use_builtin_settings();
            return 0;
        }
        if (error)
            return error;
        const Sqlite_registry& file = *store;
        store_ = std::move(store);
        prefs_ = std::make_unique<Cleaning_prefs>(*store_, registry_company_key);
        problem = path;
        if (const int failure = prefs_->store_failure())
            return failure;
        if (file.file_unchanged())
            return 0;
    }
    return EBUSY;
}
