// SPDX-License-Identifier: GPL-3.0-or-later
// Program Options: the program's own behaviour, as opposed to the cleaning
// settings. The dialog shows the stored values and what works in this session;
// OK hands the chosen values on (options_chosen), which the program stores and
// applies (apply_program_options) before the dialog closes.
#pragma once

#include "Clipboard.h"
#include "Hot_key.h"
#include "Shell_extension.h"
#include "Program_options.h"

#include <QDialog>

class Dialog_data;
class Profile;
class Program_context;
class QComboBox;

class D_Program_Opts : public QDialog {
    Q_OBJECT
public:
    enum Control_id : int {
        unsaved_warning_box = 1078,
        enable_hot_key_box = 1079,
        run_at_startup_box = 1080,
        tray_icon_box = 1081,
        hide_editor_box = 1082,
        auto_paste_box = 1083,
        cleaning_sound_choice = 1084,
        play_sound_button = 1085,
    };

    // Reads the settings (a missing flag is off, a missing sound "(none)")
    // and shows them.
    // clipboard_watching and hot_key_state: what works in this session;
    // shell_extension: whether to say how to turn on the shell's extension;
    // Play plays through the context's sound player.
    D_Program_Opts(Program_context& context, Profile& profile, Clipboard_watching clipboard_watching,
                   Hot_key::State hot_key_state, Shell_extension::State shell_extension, QWidget* parent = nullptr);

    // OK: hands the chosen values on, then closes.
    void accept() override;

signals:
    void options_chosen(const Program_options& options);

private:
    void exchange(Dialog_data& data);
    void OnPlay();

    Program_context& context;
    QComboBox* sound_list;
    Program_options chosen;
};
