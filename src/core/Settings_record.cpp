// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings_record.h"

const std::int32_t* Settings_record::find_num(std::string_view key) const
{
    // std::less<> lets find take a string_view without building a std::string.
    auto it = values.find(key);
    // get_if gives null when the key holds the other kind, so a number key never reads as text.
    return it == values.end() ? nullptr : std::get_if<std::int32_t>(&it->second);
}

const std::string* Settings_record::find_text(std::string_view key) const
{
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<std::string>(&it->second);
}

void Settings_record::set_num(std::string_view key, std::int32_t value)
{
    auto it = values.find(key);
    // A std::string key is built only for a new entry. Assigning to an existing one also replaces
    // its kind, so a text key given set_num becomes a number.
    if (it == values.end())
        values.emplace(std::string(key), value);
    else
        it->second = value;
}

void Settings_record::set_text(std::string_view key, std::string_view text)
{
    auto it = values.find(key);
    if (it == values.end())
        values.emplace(std::string(key), std::string(text));
    else
        it->second = std::string(text);
}

bool Settings_record::contains(std::string_view key) const { return values.find(key) != values.end(); }

void Settings_record::erase(std::string_view key)
{
    auto it = values.find(key);
    // Erasing a missing key does nothing.
    if (it != values.end())
        values.erase(it);
}
