// SPDX-License-Identifier: GPL-3.0-or-later
// The one store of cleaning settings: the presets, the current settings and
// the working copy that cleanings and the option pages read and write.
#pragma once

#include "Registry.h"
#include "Settings_record.h"
#include "setting_keys.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Message;

// Why the store cannot keep a user preset under a name: none, or the name is
// empty, names a further key (a backslash), is longer than the store reads
// back (80 bytes), or is a built-in preset's name or "(no preset)" in some
// letter case (the store's keys ignore case, and the built-in one would hide it).
enum class Preset_name_fault { none, empty, backslash, too_long, builtin };

class Cleaning_prefs {
public:
    // Builds the built-in presets only, with no store behind them.
    Cleaning_prefs();
    // Builds the built-in presets, then loads the user presets, the current
    // settings and the name of their preset from registry below
    // "Software\\<company>\\Quillmender", as one reading. Damaged entries are
    // reported and healed in the store, or, when the store is read-only, left
    // there and only left out. A failure of the store itself (a damaged or
    // busy file, a full disk) stops the load without a report: see
    // store_failure.
    Cleaning_prefs(Registry& registry, std::string_view company);
    virtual ~Cleaning_prefs();
    Cleaning_prefs(const Cleaning_prefs&) = delete;
    Cleaning_prefs& operator=(const Cleaning_prefs&) = delete;

    // Single settings of the working copy; a key that is not there is an internal error.
    std::int32_t get_temp_num(Number_key key) const;
    void set_temp_num(Number_key key, std::int32_t value);
    std::string get_temp_text(Text_key key) const;
    void set_temp_text(Text_key key, std::string_view text);

    // Makes target hold the 55 settings of source; target keeps its own "preset type".
    void copy_prefs(const Settings_record& source, Settings_record& target) const;
    void remove_settings_from_mem(Settings_record& record) const;

    const Settings_record& get_preset(std::string_view name) const;
    bool preset_exists(std::string_view name) const;

    // Reads all 55 settings from key (or its subkey) into record; false, with
    // a warning and record emptied, when one cannot be read.
    bool read_prefs_from_reg(Reg_key key, std::optional<std::string_view> subkey, Settings_record& record);
    // Stores all 55 settings of record in key (or its subkey); false, with a
    // warning, when one cannot be stored.
    bool write_prefs_to_reg(const Settings_record& record, Reg_key key, std::optional<std::string_view> subkey);
    void read_preset(const std::string& name);
    // Moves a stored user preset named as a built-in one to a free name
    // (stored being every stored name) and returns that name; none when it
    // could not be read or moved.
    std::optional<std::string> rename_reserved_preset(const std::string& name, const std::vector<std::string>& stored);
    static Preset_name_fault preset_name_fault(std::string_view name);
    // Saves the working copy as the user preset name, creating it if needed.
    void copy_temp_to_preset(const std::string& name);
    void remove_preset_from_mem(const std::string& name);
    void remove_preset(const std::string& name);
    // Gives the user preset old_name the name new_name (which has no fault and
    // names no other preset) with all its settings, in memory and in the
    // store as one change, and "Current Preset" with it when that named
    // old_name. False when the store failed (reported); nothing changed then.
    bool rename_preset(const std::string& old_name, const std::string& new_name);
    // Names of the user and/or built-in presets, in a stable order.
    std::vector<std::string> list_presets(bool include_user, bool include_builtin) const;

    // The status of the failure of the store that stopped the load, or 0.
    // Nothing the load healed is kept then; the program reports the store's
    // problem and should not go on with this store.
    int store_failure() const { return failure; }
    // "Current Preset" as the load found it with the current settings;
    // "Full Cleaning" when there is none.
    const std::string& stored_preset_name() const { return preset_name; }
    // Stores the current settings and name as "Current Preset" as one change,
    // so that another copy of the program never finds the one without the
    // other. False, with a warning, when they could not be stored.
    bool write_current_prefs(std::string_view name);
    // Makes the preset name current: its settings become the current settings
    // and are stored at once with the name. "(no preset)" only stores the name.
    void select_preset(std::string_view name);

    Settings_record temp_prefs;    // the working copy
    Settings_record current_prefs; // the current settings

    Reg_key presets_key = reg_current_user; // open key of the user presets
    Reg_key current_key = reg_current_user; // open key of the current settings

private:
    void add_builtin_presets();
    void load_from_registry();
    // Creates or opens a key of the load; false when the store failed (kept
    // in failure) or, read-only, does not have the key.
    bool open_key(const std::string& path, Reg_key& key, bool& existed);
    void read_current_prefs(Reg_key key, bool existed, const std::string& path);
    bool read_number(Reg_key key, const Number_setting& setting, std::int32_t& value);
    bool read_text(Reg_key key, std::string_view name, std::string& text);
    bool write_values(const Settings_record& record, Reg_key key, std::optional<std::string_view> subkey);
    // Stores name as "Current Preset"; false, with a warning, when it could not be stored.
    bool store_preset_name(std::string_view name);
    // Runs store, which writes to the registry, as one change; false when it
    // or the change failed (reported).
    template <typename Store>
    bool as_one_change(Store store);
    // Reports a failed call with the store's status, except while loading,
    // where a failure of the store itself is kept in failure instead (the
    // program reports it once, naming the file) and stops the load.
    void warn(const Message& message, int status);

    std::map<std::string, Settings_record, std::less<>> presets;
    Registry* registry = nullptr;
    std::string company;
    std::string preset_name{"Full Cleaning"};
    bool heal = true; // damaged entries are mended in the store (not in a read-only one)
    bool loading = false;
    int failure = 0;
};
