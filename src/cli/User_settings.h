// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's cleaning settings as quillmend-clean uses them: its
// presets and current settings, loaded by the program's own store code from
// the user's settings store opened read-only. Nothing is written: damaged
// entries are reported and left out, and no file is made beside the store.
#pragma once

#include <memory>
#include <string>
#include <vector>

class Cleaning_prefs;
class Sqlite_registry;

class User_settings {
public:
    User_settings();
    ~User_settings();
    User_settings(const User_settings&) = delete;
    User_settings& operator=(const User_settings&) = delete;

    // Loads the store at path. Without a store (the desktop program never
    // ran) the current settings are those of "Full Cleaning" and nothing is
    // created. Returns 0, or the status of a store that cannot be used
    // (private_files.h), with problem naming the file or folder it concerns.
    // Damaged entries are reported as warnings and left out.
    int load(const std::string& path, std::string& problem);

    Cleaning_prefs& prefs() { return *prefs_; }

    // Every preset name: the built-in presets in their fixed order, then the
    // user's presets.
    std::vector<std::string> preset_names() const;

private:
    std::unique_ptr<Sqlite_registry> store_; // outlives prefs_, which reads it
    std::unique_ptr<Cleaning_prefs> prefs_;
};
