// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's cleaning services, owned by the application object:
// the text-cleaning service with its word lists, the clipboard monitor (and
// with it Auto Clean) and the global hot key. The editor view and the main
// window are handed what they use of it.
//
// The program settings a clipboard cleaning needs ("Auto Paste to Editor",
// "Cleaning Sound") are read when they change (read_program_settings), not
// at each cleaning.
#pragma once

#include "Clipboard_monitor.h"
#include "Hot_key.h"
#include "Shell_extension.h"

#include <QObject>

#include <memory>
#include <string>

class Handed_clipboard;
class Profile;
class Program_context;
class Text_cleaner;

class Cleaning_service : public QObject {
    Q_OBJECT

public:
    // text_limit: the most bytes of text the editor holds; a clipboard's
    // text beyond it is left alone.
    Cleaning_service(Program_context& context, Profile& profile, qsizetype text_limit);
    // Stops watching the clipboard, gives the hot key back and saves "AutoClean".
    ~Cleaning_service() override;
    void save_settings();

    // The start-up: reads "AutoClean" and the program settings, loads the
    // word lists from folder (a missing list ends the program), starts
    // watching the clipboard and registers the hot key when "Enable Hotkey" is on.
    void start(const std::string& word_list_folder);
    // Reads again the program settings the clipboard cleanings use.
    void read_program_settings();

    bool auto_clean() const { return auto_clean_on; }
    void set_auto_clean(bool on);

    Text_cleaner& text_cleaner() { return *cleaner; }

    Clipboard_monitor& clipboard_monitor() { return *monitor; }
    // Tests watch a clipboard of their own.
    void set_clipboard(std::unique_ptr<Clipboard> clipboard);

    // The global hot key Ctrl+Alt+C, registered by start when "Enable
    // Hotkey" is on; tests put a key of their own in its place. Each outcome
    // of registering is reported, whenever it comes.
    Hot_key& hot_key() { return *global_key; }
    void set_hot_key(std::unique_ptr<Hot_key> key);

    // The desktop shell's extension (GNOME Shell), which hands over every
    // copy and the hot key while it is there; tests put one of their own in
    // its place. Its copies are cleaned by a monitor of their own, with the
    // same rules, and the program's own monitor leaves other programs'
    // copies to it meanwhile.
    Shell_extension& shell_extension() { return *shell; }
    void set_shell_extension(std::unique_ptr<Shell_extension> extension);
    // What works in this session, the shell's extension counted.
    Clipboard_watching clipboard_watching();
    Hot_key::State hot_key_state() const;

public slots:
    // Clean Clipboard Text.
    void clean_clipboard_text();
    // The hot key, or the desktop's own key binding for quillmend
    // --clean-clipboard: Clean Clipboard Text for a user in another program.
    void clean_clipboard_for_hot_key();

signals:
    // A clipboard cleaning left this cleaned text on the clipboard ("\n"
    // line ends), utf8_bytes in UTF-8, while "Auto Paste to Editor" is on.
    void text_to_paste(const QString& text, qsizetype utf8_bytes);
    // Clean Clipboard Text replaced files or a picture on the clipboard by
    // the cleaned text.
    void files_or_picture_replaced();

private:
    // Connects a monitor's outcomes to the sound, Auto Paste and the notices.
    void follow(Clipboard_monitor& watcher);
    // Clean Clipboard Text for a user in another program, on the clipboard watcher watches.
    void clean_for_hot_key(Clipboard_monitor& watcher);
    // The shell's extension takes other programs' copies while it is there.
    void share_auto_clean();

    Program_context& context;
    Profile& profile;
    std::unique_ptr<Text_cleaner> cleaner;
    std::unique_ptr<Hot_key> global_key;
    std::unique_ptr<Clipboard_monitor> monitor;
    std::unique_ptr<Shell_extension> shell;
    Handed_clipboard* handed = nullptr;
    std::unique_ptr<Clipboard_monitor> shell_monitor;
    bool auto_clean_on = false;
    qsizetype text_limit;
    bool auto_paste = false;
    std::string cleaning_sound;
};
