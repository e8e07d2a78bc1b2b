// SPDX-License-Identifier: GPL-3.0-or-later
// Preset Commands: saves the working copy as a new user preset or over an
// existing one, or removes a user preset. The built-in presets can be neither
// overwritten nor removed, and no new preset takes a built-in preset's name.
// Every command is carried out at once, in memory and in the store.
#pragma once

#include <QDialog>

#include <string>

class D_preset_combo_box;
class QLineEdit;
class QRadioButton;

class D_preset_comms : public QDialog {
    Q_OBJECT

public:
    explicit D_preset_comms(QWidget* parent = nullptr);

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

    int chosen_command = 0; // 0 none yet, 1 new preset, 2 existing preset, 3 remove
    D_preset_combo_box* overwrite_combo;
    D_preset_combo_box* remove_combo;
    QLineEdit* new_name_field;
    QRadioButton* command_buttons[3] = {}; // 1021, 1023, 1025
    std::string new_name;
};
