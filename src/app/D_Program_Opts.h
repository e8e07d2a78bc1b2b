// SPDX-License-Identifier: GPL-3.0-or-later
// Program Options: the program's own behaviour, as opposed to the cleaning
// settings. OK stores the seven settings and applies at once what needs more
// than the stored value: the hot key, the start-up entry and the tray icon.
#pragma once

#include <QDialog>

#include <string>

class CMainFrame;
class CQuillmenderEditView;
class Dialog_data;
class Profile;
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
    // view holds the clipboard monitor and the hot key, frame the tray icon.
    D_Program_Opts(Profile& profile, CQuillmenderEditView& view, CMainFrame& frame, QWidget* parent = nullptr);

    // OK: stores the settings and applies the changes, then closes.
    void accept() override;

private:
    void exchange(Dialog_data& data);
    // The changes of the hot key, the start-up entry and the tray icon since
    // the stored values, which the settings replace.
    void apply();
    void OnPlay();
    void create_startup_shortcut();
    void delete_startup_shortcut();

    Profile& profile;
    CQuillmenderEditView& view;
    CMainFrame& frame;
    QComboBox* sound_list;

    int auto_paste = 0;
    int hide_editor = 0;
    int enable_hot_key = 0;
    int run_at_startup = 0;
    std::string cleaning_sound;
    int tray_icon = 0;
    int unsaved_warning = 0;
};
