// SPDX-License-Identifier: GPL-3.0-or-later
// Program-wide state shared by every part of the program, and the one way a
// preset is made the current settings.
#pragma once

#include <string>
#include <string_view>

class Cleaning_prefs;
class CMainFrame;
class CQuillmenderEditView;
class D_preset_combo_box;

extern Cleaning_prefs* g_prefs;
// The preset the current settings came from, or "(no preset)" after hand edits.
extern std::string g_current_preset_name;
// The same for the working copy while the Cleaning Options dialog is open.
extern std::string g_temp_preset_name;
// 0 while one of the program's own modal dialogs is open: no Auto Clean then.
extern int g_auto_clean_allowed;
// 1 while an options dialog is open: the tray icon then refuses its menu.
extern int g_options_open;
// The folder of the executable, without a trailing separator.
extern std::string g_program_folder;

// The desktop program's main frame, editor view and toolbar preset selector,
// defined and set by the desktop program when it creates them.
extern CMainFrame* g_main_frame;
extern CQuillmenderEditView* g_edit_view;
extern D_preset_combo_box* g_preset_combo;

// Holds Auto Clean off for as long as it lives: around the program's own
// modal dialogs.
class Auto_clean_paused {
public:
    Auto_clean_paused() { g_auto_clean_allowed = 0; }
    ~Auto_clean_paused() { g_auto_clean_allowed = 1; }
    Auto_clean_paused(const Auto_clean_paused&) = delete;
    Auto_clean_paused& operator=(const Auto_clean_paused&) = delete;
};

// Makes the preset name current: its settings become the current settings and
// are stored at once. "(no preset)" only renames.
void select_preset(std::string_view name);
