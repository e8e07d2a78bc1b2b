// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cleaning_prefs.h"

#include "diagnostics.h"
#include "setting_keys.h"

// Only the built-in presets; the constructor with a store runs this first and then loads the user
// presets over them.
Cleaning_prefs::Cleaning_prefs()
{
    trace("Cleaning_prefs::Cleaning_prefs()\n");
    add_builtin_presets();
}

Cleaning_prefs::~Cleaning_prefs() = default;

void Cleaning_prefs::add_builtin_presets()
{
    // Preset p takes setting.builtin[p] for each number setting, so builtin arrays follow the
    // order of builtin_preset_names; type 0 marks it built-in, which list_presets relies on.
    for (std::size_t p = 0; p < builtin_preset_names.size(); ++p) {
        Settings_record& record = presets[std::string(builtin_preset_names[p])];
        record.clear();
        record.set_num(preset_type_key, 0);
        for (const Number_setting& setting : number_settings)
            record.set_num(setting.key, setting.builtin[p]);
        for (const Text_setting& setting : text_settings)
            record.set_text(setting.key, "");
    }
}

std::int32_t Cleaning_prefs::get_temp_num(Number_key key) const
{
    const std::int32_t* value = temp_prefs.find_num(key_text(key));
    if (!value)
        internal_error(QM_HERE);
    return *value;
}

void Cleaning_prefs::set_temp_num(Number_key key, std::int32_t value)
{
    // Setting a key the working copy lacks is an internal error: the set functions never add keys,
    // so the copy keeps exactly the keys copy_prefs gave it.
    if (!temp_prefs.find_num(key_text(key)))
        internal_error(QM_HERE);
    temp_prefs.set_num(key_text(key), value);
}

std::string Cleaning_prefs::get_temp_text(Text_key key) const
{
    const std::string* text = temp_prefs.find_text(key_text(key));
    if (!text)
        internal_error(QM_HERE);
    return *text;
}

void Cleaning_prefs::set_temp_text(Text_key key, std::string_view text)
{
    if (!temp_prefs.find_text(key_text(key)))
        internal_error(QM_HERE);
    temp_prefs.set_text(key_text(key), text);
}

void Cleaning_prefs::copy_prefs(const Settings_record& source, Settings_record& target) const
{
    trace("Cleaning_prefs::copy_prefs()\n");
    // The preset type is saved before target is cleared and put back after, so a user preset stays
    // type 1 and a record without a type, such as current_prefs, gets none.
    const std::int32_t* type = target.find_num(preset_type_key);
    const bool had_type = type != nullptr;
    const std::int32_t kept_type = had_type ? *type : 0;
    remove_settings_from_mem(target);
    for (const Number_setting& setting : number_settings) {
        const std::int32_t* value = source.find_num(setting.key);
        // A missing setting is an internal error, raised after target was already cleared.
        if (!value)
            internal_error(QM_HERE);
        target.set_num(setting.key, *value);
    }
    for (const Text_setting& setting : text_settings) {
        const std::string* text = source.find_text(setting.key);
        if (!text)
            internal_error(QM_HERE);
        target.set_text(setting.key, *text);
    }
    if (had_type)
        target.set_num(preset_type_key, kept_type);
    trace("exit Cleaning_prefs::copy_prefs()\n");
}

void Cleaning_prefs::remove_settings_from_mem(Settings_record& record) const
{
    trace("Cleaning_prefs::remove_settings_from_mem()\n");
    // Clearing removes the preset type too; copy_prefs and read_prefs_from_reg save and restore it
    // around this call.
    record.clear();
    trace("exit Cleaning_prefs::remove_settings_from_mem()\n");
}

const Settings_record& Cleaning_prefs::get_preset(std::string_view name) const
{
    // An unknown name is an internal error, while preset_exists answers the same question without
    // failing.
    auto it = presets.find(name);
    if (it == presets.end())
        internal_error(QM_HERE);
    return it->second;
}

bool Cleaning_prefs::preset_exists(std::string_view name) const { return presets.find(name) != presets.end(); }
