// SPDX-License-Identifier: GPL-3.0-or-later
// Sets an environment variable for the life of the object, then puts back the old value.
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

// Sets name to value, or removes it when value is null.
inline void set_env(const char* name, const char* value)
{
#ifdef _WIN32
    ::_putenv_s(name, value ? value : ""); // an empty value removes it
#else
    if (value)
        ::setenv(name, value, 1);
    else
        ::unsetenv(name);
#endif
}

class Scoped_env {
public:
    Scoped_env(const char* name, const std::string& value) : name(name)
    {
        if (const char* old_value = std::getenv(name))
            old = old_value;
        set_env(name, value.c_str());
    }
    ~Scoped_env() { set_env(name, old ? old->c_str() : nullptr); }
    Scoped_env(const Scoped_env&) = delete;
    Scoped_env& operator=(const Scoped_env&) = delete;

private:
    const char* name;
    std::optional<std::string> old;
};
