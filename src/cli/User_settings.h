// The desktop program's cleaning settings as quillmend-clean uses them: its
// presets and current settings, loaded by the program's own store code from a
// copy of the user's settings store. Loading heals damaged entries by writing
// to the store; here those writes change the copy only, so the filter never
// changes the user's settings.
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
    // created. Returns 0, or the errno-style code of a store that cannot be
    // opened or read. Damaged entries are reported as warnings and left out.
    int load(const std::string& path);

    Cleaning_prefs& prefs() { return *prefs_; }

    // Every preset name: the built-in presets in their fixed order, then the
    // user's presets.
    std::vector<std::string> preset_names() const;

private:
    std::unique_ptr<Sqlite_registry> snapshot_; // outlives prefs_, which reads and writes it
    std::unique_ptr<Cleaning_prefs> prefs_;
};
