// SPDX-License-Identifier: GPL-3.0-or-later
#include "config_paths.h"

#include <cstdlib>
#include <sstream>

#include <pwd.h>
#include <unistd.h>

namespace {

std::string home_folder()
{
    // HOME wins when it is set and not empty; otherwise the password entry of the real user is
    // used. The result is "" when neither is available.
    const char* home = std::getenv("HOME");
    if (home && *home)
        return home;
    const passwd* user = ::getpwuid(::getuid());
    return user && user->pw_dir ? user->pw_dir : "";
}

// An XDG base folder: the variable when it holds an absolute path, else the default below home.
std::string xdg_folder(const char* variable, const char* below_home)
{
    const char* configured = std::getenv(variable);
    // An empty or relative value is ignored, and the default is used instead.
    if (configured && configured[0] == '/')
        return configured;
    // With no home found, the result is just below_home, for example "/.config".
    return home_folder() + below_home;
}

} // namespace

std::string config_home() { return xdg_folder("XDG_CONFIG_HOME", "/.config"); }

std::string state_home() { return xdg_folder("XDG_STATE_HOME", "/.local/state"); }

std::string data_home() { return xdg_folder("XDG_DATA_HOME", "/.local/share"); }

std::vector<std::string> data_dirs()
{
    std::vector<std::string> folders;
    if (const char* configured = std::getenv("XDG_DATA_DIRS")) {
        std::istringstream list(configured);
        // The list is split at ':'. Empty pieces from "::" or a trailing colon fail the absolute
        // check below and are dropped.
        for (std::string folder; std::getline(list, folder, ':');) {
            // Trailing slashes are stripped, but size > 1 keeps "/" itself. For example,
            // "/usr/share//" becomes "/usr/share".
            while (folder.size() > 1 && folder.back() == '/')
                folder.pop_back();
            if (!folder.empty() && folder[0] == '/')
                folders.push_back(folder);
        }
    }
    // This also happens when the variable is set but all its entries were dropped.
    if (folders.empty())
        folders = {"/usr/local/share", "/usr/share"};
    return folders;
}

std::string trace_log_path() { return state_home() + "/quillmend/qm_log.txt"; }

std::string registry_path() { return config_home() + "/quillmend/registry.db"; }
