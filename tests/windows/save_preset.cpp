// SPDX-License-Identifier: GPL-3.0-or-later
// Saves a preset in the user's registry the way the desktop program does, for
// the Windows filter's tests: save_preset NAME [KEY=VALUE]... The preset is
// "Full Cleaning" with the changes given; it becomes the current settings too.
#include "Cleaning_prefs.h"
#include "Cli_settings.h"
#include "Win32_registry.h"
#include "console_program.h"
#include "setting_keys.h"

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char* argv[])
{
    const std::vector<std::string> arguments = start_console_program(argc, argv);
    if (arguments.size() < 2) {
        std::fprintf(stderr, "usage: save_preset NAME [KEY=VALUE]...\n");
        return 2;
    }
    std::unique_ptr<Win32_registry> store;
    if (Win32_registry::open(store, false) != 0) {
        std::fprintf(stderr, "cannot open the registry\n");
        return 1;
    }
    Cleaning_prefs prefs(*store, registry_company_key);
    std::string error;
    if (!apply_cli_settings(prefs, "Full Cleaning", {arguments.begin() + 2, arguments.end()}, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    prefs.copy_prefs(prefs.current_prefs, prefs.temp_prefs);
    prefs.copy_temp_to_preset(arguments[1]);
    prefs.select_preset(arguments[1]);
    return prefs.store_failure() == 0 ? 0 : 1;
}
