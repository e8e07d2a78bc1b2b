// SPDX-License-Identifier: GPL-3.0-or-later
// Key paths of a Registry as the stores take them apart: components separated
// by a backslash, names folded to compare without regard to ASCII case; and
// a name given back as enum_key gives it.
#pragma once

#include "Registry.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Splits a key path at its backslashes; an empty component or a NUL is refused (EINVAL).
inline int split_key_path(std::string_view path, std::vector<std::string_view>& parts)
{
    parts.clear();
    if (path.empty())
        return 0;
    for (;;) {
        const std::size_t end = path.find('\\');
        const std::string_view part = path.substr(0, end);
        if (part.empty() || part.find('\0') != std::string_view::npos)
            return EINVAL;
        parts.push_back(part);
        if (end == std::string_view::npos)
            return 0;
        path.remove_prefix(end + 1);
    }
}

inline std::string join_key_path(const std::string& parent, std::string_view child)
{
    return parent.empty() ? std::string(child) : parent + '\\' + std::string(child);
}

// The name with its ASCII letters in lower case, as names compare.
inline std::string fold_ascii_case(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Whether two names are the same as key, value and preset names compare:
// the ASCII letters without case.
inline bool same_name(std::string_view a, std::string_view b)
{
    auto fold = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [&](char x, char y) { return fold(x) == fold(y); });
}

// Copies a subkey's name with its NUL into name, a buffer of name_size bytes,
// and sets name_size to its length; reg_more_data when it does not fit.
inline int give_key_name(const std::string& subkey, char* name, std::uint32_t& name_size)
{
    if (subkey.size() >= name_size)
        return reg_more_data;
    std::memcpy(name, subkey.c_str(), subkey.size() + 1);
    name_size = static_cast<std::uint32_t>(subkey.size());
    return 0;
}
