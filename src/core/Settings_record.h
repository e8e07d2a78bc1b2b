// SPDX-License-Identifier: GPL-3.0-or-later
// A settings record: setting key to a number or a text. The key decides the
// kind; the record owns its values and copies like any other value.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

class Settings_record {
public:
    // nullptr when the key is absent or holds the other kind.
    const std::int32_t* find_num(std::string_view key) const;
    const std::string* find_text(std::string_view key) const;

    void set_num(std::string_view key, std::int32_t value);
    void set_text(std::string_view key, std::string_view text);

    bool contains(std::string_view key) const;
    void erase(std::string_view key);
    void clear() { values.clear(); }
    std::size_t size() const { return values.size(); }
    bool empty() const { return values.empty(); }

    friend bool operator==(const Settings_record&, const Settings_record&) = default;

private:
    std::map<std::string, std::variant<std::int32_t, std::string>, std::less<>> values;
};
