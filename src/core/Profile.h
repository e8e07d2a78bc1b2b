// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own settings: integers and texts in a section of the
// program's registry key, read with a default and written at once, or held
// and written together at the end.
#pragma once

#include "Registry.h"
#include "program_settings.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Profile {
public:
    // Sections are subkeys of "Software\<company>\Quillmender".
    Profile(Registry& registry, std::string_view company);

    // A value of another type or size than the kind asked for counts as
    // missing (the default is read), and the log says so.
    int GetProfileInt(std::string_view section, std::string_view entry, int default_value) const;
    bool WriteProfileInt(std::string_view section, std::string_view entry, int value);
    std::string GetProfileString(std::string_view section, std::string_view entry,
                                 std::string_view default_value) const;
    bool WriteProfileString(std::string_view section, std::string_view entry, std::string_view value);

    // A program setting in the "Settings" section, read with its fall-back.
    int get(const Program_number& setting) const;
    std::string get(const Program_text& setting) const;
    bool set(const Program_number& setting, int value);
    bool set(const Program_text& setting, std::string_view value);

    // Writes the first-run values of the options that have none yet.
    void write_first_run_settings();

    // From here on, writes are held in memory (reads see them) until
    // write_held stores them as one change. At exit, where each window saves
    // its own settings, the store then waits for another program once at most.
    void hold_writes();
    // Stores the held writes as one change and writes at once again. Returns
    // 0, or the store's status; nothing of them is stored then.
    int write_held();

private:
    struct Held_value {
        std::string section;
        std::string entry;
        std::uint32_t type;
        std::string bytes;
        // Names compare as the store compares them, without ASCII case.
        bool is(std::string_view other_section, std::string_view other_entry) const;
    };

    bool open_section(std::string_view section, Reg_key& key) const;
    // The value's bytes when it is there with the type and min_size to
    // max_size bytes; the log tells of one that is there in another form.
    bool read_value(std::string_view section, std::string_view entry, std::uint32_t type, std::uint32_t min_size,
                    std::uint32_t max_size, std::string& bytes) const;
    // Writes at once (0 or the store's status) or holds the value.
    int write_value(std::string_view section, std::string_view entry, std::uint32_t type, std::string bytes);
    const Held_value* find_held(std::string_view section, std::string_view entry) const;

    Registry& registry;
    std::string base;
    std::optional<std::vector<Held_value>> held;
};
