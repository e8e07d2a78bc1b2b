// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's state, owned by the application object: the preset
// store with the current settings and their preset's name, the flags that
// the program's modal dialogs raise, the sound player, the notifier and the tray icon. Windows, dialogs and pages get
// it through their constructors.
#pragma once

#include "Preset_name.h"

#include <QPointer>
#include <QSystemTrayIcon>

#include <memory>
#include <string>
#include <string_view>

class Cleaning_prefs;
class Notifier;
class Sound_player;

class Program_context {
public:
    Program_context();
    explicit Program_context(std::unique_ptr<Cleaning_prefs> prefs);
    ~Program_context();
    Program_context(const Program_context&) = delete;
    Program_context& operator=(const Program_context&) = delete;

    // Makes the preset name current: its settings become the current settings
    // and are stored at once. "(no preset)" only renames.
    void select_preset(std::string_view name);
    // Plays the cleaning sound of that name ("Cleaning Sound"); "(none)" and
    // any text that names no sound play nothing.
    void play_cleaning_sound(std::string_view name);
    // Shows a notice that waits for no answer: a desktop notification, else
    // a balloon of the tray icon.
    void notify(const QString& title, const QString& text);

    std::unique_ptr<Cleaning_prefs> g_prefs;
    // The preset the current settings came from, or "(no preset)" after hand edits.
    Preset_name g_current_preset_name;
    // The same for the working copy while the Cleaning Options dialog is open.
    std::string g_temp_preset_name;
    // How many of the program's own modal dialogs are open (Auto_clean_paused):
    // no Auto Clean while one is.
    int auto_clean_pauses = 0;
    bool auto_clean_paused() const { return auto_clean_pauses > 0; }
    // 1 while an options dialog is open: the tray icon then refuses its menu.
    int g_options_open = 0;
    // The folder of the executable, without a trailing separator.
    std::string g_program_folder;
    // Made at the first sound (the desktop's sound theme); tests put a recorder here.
    std::unique_ptr<Sound_player> sound_player;
    // Made at the first notice; tests put a recorder here.
    std::unique_ptr<Notifier> notifier;
    // The tray icon once it was first added (tray_functions.h), else none;
    // the main frame, its parent, deletes it.
    QPointer<QSystemTrayIcon> tray_icon;
};
