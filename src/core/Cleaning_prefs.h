// The one store of cleaning settings: the presets, the current settings and
// the working copy that cleanings and the option pages read and write.
#pragma once

#include "Settings_record.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

class Cleaning_prefs {
public:
    // Builds the four built-in presets.
    Cleaning_prefs();
    virtual ~Cleaning_prefs();
    Cleaning_prefs(const Cleaning_prefs&) = delete;
    Cleaning_prefs& operator=(const Cleaning_prefs&) = delete;

    // Single settings of the working copy; a key that is not there is an internal error.
    std::int32_t get_temp_num(std::string_view key) const;
    void set_temp_num(std::string_view key, std::int32_t value);
    std::string get_temp_text(std::string_view key) const;
    void set_temp_text(std::string_view key, std::string_view text);

    // Makes target hold the 44 settings of source; target keeps its own "preset type".
    void copy_prefs(const Settings_record& source, Settings_record& target) const;
    void remove_settings_from_mem(Settings_record& record) const;

    const Settings_record& get_preset(std::string_view name) const;
    bool preset_exists(std::string_view name) const;

    Settings_record temp_prefs;    // the working copy
    Settings_record current_prefs; // the current settings

protected:
    std::map<std::string, Settings_record, std::less<>> presets;

private:
    void add_builtin_presets();
};
