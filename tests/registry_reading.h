// SPDX-License-Identifier: GPL-3.0-or-later
// What a registry store holds, read whole for a test's comparison.
#pragma once

#include "Registry.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

// The names of key's subkeys, in enumeration order.
inline std::vector<std::string> subkeys(Registry& registry, Reg_key key)
{
    std::vector<std::string> names;
    char name[256];
    for (std::uint32_t index = 0;; ++index) {
        std::uint32_t size = sizeof name;
        const int status = registry.enum_key(key, index, name, size);
        if (status == reg_no_more_items)
            return names;
        EXPECT_EQ(status, 0);
        if (status != 0)
            return names;
        names.emplace_back(name, size);
    }
}

// The value's bytes, or "<status>" when it cannot be read; type (if given) receives its type.
inline std::string bytes_of(Registry& registry, Reg_key key, std::string_view name, std::uint32_t* type = nullptr)
{
    std::uint32_t size = 0;
    int status = registry.query_value(key, name, type, nullptr, size);
    std::string bytes(size, '?');
    if (status == 0)
        status = registry.query_value(key, name, type, bytes.data(), size);
    return status == 0 ? bytes : std::string("<").append(std::to_string(status)).append(">");
}
