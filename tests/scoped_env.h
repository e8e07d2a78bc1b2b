// SPDX-License-Identifier: GPL-3.0-or-later
// Sets an environment variable for the life of the object, then puts back the old value.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

class Scoped_env {
public:
    Scoped_env(const char* name, const std::string& value) : name(name)
    {
        if (const char* old_value = std::getenv(name))
            old = old_value;
        ::setenv(name, value.c_str(), 1);
    }
    ~Scoped_env()
    {
        if (old)
            ::setenv(name, old->c_str(), 1);
        else
            ::unsetenv(name);
    }
    Scoped_env(const Scoped_env&) = delete;
    Scoped_env& operator=(const Scoped_env&) = delete;

private:
    const char* name;
    std::optional<std::string> old;
};
