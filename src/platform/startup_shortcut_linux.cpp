// SPDX-License-Identifier: GPL-3.0-or-later
// Start at login on Linux: an entry in the user's XDG autostart folder.
#include "startup_shortcut.h"

#include "autostart_entry.h"
#include "diagnostics.h"
#include "os_files.h"

void create_startup_shortcut()
{
    trace_location(QM_HERE);
    // Without a desktop entry of the program's, the entry is one of its own.
    const std::string source = find_desktop_entry();
    std::string desktop_entry;
    const std::string folder = make_autostart_folder();
    if (folder.empty()) {
        trace_location(QM_HERE);
        report_warning(QM_TEXT("D_Program_Opts", "Unable to get startup folderlocation."));
        return;
    }
    if ((!source.empty() && !read_entry_file(source, desktop_entry)) ||
        !write_autostart_entry(autostart_entry_text(desktop_entry, program_file()), folder)) {
        report_warning(QM_TEXT("D_Program_Opts", "Unable to create the shortcut in the startup folder."));
        return;
    }
    trace_location(QM_HERE);
}

void delete_startup_shortcut()
{
    trace_location(QM_HERE);
    if (const int code = remove_autostart_entry())
        report_warning_code(QM_TEXT("D_Program_Opts", "Unable to delete the shortcut in the startup folder."), code);
    trace_location(QM_HERE);
}
