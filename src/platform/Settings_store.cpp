// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings_store.h"

#include "Cleaning_prefs.h"
#include "Profile.h"
#include "Registry.h"
#include "setting_keys.h"

Settings_store::~Settings_store() = default;

Registry& Settings_store::registry() const { return *store; }

std::unique_ptr<Cleaning_prefs> Settings_store::take_prefs() { return std::move(prefs); }

int Settings_store::load(std::unique_ptr<Registry> source)
{
    // Another program holding the store keeps the load waiting for a moment
    // at most; then the program goes on without the file.
    if (const int status = source->begin_changes())
        return status;
    Profile(*source, registry_company_key).write_first_run_settings();
    auto loaded = std::make_unique<Cleaning_prefs>(*source, registry_company_key);
    const int failure = loaded->store_failure();
    const int ended = source->end_changes(failure == 0);
    if (failure != 0 || ended != 0)
        return failure != 0 ? failure : ended;
    store = std::move(source);
    prefs = std::move(loaded);
    return 0;
}
