// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own settings: the values of the "Settings" section of the
// program's key, each with its key, its type (a number or a text) and the
// fall-back that a missing value, or one of another type, reads as. Code
// reads and writes them through Profile::get and Profile::set; their keys
// are written only here.
#pragma once

#include "setting_keys.h"

#include <cstdint>
#include <limits>
#include <string_view>

inline constexpr std::string_view program_settings_section = "Settings";

struct Program_number {
    std::string_view key;
    std::int32_t fallback;
};

struct Program_text {
    std::string_view key;
    std::string_view fallback;
};

// Start-up writes the first seven when they are missing
// (Profile::write_first_run_settings), so their fall-backs matter only when
// the store is changed by hand while the program runs.
struct Program_setting {
    static constexpr Program_number unsaved_doc_warning{"Unsaved Doc Warning", 1};
    static constexpr Program_number enable_hot_key{"Enable Hotkey", 1};
    static constexpr Program_number run_at_startup{"Run at Startup", 0};
    static constexpr Program_number sys_tray_icon{"Sys Tray Icon", 0};
    static constexpr Program_number hide_editor{"Hide Editor", 0};
    static constexpr Program_number auto_paste_to_editor{"Auto Paste to Editor", 0};
    static constexpr Program_text cleaning_sound{"Cleaning Sound", "(none)"};
    static constexpr Program_text current_preset{"Current Preset", builtin_preset_names.front()};
    static constexpr Program_number show_welcome_screen{"Show Welcome Screen", 1};
    static constexpr Program_number show_auto_clean_warning{"Show Auto Clean Warning", 1};
    // 0 is off; 1, any other value and none at all are on.
    static constexpr Program_number auto_clean{"AutoClean", std::numeric_limits<std::int32_t>::max()};
    // In points; anything outside 1 to 500 means 10.
    static constexpr Program_number font_size{"Font Size", std::numeric_limits<std::int32_t>::max()};
    static constexpr Program_number show_toolbar{"Show Toolbar", 1};
    static constexpr Program_number show_status_bar{"Show Status Bar", 1};
    static constexpr Program_number window_x{"Window X", 0};
    static constexpr Program_number window_y{"Window Y", 0};
    static constexpr Program_number window_width{"Window Width", 640};
    static constexpr Program_number window_height{"Window Height", 420};
    static constexpr Program_number window_maximized{"Window Maximized", 0};
    static constexpr Program_number tray_warning_shown{"Tray Warning Shown", 0};

    // The same values with another fall-back, each read so in one place on
    // purpose. Program Options fills its boxes with off for a missing value,
    // as it always has, where the close check asks and the hot key is
    // registered; the main window, when it is made, puts its icon in the tray
    // unless the value says no, where minimising and Program Options take a
    // missing value as no icon.
    static constexpr Program_number unsaved_doc_warning_in_options{unsaved_doc_warning.key, 0};
    static constexpr Program_number enable_hot_key_in_options{enable_hot_key.key, 0};
    static constexpr Program_number sys_tray_icon_at_start{sys_tray_icon.key, 1};
};
