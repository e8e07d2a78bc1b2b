// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's cleaning settings as quillmend-clean uses them: its
// presets and current settings, loaded by the program's own store code from
// the user's settings store opened read-only (a database file on Linux,
// User_settings_linux.cpp; the registry on Windows, User_settings_windows.cpp).
// Nothing is written: damaged entries are reported and left out, and no file
// or key is made.
#pragma once

#include <memory>
#include <string>
#include <vector>

class Cleaning_prefs;
class Registry;

class User_settings {
public:
    User_settings();
    ~User_settings();
    User_settings(const User_settings&) = delete;
    User_settings& operator=(const User_settings&) = delete;

    // Loads the user's store. Without a store (the desktop program never
    // ran) the current settings are those of "Full Cleaning" and nothing is
    // created. Returns 0, or the status of a store that cannot be used
    // (file_problems.h), with problem naming the store (location()) or the
    // folder it concerns. Damaged entries are reported as warnings and left out.
    int load(std::string& problem);

    // Where the store is, for messages.
    std::string location() const;

    // Where the store is, for the help: the setting that moves it and its default.
    static std::string place();

    Cleaning_prefs& prefs() { return *prefs_; }

    // Every preset name: the built-in presets in their fixed order, then the
    // user's presets.
    std::vector<std::string> preset_names() const;

private:
    // Without a store: the current settings of the first built-in preset.
    void use_builtin_settings();

    std::unique_ptr<Registry> store_; // outlives prefs_, which reads it
    std::unique_ptr<Cleaning_prefs> prefs_;
};
