// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the settings are the user's registry key: without it the
// program cannot go on (a store in memory would lose every change made).
#include "Settings_store.h"

#include "Cleaning_prefs.h"
#include "Win32_registry.h"
#include "diagnostics.h"

Settings_store::Settings_store(const std::string& key_path) : path(key_path)
{
    std::unique_ptr<Win32_registry> key;
    int status = Win32_registry::open(key, false);
    if (status == 0)
        status = load(std::move(key));
    if (status == 0)
        return;
    report_critical_code(
        QM_TEXT("Settings_store", "Unable to read or write the settings in the registry key \"%1\".").arg(path),
        status);
    fatal_exit();
}
