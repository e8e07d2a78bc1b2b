// The registry half of the settings store: user presets and the current
// settings loaded at start-up, with recovery from damaged entries, and every
// change stored at once.
#include "Cleaning_prefs.h"

#include "diagnostics.h"
#include "setting_keys.h"

#include <array>
#include <cerrno>

namespace {

// Enumeration reads subkey names into a buffer of this size: preset names
// are at most 80 characters.
constexpr std::uint32_t preset_name_buffer = 81;

std::optional<std::int32_t> fallback_of(std::string_view key)
{
    for (const Setting_fallback& fallback : setting_fallbacks)
        if (fallback.key == key)
            return fallback.value;
    return std::nullopt;
}

} // namespace

Cleaning_prefs::Cleaning_prefs(Registry& store, std::string_view company) : Cleaning_prefs()
{
    registry = &store;
    // One change: another copy of the program never sees a preset half
    // written, nor takes one it is writing for a damaged one.
    const bool grouped = registry->begin_changes() == 0;
    load_from_registry(company);
    if (grouped)
        registry->end_changes(true);
    trace("Exit Cleaning_prefs::Cleaning_prefs()\n");
}

void Cleaning_prefs::load_from_registry(std::string_view company)
{
    const std::string base = "Software\\" + std::string(company) + "\\Quillmender";
    const std::string presets_path = base + "\\Presets";
    console_print("Preset key: %s\n", presets_path.c_str());
    bool existed = false;
    if (int status = registry->create_key(reg_current_user, presets_path, presets_key, existed)) {
        report_critical_code("Unable to access preset area.", status);
        fatal_exit();
    }

    // All names first, then the presets: removing a damaged preset must not
    // make the enumeration skip the one after it.
    std::vector<std::string> names;
    for (std::uint32_t index = 0;; ++index) {
        char name[preset_name_buffer];
        std::uint32_t size = sizeof name;
        const int status = registry->enum_key(presets_key, index, name, size);
        if (status == reg_no_more_items)
            break;
        if (status != 0) {
            report_warning_code("Unable to read all presets.", status);
            break;
        }
        names.emplace_back(name, size);
    }
    for (const std::string& name : names)
        read_preset(name);

    const std::string current_path = base + "\\Current Cleaning Settings";
    if (int status = registry->create_key(reg_current_user, current_path, current_key, existed)) {
        report_critical_code("Unable to access current settings.", status);
        fatal_exit();
    }
    if (existed && !read_prefs_from_reg(current_key, std::nullopt, current_prefs)) {
        // Damaged current settings are replaced by "Full Cleaning".
        if (int status = registry->delete_key(reg_current_user, current_path)) {
            report_critical_code("Unable to remove corrupt current settings.", status);
            fatal_exit();
        }
        if (int status = registry->create_key(reg_current_user, current_path, current_key, existed)) {
            report_critical_code("Unable to recreate current settings.", status);
            fatal_exit();
        }
        existed = false;
    }
    if (!existed) {
        if (!write_prefs_to_reg(get_preset("Full Cleaning"), current_key, std::nullopt))
            fatal_exit();
        if (!read_prefs_from_reg(current_key, std::nullopt, current_prefs))
            internal_error(QM_HERE);
    }
}

void Cleaning_prefs::read_preset(const std::string& name)
{
    trace("Cleaning_prefs::read_preset()\n");
    Settings_record& record = presets[name];
    record.clear();
    record.set_num(preset_type_key, 1);
    if (read_prefs_from_reg(presets_key, name, record)) {
        trace("Exit Cleaning_prefs::read_preset()\n");
        return;
    }
    // A damaged preset is reported once (by the read), removed, and gone at the next start.
    if (int status = registry->delete_key(presets_key, name))
        report_warning_code("Unable to remove corrupt preset '" + name + "'.", status);
    presets.erase(name);
}

bool Cleaning_prefs::read_number(Reg_key key, std::string_view name, std::int32_t& value)
{
    std::array<unsigned char, 4> bytes{};
    std::uint32_t size = bytes.size();
    int status = registry->query_value(key, name, nullptr, bytes.data(), size);
    // Settings added after the first release get their fall-back value.
    const std::optional<std::int32_t> fallback = fallback_of(name);
    if (status != 0 && fallback) {
        const std::array<unsigned char, 4> stored = dword_bytes(*fallback);
        registry->set_value(key, name, reg_dword, stored.data(), stored.size());
        size = bytes.size();
        status = registry->query_value(key, name, nullptr, bytes.data(), size);
    }
    if (status != 0) {
        errno = status; // the query's failure is what the warning explains
        report_warning_last_error("Unable to read preference '" + std::string(name) + "'.");
        return false;
    }
    value = dword_value(bytes);
    return true;
}

bool Cleaning_prefs::read_text(Reg_key key, std::string_view name, std::string& text)
{
    if (int status = registry->query_text(key, name, text)) {
        report_warning_code("Unable to read preference '" + std::string(name) + "'.", status);
        return false;
    }
    return true;
}

bool Cleaning_prefs::read_prefs_from_reg(Reg_key key, std::optional<std::string_view> subkey, Settings_record& record)
{
    trace("Cleaning_prefs::read_prefs_from_reg()\n");
    const std::int32_t* type = record.find_num(preset_type_key);
    const std::optional<std::int32_t> kept_type = type ? std::optional<std::int32_t>(*type) : std::nullopt;
    remove_settings_from_mem(record);
    if (kept_type)
        record.set_num(preset_type_key, *kept_type);

    Reg_key source = key;
    if (subkey) {
        bool existed = false;
        if (int status = registry->create_key(key, *subkey, source, existed)) {
            report_warning_code("Unable to create or access registry key '" + std::string(*subkey) + "'.", status);
            return false;
        }
    }
    for (std::string_view name : number_setting_keys) {
        std::int32_t value = 0;
        if (!read_number(source, name, value)) {
            remove_settings_from_mem(record);
            return false;
        }
        record.set_num(name, value);
    }
    for (std::string_view name : text_setting_keys) {
        std::string text;
        if (!read_text(source, name, text)) {
            remove_settings_from_mem(record);
            return false;
        }
        record.set_text(name, text);
    }
    trace("exit Cleaning_prefs::read_prefs_from_reg()\n");
    return true;
}

bool Cleaning_prefs::write_prefs_to_reg(const Settings_record& record, Reg_key key,
                                        std::optional<std::string_view> subkey)
{
    trace("Cleaning_prefs::write_prefs_to_reg()\n");
    // All 44 values are stored as one change, so no reader ever finds some of
    // them missing; a failure takes back those already written.
    if (int status = registry->begin_changes()) {
        report_warning_code("Unable to store setting '" + std::string(number_setting_keys.front()) + "'.", status);
        return false;
    }
    const bool stored_all = write_values(record, key, subkey);
    registry->end_changes(stored_all);
    if (stored_all)
        trace("exit Cleaning_prefs::write_prefs_to_reg()\n");
    return stored_all;
}

bool Cleaning_prefs::write_values(const Settings_record& record, Reg_key key, std::optional<std::string_view> subkey)
{
    Reg_key target = key;
    if (subkey) {
        bool existed = false;
        if (int status = registry->create_key(key, *subkey, target, existed)) {
            report_warning_code("Unable to create or access registry key '" + std::string(*subkey) + "'.", status);
            return false;
        }
    }
    auto stored = [&](std::string_view name, int status) {
        if (status != 0)
            report_warning_code("Unable to store setting '" + std::string(name) + "'.", status);
        return status == 0;
    };
    for (std::string_view name : number_setting_keys) {
        const std::int32_t* value = record.find_num(name);
        if (!value)
            internal_error(QM_HERE);
        const std::array<unsigned char, 4> bytes = dword_bytes(*value);
        if (!stored(name, registry->set_value(target, name, reg_dword, bytes.data(), bytes.size())))
            return false;
    }
    for (std::string_view name : text_setting_keys) {
        const std::string* text = record.find_text(name);
        if (!text)
            internal_error(QM_HERE);
        if (!stored(name, registry->set_value(target, name, reg_sz, text->c_str(),
                                              static_cast<std::uint32_t>(text->size() + 1))))
            return false;
    }
    return true;
}

void Cleaning_prefs::copy_temp_to_preset(const std::string& name)
{
    trace("Cleaning_prefs::copy_temp_to_preset()\n");
    auto [entry, added] = presets.try_emplace(name);
    if (added)
        entry->second.set_num(preset_type_key, 1);
    copy_prefs(temp_prefs, entry->second);
    write_prefs_to_reg(entry->second, presets_key, name);
    trace("exit Cleaning_prefs::copy_temp_to_preset()\n");
}

void Cleaning_prefs::remove_preset_from_mem(const std::string& name)
{
    trace("Cleaning_prefs::remove_preset_from_mem()\n");
    if (presets.erase(name) != 0)
        trace("exit Cleaning_prefs::remove_preset_from_mem()\n");
}

void Cleaning_prefs::remove_preset(const std::string& name)
{
    remove_preset_from_mem(name);
    if (int status = registry->delete_key(presets_key, name))
        report_warning_code("Unable to completely remove preset \"" + name + "\".", status);
}

std::vector<std::string> Cleaning_prefs::list_presets(bool include_user, bool include_builtin) const
{
    if (presets.empty())
        internal_error(QM_HERE);
    std::vector<std::string> names;
    for (const auto& [name, record] : presets) {
        const std::int32_t* type = record.find_num(preset_type_key);
        if (!type)
            internal_error(QM_HERE);
        if ((include_user && *type == 1) || (include_builtin && *type == 0))
            names.push_back(name);
    }
    return names;
}
