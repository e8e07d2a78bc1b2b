// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cleaning_prefs.h"

#include "diagnostics.h"
#include "setting_keys.h"

#include <array>

namespace {

struct Builtin_number {
    std::string_view key;
    std::array<std::int32_t, 4> values; // in the order of builtin_preset_names
};

// The presets differ only in their flags; every text of every preset is empty.
constexpr std::array<Builtin_number, 33> builtin_numbers = {{
    {"para-remove line breaks", {1, 0, 0, 1}},
    {"para-punct mark ends para", {0, 0, 0, 1}},
    {"para-spaces between sents", {2, 2, 2, 2}},
    {"para-blank lines separate paras", {1, 1, 1, 1}},
    {"para-max chars on para line", {0, 0, 0, 0}},
    {"para-indented makes new para", {0, 0, 0, 0}},
    {"para-num indent spaces for new para", {0, 0, 0, 0}},
    {"spac-adjust para indent", {1, 1, 0, 1}},
    {"spac-num spaces to indent", {0, 0, 0, 0}},
    {"spac-adjust para spacing", {1, 0, 0, 1}},
    {"spac-lines between paras", {1, 1, 1, 1}},
    {"spac-rem extra spaces between words", {1, 1, 0, 1}},
    {"spac-clean up sent spacing", {1, 1, 0, 1}},
    {"spac-num spaces between sents", {2, 2, 2, 2}},
    {"spac-tab stops", {4, 4, 4, 4}},
    {"list-id numbers", {1, 0, 0, 1}},
    {"list-id letters", {1, 0, 0, 1}},
    {"list-id roman", {1, 0, 0, 1}},
    {"list-id '- '", {1, 0, 0, 1}},
    {"list-id '* '", {1, 0, 0, 1}},
    {"list-id 'o '", {1, 0, 0, 1}},
    {"list-format", {0, 0, 0, 0}},
    {"list-adjust indent", {0, 0, 0, 0}},
    {"list-num indent spaces", {2, 2, 2, 2}},
    {"list-max line length", {65, 65, 65, 65}},
    {"list-id bullet", {1, 0, 0, 1}},
    {"misc-remove reply marks", {1, 1, 0, 1}},
    {"misc-case sensitive", {0, 0, 0, 0}},
    {"misc-match whole word", {0, 0, 0, 0}},
    {"misc-tab replace", {4, 4, 4, 4}},
    {"corr-cap first letter", {1, 1, 0, 1}},
    {"corr-correct two initial caps", {1, 1, 0, 1}},
    {"corr-correct spelling", {1, 1, 0, 1}},
}};

} // namespace

Cleaning_prefs::Cleaning_prefs()
{
    trace("Cleaning_prefs::Cleaning_prefs()\n");
    add_builtin_presets();
}

Cleaning_prefs::~Cleaning_prefs() = default;

void Cleaning_prefs::add_builtin_presets()
{
    for (std::size_t p = 0; p < builtin_preset_names.size(); ++p) {
        Settings_record& record = presets[std::string(builtin_preset_names[p])];
        record.clear();
        record.set_num(preset_type_key, 0);
        for (const Builtin_number& number : builtin_numbers)
            record.set_num(number.key, number.values[p]);
        for (std::string_view key : text_setting_keys)
            record.set_text(key, "");
    }
}

std::int32_t Cleaning_prefs::get_temp_num(std::string_view key) const
{
    const std::int32_t* value = temp_prefs.find_num(key);
    if (!value)
        internal_error(QM_HERE);
    return *value;
}

void Cleaning_prefs::set_temp_num(std::string_view key, std::int32_t value)
{
    if (!temp_prefs.find_num(key))
        internal_error(QM_HERE);
    temp_prefs.set_num(key, value);
}

std::string Cleaning_prefs::get_temp_text(std::string_view key) const
{
    const std::string* text = temp_prefs.find_text(key);
    if (!text)
        internal_error(QM_HERE);
    return *text;
}

void Cleaning_prefs::set_temp_text(std::string_view key, std::string_view text)
{
    if (!temp_prefs.find_text(key))
        internal_error(QM_HERE);
    temp_prefs.set_text(key, text);
}

void Cleaning_prefs::copy_prefs(const Settings_record& source, Settings_record& target) const
{
    trace("Cleaning_prefs::copy_prefs()\n");
    const std::int32_t* type = target.find_num(preset_type_key);
    const bool had_type = type != nullptr;
    const std::int32_t kept_type = had_type ? *type : 0;
    remove_settings_from_mem(target);
    for (std::string_view key : number_setting_keys) {
        const std::int32_t* value = source.find_num(key);
        if (!value)
            internal_error(QM_HERE);
        target.set_num(key, *value);
    }
    for (std::string_view key : text_setting_keys) {
        const std::string* text = source.find_text(key);
        if (!text)
            internal_error(QM_HERE);
        target.set_text(key, *text);
    }
    if (had_type)
        target.set_num(preset_type_key, kept_type);
    trace("exit Cleaning_prefs::copy_prefs()\n");
}

void Cleaning_prefs::remove_settings_from_mem(Settings_record& record) const
{
    trace("Cleaning_prefs::remove_settings_from_mem()\n");
    record.clear();
    trace("exit Cleaning_prefs::remove_settings_from_mem()\n");
}

const Settings_record& Cleaning_prefs::get_preset(std::string_view name) const
{
    auto it = presets.find(name);
    if (it == presets.end())
        internal_error(QM_HERE);
    return it->second;
}

bool Cleaning_prefs::preset_exists(std::string_view name) const { return presets.find(name) != presets.end(); }
