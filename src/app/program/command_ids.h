// SPDX-License-Identifier: GPL-3.0-or-later
// The ids of the program's commands, named after their menu and item. A
// command's action carries its id as its object name, and the menus, the
// toolbar, the tray menu and the dialogs' Help buttons reach it by that id.
#pragma once

enum Command_id : int {
    no_command = 0, // a separator in a menu or the toolbar

    file_new = 57600,
    file_open = 57601,
    file_save = 57603,
    file_save_as = 57604,
    file_print = 57607,
    file_exit = 57665,

    edit_undo = 57643,
    edit_redo = 57644,
    edit_cut = 57635,
    edit_copy = 57634,
    edit_paste = 57637,
    edit_select_all = 32773,
    edit_clean_selected = 32772,
    edit_clean_everything = 32774,
    edit_clean_clipboard_text = 32801,
    edit_find = 57636,
    edit_replace = 57641,
    // Repeat the last search down (F3) and up (Shift+F3).
    edit_find_next = 57640,
    edit_find_previous = 32811,

    view_toolbar = 59392,
    view_status_bar = 59393,
    view_font_size_8 = 32779,
    view_font_size_10 = 10,
    view_font_size_12 = 32780,
    view_font_size_14 = 32781,
    view_font_size_18 = 32782,
    view_font_size_24 = 32783,
    view_font_size_other = 32784,

    options_auto_clean = 32775,
    options_cleaning = 32777,
    options_program = 32799,

    help_getting_started = 32786,
    help_topics = 57667,
    help_context_sensitive = 57669,
    help_on_the_web = 32810,
    help_about = 57664,
    // F1 and the dialogs' Help buttons: help for the current task.
    help_current_task = 57670,

    tray_open_restore_editor = 32798,
    // The tray menu's presets: this id plus the preset's place in the store's list.
    tray_first_preset = 34000,
};
