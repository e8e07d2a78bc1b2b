#include "config_paths.h"

#include <cstdlib>

#include <pwd.h>
#include <unistd.h>

namespace {

std::string home_folder()
{
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

} // namespace

std::string config_home()
{
    const char* configured = std::getenv("XDG_CONFIG_HOME");
    if (configured && configured[0] == '/')
        return configured;
    return home_folder() + "/.config";
}

std::string registry_path()
{
    return config_home() + "/quillmend/registry.db";
}
