// SPDX-License-Identifier: GPL-3.0-or-later
// Where the program keeps its files on Windows: the trace log in the user's
// local application data (%LOCALAPPDATA%\Quillmend), which is not copied
// between computers with a roaming profile; the settings in the registry.
#include "config_paths.h"

#include "program_paths.h"
#include "setting_keys.h"
#include "wide_text.h"

#include <shlobj.h>
#include <windows.h>

std::string trace_log_path()
{
    wchar_t* folder = nullptr;
    std::string path;
    if (SHGetKnownFolderPath(FOLDERID_LocalAppData, KF_FLAG_CREATE, nullptr, &folder) == S_OK)
        path = utf8_from_wide(folder);
    CoTaskMemFree(folder);
    // Without the folder (a damaged profile), beside the program, as it was before.
    return (path.empty() ? program_folder() : path) + "\\Quillmend\\qm_log.txt";
}

std::string registry_path() { return "HKEY_CURRENT_USER\\" + program_key_path(registry_company_key); }
