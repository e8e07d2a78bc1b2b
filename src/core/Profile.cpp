// SPDX-License-Identifier: GPL-3.0-or-later
#include "Profile.h"

#include "diagnostics.h"
#include "registry_paths.h"
#include "setting_keys.h"

#include <algorithm>
#include <array>
#include <cerrno>

bool Profile::Held_value::is(std::string_view other_section, std::string_view other_entry) const
{
    return same_name(section, other_section) && same_name(entry, other_entry);
}

Profile::Profile(Registry& registry, std::string_view company)
    : registry(registry), base(program_key_path(company) + "\\")
{}

bool Profile::open_section(std::string_view section, Reg_key& key) const
{
    bool existed = false;
    // create_key opens or creates, so even a read creates a missing section key; existed is not
    // used. A nonzero status is copied into errno so write_value can return it.
    const int status = registry.create_key(reg_current_user, base + std::string(section), key, existed);
    if (status != 0)
        errno = status;
    return status == 0;
}

const Profile::Held_value* Profile::find_held(std::string_view section, std::string_view entry) const
{
    // With no hold active, held is an empty optional and every read goes to the store.
    if (held)
        for (const Held_value& value : *held)
            if (value.is(section, entry))
                return &value;
    return nullptr;
}

bool Profile::read_value(std::string_view section, std::string_view entry, std::uint32_t type, std::uint32_t min_size,
                         std::uint32_t max_size, std::string& bytes) const
{
    std::uint32_t stored_type = 0;
    std::uint32_t size = 0;
    // A held value wins over the store, so reads after hold_writes see pending writes; its type
    // and size still pass the check below.
    if (const Held_value* value = find_held(section, entry)) {
        stored_type = value->type;
        size = static_cast<std::uint32_t>(value->bytes.size());
        bytes = value->bytes;
    } else {
        Reg_key key = reg_current_user;
        // The first query passes null data to learn only the type and size. A missing section or
        // value returns false without a log line.
        if (!open_section(section, key) || registry.query_value(key, entry, &stored_type, nullptr, size) != 0)
            return false; // missing: the default, as expected
        // Only a value of a size the program writes is read at all.
        if (stored_type == type && size >= min_size && size <= max_size) {
            // The buffer takes exactly the size learnt above; the second query fills it.
            bytes.assign(size, '\0');
            if (registry.query_value(key, entry, &stored_type, bytes.data(), size) != 0)
                return false;
        }
    }
    // A stored value of the wrong type or size was never read, so this check fails and logs. For
    // example, a reg_dword of 2 bytes fails size >= 4, and the default is used.
    if (stored_type == type && size >= min_size && size <= max_size)
        return true;
    trace(("Profile: \"" + std::string(entry) + "\" holds a value of another type or size; its default is used.\n")
              .c_str());
    return false;
}

int Profile::GetProfileInt(std::string_view section, std::string_view entry, int default_value) const
{
    std::string bytes;
    if (!read_value(section, entry, reg_dword, 4, 4, bytes))
        return default_value;
    std::array<unsigned char, 4> number{};
    std::copy_n(bytes.begin(), number.size(), number.begin()); // read_value has checked the size
    return dword_value(number);
}

std::string Profile::GetProfileString(std::string_view section, std::string_view entry,
                                      std::string_view default_value) const
{
    std::string bytes;
    if (!read_value(section, entry, reg_sz, 0, reg_max_text_size, bytes))
        return std::string(default_value);
    // Stored text carries its NUL. Cutting at the first NUL drops it and anything after it; a
    // value without a NUL, or an empty one, is returned whole.
    return bytes.substr(0, bytes.find('\0'));
}

int Profile::write_value(std::string_view section, std::string_view entry, std::uint32_t type, std::string bytes)
{
    if (held) {
        // While holding, a later write to the same name replaces the held one rather than adding a
        // second. It keeps the spelling of section and entry first written.
        auto value =
            std::find_if(held->begin(), held->end(), [&](const Held_value& v) { return v.is(section, entry); });
        if (value == held->end())
            held->push_back({std::string(section), std::string(entry), type, std::move(bytes)});
        else
            *value = {value->section, value->entry, type, std::move(bytes)};
        // Nothing reaches the store yet, so a held write cannot fail.
        return 0;
    }
    Reg_key key = reg_current_user;
    if (!open_section(section, key))
        return errno;
    return registry.set_value(key, entry, type, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
}

bool Profile::WriteProfileInt(std::string_view section, std::string_view entry, int value)
{
    // The int becomes 4 little-endian bytes; a negative value comes back unchanged through
    // dword_value.
    const std::array<unsigned char, 4> number = dword_bytes(value);
    // A failure leaves its status in errno, for a warning that explains it.
    if (const int status = write_value(section, entry, reg_dword, std::string(number.begin(), number.end()))) {
        errno = status;
        return false;
    }
    return true;
}

bool Profile::WriteProfileString(std::string_view section, std::string_view entry, std::string_view value)
{
    std::string text(value);
    // The NUL is stored as part of a reg_sz value; GetProfileString strips it again.
    text.push_back('\0');
    if (const int status = write_value(section, entry, reg_sz, std::move(text))) {
        errno = status;
        return false;
    }
    return true;
}

int Profile::get(const Program_number& setting) const
{
    return GetProfileInt(program_settings_section, setting.key, setting.fallback);
}

std::string Profile::get(const Program_text& setting) const
{
    return GetProfileString(program_settings_section, setting.key, setting.fallback);
}

bool Profile::set(const Program_number& setting, int value)
{
    return WriteProfileInt(program_settings_section, setting.key, value);
}

bool Profile::set(const Program_text& setting, std::string_view value)
{
    return WriteProfileString(program_settings_section, setting.key, value);
}

void Profile::hold_writes()
{
    if (!held)
        held.emplace();
}

int Profile::write_held()
{
    if (!held)
        return 0;
    std::vector<Held_value> values = std::move(*held);
    // held is taken out and reset first, so the write_value calls below go to the store instead of
    // back into the list.
    held.reset();
    int status = registry.begin_changes();
    // When begin_changes fails, the taken values are dropped and its status is returned.
    if (status != 0)
        return status;
    for (const Held_value& value : values) {
        status = write_value(value.section, value.entry, value.type, value.bytes);
        // The first failing write stops the loop; end_changes(false) then takes back the writes
        // already made.
        if (status != 0)
            break;
    }
    const int ended = registry.end_changes(status == 0);
    // A write's failure is returned rather than the status of end_changes; on success the status
    // of end_changes is returned.
    return status != 0 ? status : ended;
}

void Profile::write_first_run_settings()
{
    struct First_run {
        const Program_number& setting;
        int value;
    };
    static constexpr First_run flags[] = {
        {Program_setting::unsaved_doc_warning, 1}, {Program_setting::enable_hot_key, 1},
        {Program_setting::run_at_startup, 0},      {Program_setting::sys_tray_icon, 1},
        {Program_setting::hide_editor, 0},         {Program_setting::auto_paste_to_editor, 1},
    };
    // 99 and "qqq" are no value a user can set: reading them back means missing.
    for (const First_run& flag : flags)
        if (GetProfileInt(program_settings_section, flag.setting.key, 99) == 99)
            set(flag.setting, flag.value);
    const Program_text& sound = Program_setting::cleaning_sound;
    if (GetProfileString(program_settings_section, sound.key, "qqq") == "qqq")
        set(sound, "Standard Beep");
}
