// SPDX-License-Identifier: GPL-3.0-or-later
// The registry half of the settings store: user presets and the current
// settings loaded at start-up, with recovery from damaged entries, and every
// change stored at once.
#include "Cleaning_prefs.h"

#include "Profile.h"
#include "diagnostics.h"
#include "setting_keys.h"

#include <algorithm>
#include <array>
#include <cerrno>

namespace {

// Enumeration reads subkey names into a buffer of this size: preset names
// are at most 80 bytes.
constexpr std::uint32_t preset_name_buffer = 81;

// Whether a and b are the same name for the store's keys, which ignore ASCII case.
bool same_key_name(std::string_view a, std::string_view b)
{
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [&](char x, char y) { return lower(x) == lower(y); });
}

// A missing value, or a name too long for its buffer, is a fault of one entry;
// any other failure is one of the store itself.
bool is_store_failure(int status) { return status != 0 && status != reg_not_found && status != reg_more_data; }

// A value that is there in a form the program never stores counts as missing.
int as_missing(std::string_view name)
{
    trace(("Cleaning_prefs: \"" + std::string(name) + "\" holds a value of another type or size; read as missing.\n")
              .c_str());
    return reg_not_found;
}

} // namespace

Cleaning_prefs::Cleaning_prefs(Registry& store, std::string_view company_key) : Cleaning_prefs()
{
    registry = &store;
    company = company_key;
    heal = !store.read_only();
    // One change: another copy of the program never sees a preset half
    // written, nor takes one it is writing for a damaged one.
    failure = registry->begin_changes();
    if (failure == 0) {
        loading = true;
        load_from_registry();
        loading = false;
        const int ended = registry->end_changes(failure == 0);
        if (failure == 0)
            failure = ended;
    }
    // A program that looks no further still never meets an empty record.
    if (failure != 0)
        copy_prefs(get_preset("Full Cleaning"), current_prefs);
    trace("Exit Cleaning_prefs::Cleaning_prefs()\n");
}

bool Cleaning_prefs::open_key(const std::string& path, Reg_key& key, bool& existed)
{
    existed = false;
    const int status = registry->create_key(reg_current_user, path, key, existed);
    if (status != 0 && (heal || status != reg_not_found) && failure == 0)
        failure = status;
    return status == 0;
}

void Cleaning_prefs::load_from_registry()
{
    const std::string base = program_key_path(company);
    const std::string presets_path = base + "\\Presets";
    console_print("Preset key: %s\n", presets_path.c_str());
    bool existed = false;
    // All names first, then the presets: removing a damaged preset must not
    // make the enumeration skip the one after it.
    std::vector<std::string> names;
    if (open_key(presets_path, presets_key, existed)) {
        for (std::uint32_t index = 0;; ++index) {
            char name[preset_name_buffer];
            std::uint32_t size = sizeof name;
            const int status = registry->enum_key(presets_key, index, name, size);
            if (status == reg_no_more_items)
                break;
            if (status == reg_more_data) {
                report_warning_code(QM_TEXT("Cleaning_prefs", "Unable to read all presets."), status);
                break;
            }
            if (status != 0) {
                failure = status;
                return;
            }
            names.emplace_back(name, size);
        }
    }
    std::vector<std::pair<std::string, std::string>> renamed;
    for (const std::string& name : names) {
        if (std::find(builtin_preset_names.begin(), builtin_preset_names.end(), name) != builtin_preset_names.end()) {
            if (std::optional<std::string> new_name = rename_reserved_preset(name, names))
                renamed.emplace_back(name, std::move(*new_name));
        } else {
            read_preset(name);
        }
        if (failure)
            return;
    }
    if (failure)
        return;

    const std::string current_path = base + "\\Current Cleaning Settings";
    const bool opened = open_key(current_path, current_key, existed);
    if (failure)
        return;
    read_current_prefs(current_key, opened && existed, current_path);
    if (failure)
        return;
    preset_name = Profile(*registry, company).get(Program_setting::current_preset);
    // The current settings came from the renamed preset, not the built-in one.
    for (const auto& [old_name, new_name] : renamed)
        if (preset_name == old_name) {
            preset_name = new_name;
            if (heal)
                Profile(*registry, company).set(Program_setting::current_preset, new_name);
        }
}

// A user preset stored under a name that a later release gave a built-in
// preset ("PDF Text") would hide the built-in one: it is read, stored under a
// free name of its own and removed under the old one, and the user is told.
// A read-only store keeps it where it is; it is loaded under the new name.
std::optional<std::string> Cleaning_prefs::rename_reserved_preset(const std::string& name,
                                                                 const std::vector<std::string>& stored)
{
    std::string new_name = name + " (yours)";
    for (int n = 2; presets.contains(new_name) || std::find(stored.begin(), stored.end(), new_name) != stored.end(); ++n)
        new_name = name + " (yours " + std::to_string(n) + ")";
    Settings_record record;
    record.set_num(preset_type_key, 1);
    if (!read_prefs_from_reg(presets_key, name, record))
        return std::nullopt; // reported by the read; the preset stays in the store as it was
    if (heal) {
        if (!write_prefs_to_reg(record, presets_key, new_name))
            return std::nullopt;
        if (int status = registry->delete_key(presets_key, name))
            warn(QM_TEXT("Cleaning_prefs", "Unable to completely remove preset \"%1\".").arg(name), status);
    }
    presets[new_name] = std::move(record);
    report_warning(QM_TEXT("Cleaning_prefs", "Your preset \"%1\" has the name of a built-in preset. It is now "
                                             "called \"%2\", and \"%1\" is the built-in one.")
                       .arg(name)
                       .arg(new_name));
    return new_name;
}

// Damaged current settings are replaced by "Full Cleaning", and so are
// missing ones, stored with that name as their preset's; a read-only store
// keeps them as they are.
void Cleaning_prefs::read_current_prefs(Reg_key key, bool existed, const std::string& path)
{
    if (existed && read_prefs_from_reg(key, std::nullopt, current_prefs))
        return;
    if (failure)
        return;
    if (!heal) {
        copy_prefs(get_preset("Full Cleaning"), current_prefs);
        return;
    }
    if (existed) {
        if (int status = registry->delete_key(reg_current_user, path)) {
            failure = status;
            return;
        }
        if (!open_key(path, current_key, existed))
            return;
    }
    copy_prefs(get_preset("Full Cleaning"), current_prefs);
    if (!write_current_prefs("Full Cleaning")) {
        if (failure == 0) // reported by the store: the key vanished meanwhile
            fatal_exit();
        return;
    }
    if (!read_prefs_from_reg(current_key, std::nullopt, current_prefs) && failure == 0)
        internal_error(QM_HERE);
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
    // A damaged preset is reported once (by the read), removed, and gone at
    // the next start; a read-only store keeps it. A store that failed keeps
    // everything.
    if (heal && failure == 0)
        if (int status = registry->delete_key(presets_key, name))
            warn(QM_TEXT("Cleaning_prefs", "Unable to remove corrupt preset '%1'.").arg(name), status);
    presets.erase(name);
}

bool Cleaning_prefs::read_number(Reg_key key, const Number_setting& setting, std::int32_t& value)
{
    const std::string_view name = setting.key;
    std::array<unsigned char, 4> bytes{};
    auto query = [&] {
        std::uint32_t size = bytes.size();
        std::uint32_t type = 0;
        const int status = registry->query_value(key, name, &type, bytes.data(), size);
        if (status == reg_more_data || (status == 0 && (type != reg_dword || size != bytes.size())))
            return as_missing(name);
        return status;
    };
    int status = query();
    // Settings added after the first release get their fall-back value.
    if (status == reg_not_found && setting.fallback) {
        if (!heal) {
            value = *setting.fallback;
            return true;
        }
        const std::array<unsigned char, 4> stored = dword_bytes(*setting.fallback);
        status = registry->set_value(key, name, reg_dword, stored.data(), stored.size());
        if (status == 0)
            status = query();
    }
    if (status != 0) {
        warn(QM_TEXT("Cleaning_prefs", "Unable to read preference '%1'.").arg(std::string(name)), status);
        return false;
    }
    value = dword_value(bytes);
    return true;
}

bool Cleaning_prefs::read_text(Reg_key key, std::string_view name, std::string& text)
{
    std::uint32_t type = 0;
    int status = registry->query_text(key, name, text, &type);
    if (status == reg_more_data || (status == 0 && type != reg_sz))
        status = as_missing(name);
    if (status != 0) {
        warn(QM_TEXT("Cleaning_prefs", "Unable to read preference '%1'.").arg(std::string(name)), status);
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
            warn(QM_TEXT("Cleaning_prefs", "Unable to create or access registry key '%1'.").arg(std::string(*subkey)),
                 status);
            return false;
        }
    }
    for (const Number_setting& setting : number_settings) {
        std::int32_t value = 0;
        if (!read_number(source, setting, value)) {
            remove_settings_from_mem(record);
            return false;
        }
        record.set_num(setting.key, value);
    }
    for (const Text_setting& setting : text_settings) {
        std::string text;
        if (!read_text(source, setting.key, text)) {
            remove_settings_from_mem(record);
            return false;
        }
        record.set_text(setting.key, text);
    }
    trace("exit Cleaning_prefs::read_prefs_from_reg()\n");
    return true;
}

void Cleaning_prefs::warn(const Message& message, int status)
{
    if (loading && is_store_failure(status)) {
        if (failure == 0)
            failure = status;
        return;
    }
    report_store_warning(message, status, is_store_failure(status) && registry ? registry->location() : std::string());
}

// All values are stored as one change, so no reader ever finds some of them
// missing; a failure takes back those already written.
template <typename Store>
bool Cleaning_prefs::as_one_change(Store store)
{
    if (!registry)
        return true; // built-in presets only, with no store behind them: the values live in memory
    const Message first =
        QM_TEXT("Cleaning_prefs", "Unable to store setting '%1'.").arg(std::string(number_settings.front().key));
    if (int status = registry->begin_changes()) {
        warn(first, status);
        return false;
    }
    const bool stored = store();
    const int ended = registry->end_changes(stored);
    if (stored && ended != 0)
        warn(first, ended); // the change as a whole could not be kept
    return stored && ended == 0;
}

bool Cleaning_prefs::write_prefs_to_reg(const Settings_record& record, Reg_key key,
                                        std::optional<std::string_view> subkey)
{
    trace("Cleaning_prefs::write_prefs_to_reg()\n");
    const bool stored = as_one_change([&] { return write_values(record, key, subkey); });
    if (stored)
        trace("exit Cleaning_prefs::write_prefs_to_reg()\n");
    return stored;
}

bool Cleaning_prefs::write_current_prefs(std::string_view name)
{
    trace("Cleaning_prefs::write_current_prefs()\n");
    const bool stored = as_one_change(
        [&] { return write_values(current_prefs, current_key, std::nullopt) && store_preset_name(name); });
    if (stored)
        trace("exit Cleaning_prefs::write_current_prefs()\n");
    return stored;
}

bool Cleaning_prefs::store_preset_name(std::string_view name)
{
    if (Profile(*registry, company).set(Program_setting::current_preset, name))
        return true;
    warn(QM_TEXT("Cleaning_prefs", "Unable to store setting '%1'.")
             .arg(std::string(Program_setting::current_preset.key)),
         errno);
    return false;
}

void Cleaning_prefs::select_preset(std::string_view name)
{
    console_print("Setting new preset: %.*s.\n", static_cast<int>(name.size()), name.data());
    if (name != no_preset_name)
        copy_prefs(get_preset(name), current_prefs);
    // The name is stored with the settings, so that another copy of the
    // program never leaves them out of step. A failed store has been reported
    // by the store itself.
    write_current_prefs(name);
}

bool Cleaning_prefs::write_values(const Settings_record& record, Reg_key key, std::optional<std::string_view> subkey)
{
    Reg_key target = key;
    if (subkey) {
        bool existed = false;
        if (int status = registry->create_key(key, *subkey, target, existed)) {
            warn(QM_TEXT("Cleaning_prefs", "Unable to create or access registry key '%1'.").arg(std::string(*subkey)),
                 status);
            return false;
        }
    }
    auto stored = [&](std::string_view name, int status) {
        if (status != 0)
            warn(QM_TEXT("Cleaning_prefs", "Unable to store setting '%1'.").arg(std::string(name)), status);
        return status == 0;
    };
    for (const Number_setting& setting : number_settings) {
        const std::int32_t* value = record.find_num(setting.key);
        if (!value)
            internal_error(QM_HERE);
        const std::array<unsigned char, 4> bytes = dword_bytes(*value);
        if (!stored(setting.key, registry->set_value(target, setting.key, reg_dword, bytes.data(), bytes.size())))
            return false;
    }
    for (const Text_setting& setting : text_settings) {
        const std::string* text = record.find_text(setting.key);
        if (!text)
            internal_error(QM_HERE);
        if (!stored(setting.key, registry->set_value(target, setting.key, reg_sz, text->c_str(),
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

Preset_name_fault Cleaning_prefs::preset_name_fault(std::string_view name)
{
    if (name.empty())
        return Preset_name_fault::empty;
    if (name.find('\\') != std::string_view::npos)
        return Preset_name_fault::backslash;
    if (name.size() >= preset_name_buffer)
        return Preset_name_fault::too_long;
    // "(no preset)" stands in the same lists and names no preset.
    if (same_key_name(name, no_preset_name))
        return Preset_name_fault::builtin;
    for (std::string_view builtin : builtin_preset_names)
        if (same_key_name(name, builtin))
            return Preset_name_fault::builtin;
    return Preset_name_fault::none;
}

bool Cleaning_prefs::rename_preset(const std::string& old_name, const std::string& new_name)
{
    trace("Cleaning_prefs::rename_preset()\n");
    auto entry = presets.find(old_name);
    if (entry == presets.end() || preset_name_fault(new_name) != Preset_name_fault::none)
        internal_error(QM_HERE);
    // The old key goes first: a new name that differs only in letter case
    // names the same key. Both steps are one change, so a failure keeps the
    // preset where it was.
    const bool stored = as_one_change([&] {
        if (int status = registry->delete_key(presets_key, old_name)) {
            warn(QM_TEXT("Cleaning_prefs", "Unable to completely remove preset \"%1\".").arg(old_name), status);
            return false;
        }
        if (!write_values(entry->second, presets_key, new_name))
            return false;
        return Profile(*registry, company).get(Program_setting::current_preset) != old_name ||
               store_preset_name(new_name);
    });
    if (!stored)
        return false;
    auto record = presets.extract(entry);
    record.key() = new_name;
    presets.insert(std::move(record));
    trace("exit Cleaning_prefs::rename_preset()\n");
    return true;
}

void Cleaning_prefs::remove_preset(const std::string& name)
{
    remove_preset_from_mem(name);
    if (int status = registry->delete_key(presets_key, name))
        warn(QM_TEXT("Cleaning_prefs", "Unable to completely remove preset \"%1\".").arg(name), status);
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
