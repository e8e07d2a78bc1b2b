// The program's own settings: integers and texts in a section of the
// program's registry key, read with a default and written at once.
#pragma once

#include "Registry.h"

#include <string>
#include <string_view>

class Profile {
public:
    // Sections are subkeys of "Software\<company>\Quillmender".
    Profile(Registry& registry, std::string_view company);

    int GetProfileInt(std::string_view section, std::string_view entry, int default_value) const;
    bool WriteProfileInt(std::string_view section, std::string_view entry, int value) const;
    std::string GetProfileString(std::string_view section, std::string_view entry,
                                 std::string_view default_value) const;
    bool WriteProfileString(std::string_view section, std::string_view entry, std::string_view value) const;

    // Writes the first-run values of the options that have none yet.
    void write_first_run_settings() const;

private:
    bool open_section(std::string_view section, Reg_key& key) const;

    Registry& registry;
    std::string base;
};
