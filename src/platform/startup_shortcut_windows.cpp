// SPDX-License-Identifier: GPL-3.0-or-later
// Start at login on Windows: "Quillmend.lnk" in a Startup folder. The
// installer puts the program's shortcut in a "Quillmend" folder of the
// Programs menu; that shortcut is copied into the Startup folder of the same
// scope (the user's, or all users' when the menu folder is only there). A
// program run from an unpacked folder has no menu folder: a shortcut to it is
// made in the user's Startup folder.
#include "startup_shortcut.h"

#include "diagnostics.h"
#include "os_files.h"
#include "windows_error_text.h"
#include "wide_text.h"

#include <shlobj.h>
#include <windows.h>

#include <optional>
#include <string>

namespace {

const wchar_t menu_folder_name[] = L"\\Quillmend";
const wchar_t shortcut_name[] = L"\\Quillmend.lnk";

std::optional<std::wstring> known_folder(REFKNOWNFOLDERID id)
{
    wchar_t* path = nullptr;
    std::optional<std::wstring> folder;
    if (SHGetKnownFolderPath(id, 0, nullptr, &path) == S_OK)
        folder = path;
    CoTaskMemFree(path);
    return folder;
}

bool folder_exists(const std::wstring& path)
{
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// Where the shortcut comes from (empty: made here) and where it goes; false
// when the Startup folder cannot be found.
bool shortcut_folders(std::wstring& source, std::wstring& target)
{
    source.clear();
    const KNOWNFOLDERID* startup = &FOLDERID_Startup;
    if (const auto menu = known_folder(FOLDERID_Programs); menu && folder_exists(*menu + menu_folder_name)) {
        source = *menu + menu_folder_name;
    } else if (const auto common = known_folder(FOLDERID_CommonPrograms);
               common && folder_exists(*common + menu_folder_name)) {
        trace_location(QM_HERE);
        source = *common + menu_folder_name;
        startup = &FOLDERID_CommonStartup;
    }
    const std::optional<std::wstring> folder = known_folder(*startup);
    if (!folder)
        return false;
    target = *folder;
    return true;
}

// A shortcut to this program, started in its own folder.
bool make_shortcut(const std::wstring& path)
{
    const std::wstring program = wide_from_utf8(program_file());
    IShellLinkW* link = nullptr;
    if (program.empty() || FAILED(CoCreateInstance(CLSID_ShellLink, nullptr, CLSCTX_INPROC_SERVER, IID_IShellLinkW,
                                                   reinterpret_cast<void**>(&link))))
        return false;
    IPersistFile* file = nullptr;
    const std::wstring folder = program.substr(0, program.find_last_of(L'\\'));
    const bool made = SUCCEEDED(link->SetPath(program.c_str())) &&
                      SUCCEEDED(link->SetWorkingDirectory(folder.c_str())) &&
                      SUCCEEDED(link->QueryInterface(IID_IPersistFile, reinterpret_cast<void**>(&file))) &&
                      SUCCEEDED(file->Save(path.c_str(), TRUE));
    if (file)
        file->Release();
    link->Release();
    return made;
}

} // namespace

void create_startup_shortcut()
{
    trace_location(QM_HERE);
    std::wstring source;
    std::wstring target;
    if (!shortcut_folders(source, target)) {
        trace_location(QM_HERE);
        report_warning(QM_TEXT("D_Program_Opts", "Unable to get startup folderlocation."));
        return;
    }
    const bool made = source.empty()
                          ? make_shortcut(target + shortcut_name)
                          : CopyFileW((source + shortcut_name).c_str(), (target + shortcut_name).c_str(), FALSE) != 0;
    if (!made) {
        report_warning(QM_TEXT("D_Program_Opts", "Unable to create the shortcut in the startup folder."));
        return;
    }
    trace_location(QM_HERE);
}

void delete_startup_shortcut()
{
    trace_location(QM_HERE);
    std::wstring source;
    std::wstring target;
    if (!shortcut_folders(source, target)) {
        report_warning(QM_TEXT("D_Program_Opts", "Unable to get startup folderlocation."));
        return;
    }
    // Already gone is as good as deleted.
    const DWORD error = DeleteFileW((target + shortcut_name).c_str()) ? ERROR_SUCCESS : GetLastError();
    if (error != ERROR_SUCCESS && error != ERROR_FILE_NOT_FOUND)
        report_warning(QM_TEXT("D_Program_Opts", "Unable to delete the shortcut in the startup folder.") + "  " +
                       windows_error_text(error).toStdString());
    trace_location(QM_HERE);
}
