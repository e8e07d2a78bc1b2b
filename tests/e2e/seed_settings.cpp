// SPDX-License-Identifier: GPL-3.0-or-later
// Writes program settings into a settings store for the end-to-end tests,
// as the program itself would: seed_settings STORE NAME=VALUE... A value
// made of digits is stored as a number, any other as text.
#include "Profile.h"
#include "Sqlite_registry.h"
#include "setting_keys.h"

#include <cstdio>
#include <memory>
#include <string>

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: seed_settings STORE NAME=VALUE...\n");
        return 2;
    }
    std::unique_ptr<Sqlite_registry> registry;
    if (Sqlite_registry::open(argv[1], registry) != 0) {
        std::fprintf(stderr, "cannot open %s\n", argv[1]);
        return 1;
    }
    Profile profile(*registry, registry_company_key);
    for (int i = 2; i < argc; ++i) {
        const std::string setting = argv[i];
        const auto equals = setting.find('=');
        const std::string name = setting.substr(0, equals);
        const std::string value = equals == std::string::npos ? "" : setting.substr(equals + 1);
        const bool number = !value.empty() && value.find_first_not_of("0123456789") == std::string::npos;
        const bool written = number ? profile.WriteProfileInt("Settings", name, std::stoi(value))
                                    : profile.WriteProfileString("Settings", name, value);
        if (!written) {
            std::fprintf(stderr, "cannot write %s\n", name.c_str());
            return 1;
        }
    }
    return 0;
}
