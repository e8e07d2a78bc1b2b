// SPDX-License-Identifier: GPL-3.0-or-later
// The program's XDG autostart entry: its desktop entry (org.quillmend.Quillmend.desktop) in
// the user's autostart folder, which makes the desktop start the program when
// the user logs in. The entry is always the user's own: the setting belongs
// to the user, and the system's autostart folder is not the user's to write.
#pragma once

#include <string>
#include <vector>

// The applications folders of the system (<data dir>/applications for each
// of data_dirs()), in the order they are searched.
std::vector<std::string> system_application_folders();

// The program's desktop entry: the one in the user's applications folder,
// else the one installed with the program (share/applications beside its
// bin folder), else the first one in the system's; "" when there is none.
std::string find_desktop_entry();

// The autostart entry for program (its full path) made from the bytes of
// the desktop entry, or "" when there is none: the entry as it is when its
// Exec line starts a program that is found (by its path or on PATH), else
// with an Exec line that names program itself; without an entry, a short
// entry of the program's own.
std::string autostart_entry_text(const std::string& desktop_entry, const std::string& program);

// The user's autostart folder, <config home>/autostart, made when it is
// missing; "" when it cannot be made.
std::string make_autostart_folder();

// Reads the file at path into bytes; false when it cannot be read.
bool read_entry_file(const std::string& path, std::string& bytes);

// Writes text into folder as the program's desktop entry, replacing an entry that is
// there. Atomic: the entry is either the old one or the complete new one.
// False when it could not be written.
bool write_autostart_entry(const std::string& text, const std::string& folder);

// Removes the user's autostart entry (also one an older version named
// quillmend.desktop): 0 when it is gone, also when there was none; else the
// errno-style code of the failure.
int remove_autostart_entry();
