// SPDX-License-Identifier: GPL-3.0-or-later
// Preset Commands: saves the working copy as a new user preset or over an
// existing one, or removes a user preset. The built-in presets can be neither
// overwritten nor removed, and no new preset takes a built-in preset's name.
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
    };

    explicit D_preset_comms(Program_context& context, QWidget* parent = nullptr);

    // OK: carries out the chosen command and closes, or says what is
    // missing and stays open.
    void accept() override;

signals:
    void help_requested();

protected:
    // Focus entering the name field chooses its command.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void choose(int command);
    void save_to_new_preset();
    void save_to_existing_preset();
    void remove_a_preset();
    bool ask(const QString& caption, const QString& question, bool yes_is_default);

    Program_context& context;
    int chosen_command = 0; // 0 none yet, 1 new preset, 2 existing preset, 3 remove
    D_preset_combo_box* overwrite_combo;
    D_preset_combo_box* remove_combo;
    QLineEdit* new_name_field;
    QRadioButton* command_buttons[3] = {}; // new preset, overwrite, remove
    std::string new_name;
};
