// SPDX-License-Identifier: GPL-3.0-or-later
// The values of Program Options as the user chose them.
#pragma once

#include <string>

struct Program_options {
    int unsaved_warning = 0;
    int enable_hot_key = 0;
    int run_at_startup = 0;
    int tray_icon = 0;
    int hide_editor = 0;
    int auto_paste = 0;
    std::string cleaning_sound;
};
