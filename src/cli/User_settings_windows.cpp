// SPDX-License-Identifier: GPL-3.0-or-later
#include "User_settings.h"

#include "Cleaning_prefs.h"
#include "Win32_registry.h"
#include "setting_keys.h"

namespace {

const std::string program_key = program_key_path(registry_company_key);

} // namespace

std::string User_settings::location() const { return "HKEY_CURRENT_USER\\" + program_key; }

std::string User_settings::place() { return "the registry under\nHKEY_CURRENT_USER\\" + program_key; }

int User_settings::load(std::string& problem)
{
    // prefs_ holds a reference into *store_, so it is dropped first; a failed load then leaves
    // neither from an earlier load behind.
    prefs_.reset();
    store_.reset();
    // Set before any failure, so the caller can tell a problem with the store itself from one with
    // a folder.
    problem = location();
    std::unique_ptr<Win32_registry> store;
    if (const int error = Win32_registry::open(store, true))
        return error;
    // Before the desktop program has stored anything its key is not there.
    Reg_key key = 0;
    bool existed = false;
    const int status = store->create_key(reg_current_user, program_key, key, existed);
    // A missing key is no failure: the built-in settings are used and 0 is returned.
    if (status == reg_not_found) {
        use_builtin_settings();
        return 0;
    }
    if (status != 0)
        return status;
    store_ = std::move(store);
    prefs_ = std::make_unique<Cleaning_prefs>(*store_, registry_company_key);
    return prefs_->store_failure();
}
