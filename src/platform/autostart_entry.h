// The program's XDG autostart entry: a copy of its desktop entry
// (quillmend.desktop) in the user's autostart folder, which makes the desktop
// start the program when the user logs in. The entry is always the user's
// own: the setting belongs to the user, and the system's autostart folder is
// not the user's to write.
#pragma once

#include <string>
#include <vector>

// The applications folders of the system (<data dir>/applications for each
// of data_dirs()), in the order they are searched.
std::vector<std::string> system_application_folders();

// The program's desktop entry: the one in the user's applications folder,
// else the first one in the system's; "" when there is none.
std::string find_desktop_entry();

// The user's autostart folder, <config home>/autostart, made when it is
// missing; "" when it cannot be made.
std::string make_autostart_folder();

// Copies the desktop entry source into folder as quillmend.desktop, replacing
// an entry that is there. Atomic: the entry is either the old one or a
// complete copy. False when it could not be copied.
bool copy_autostart_entry(const std::string& source, const std::string& folder);

// Removes the user's autostart entry: 0 when it is gone, also when there was
// none; else the errno-style code of the failure.
int remove_autostart_entry();
