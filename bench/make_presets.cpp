// SPDX-License-Identifier: GPL-3.0-or-later
// Fills a settings store with user presets for the preset-store benchmark:
// make_presets STORE COUNT. Each preset is "Full Cleaning" with its own line
// width and find/replace pair, written by the program's own store code.
#include "Cleaning_prefs.h"
#include "Sqlite_registry.h"
#include "setting_keys.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_presets STORE COUNT\n");
        return 2;
    }
    std::unique_ptr<Sqlite_registry> registry;
    if (Sqlite_registry::open(argv[1], registry) != 0) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    const int count = std::atoi(argv[2]);
    Cleaning_prefs prefs(*registry, registry_company_key);
    prefs.copy_prefs(prefs.get_preset("Full Cleaning"), prefs.temp_prefs);
    // One change for all of them: a commit per preset would take minutes.
    if (registry->begin_changes() != 0)
        return 1;
    for (int i = 0; i < count; ++i) {
        char name[32];
        std::snprintf(name, sizeof name, "Preset %06d", i);
        prefs.set_temp_num(Number_key::para_max_chars_on_para_line, 40 + i % 60);
        prefs.set_temp_text(Text_key::misc_find_0, "word" + std::to_string(i));
        prefs.set_temp_text(Text_key::misc_replace_0, "other" + std::to_string(i));
        prefs.copy_temp_to_preset(name);
    }
    return registry->end_changes(true) == 0 ? 0 : 1;
}
