// SPDX-License-Identifier: GPL-3.0-or-later
// Preset Commands: saves the working copy as a new user preset or over an
// existing one, removes a user preset or renames one. The built-in presets
// can be neither overwritten nor removed, and no user preset takes a name the
// store cannot keep (a built-in preset's name in any letter case among them).
// Every command is carried out at once, in memory and in the store.
#pragma once

#include <QDialog>

#include <string>

class D_preset_combo_box;
class Program_context;
class QLineEdit;
class QRadioButton;

class D_preset_comms : public QDialog {
    Q_OBJECT

public:
    enum Control_id : int {
        remove_preset_choice = 1019,
        new_preset_button = 1021,
        new_preset_name_field = 1022,
        overwrite_button = 1023,
        overwrite_preset_choice = 1024,
        remove_button = 1025,
        rename_button = 1026,
        rename_preset_choice = 1027,
        rename_to_field = 1028,
    };

    explicit D_preset_comms(Program_context& context, QWidget* parent = nullptr);

    // OK: carries out the chosen command and closes, or says what is
    // missing and stays open.
    void accept() override;

signals:
    void help_requested();

protected:
    // Focus entering a name field chooses its command.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int command);
    void save_to_new_preset();
    void save_to_existing_preset();
    void remove_a_preset();
    void rename_a_preset();
    // False, with the reason shown, when the store cannot keep a preset named name.
    static bool name_is_usable(const std::string& name);
    bool ask(const QString& caption, const QString& question, bool yes_is_default);

    Program_context& context;
    int chosen_command = 0; // 0 none yet, 1 new preset, 2 existing preset, 3 remove, 4 rename
    D_preset_combo_box* overwrite_combo;
    D_preset_combo_box* remove_combo;
    D_preset_combo_box* rename_combo;
    QLineEdit* new_name_field;
    QLineEdit* rename_field;
    QRadioButton* command_buttons[4] = {}; // new preset, overwrite, remove, rename
    std::string new_name;
    std::string rename_name;
};
