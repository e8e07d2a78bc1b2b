#include "Profile.h"

#include <array>
#include <cerrno>
#include <cstdint>

Profile::Profile(Registry& registry, std::string_view company)
    : registry(registry), base("Software\\" + std::string(company) + "\\Quillmender\\")
{
}

bool Profile::open_section(std::string_view section, Reg_key& key) const
{
    bool existed = false;
    const int status = registry.create_key(reg_current_user, base + std::string(section), key, existed);
    if (status != 0)
        errno = status;
    return status == 0;
}

int Profile::GetProfileInt(std::string_view section, std::string_view entry, int default_value) const
{
    Reg_key key = reg_current_user;
    std::array<unsigned char, 4> bytes{};
    std::uint32_t size = bytes.size();
    std::uint32_t type = 0;
    if (!open_section(section, key) || registry.query_value(key, entry, &type, bytes.data(), size) != 0 ||
        type != reg_dword || size != bytes.size())
        return default_value;
    return dword_value(bytes);
}

bool Profile::WriteProfileInt(std::string_view section, std::string_view entry, int value) const
{
    Reg_key key = reg_current_user;
    const std::array<unsigned char, 4> bytes = dword_bytes(value);
    if (!open_section(section, key))
        return false;
    // A failure leaves its status in errno, for a warning that explains it.
    if (const int status = registry.set_value(key, entry, reg_dword, bytes.data(), bytes.size())) {
        errno = status;
        return false;
    }
    return true;
}

std::string Profile::GetProfileString(std::string_view section, std::string_view entry,
                                      std::string_view default_value) const
{
    Reg_key key = reg_current_user;
    std::string text;
    std::uint32_t type = 0;
    if (!open_section(section, key) || registry.query_text(key, entry, text, &type) != 0 || type != reg_sz)
        return std::string(default_value);
    return text;
}

bool Profile::WriteProfileString(std::string_view section, std::string_view entry, std::string_view value) const
{
    Reg_key key = reg_current_user;
    const std::string text(value);
    return open_section(section, key) &&
           registry.set_value(key, entry, reg_sz, text.c_str(), static_cast<std::uint32_t>(text.size() + 1)) == 0;
}

void Profile::write_first_run_settings() const
{
    struct First_run {
        const char* entry;
        int value;
    };
    static constexpr First_run flags[] = {
        {"Unsaved Doc Warning", 1}, {"Enable Hotkey", 1}, {"Run at Startup", 0},
        {"Sys Tray Icon", 1},       {"Hide Editor", 0},   {"Auto Paste to Editor", 1},
    };
    // 99 and "qqq" are no value a user can set: reading them back means missing.
    for (const First_run& flag : flags)
        if (GetProfileInt("Settings", flag.entry, 99) == 99)
            WriteProfileInt("Settings", flag.entry, flag.value);
    if (GetProfileString("Settings", "Cleaning Sound", "qqq") == "qqq")
        WriteProfileString("Settings", "Cleaning Sound", "Standard Beep");
}
