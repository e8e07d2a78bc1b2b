// SPDX-License-Identifier: GPL-3.0-or-later
// The push buttons the program's dialogs share, each named by its control id.
#pragma once

#include <functional>

// The ids of the buttons that end a dialog with an answer, the same in every dialog.
enum Button_id : int { ok_id = 1, cancel_id = 2, yes_id = 6, no_id = 7 };

class QDialog;
class QHBoxLayout;
class QPushButton;
class QString;

// A button with its control id; it does not take Enter from other controls.
QPushButton* id_button(const QString& text, int id);

struct Dialog_buttons {
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* help;
};

// OK (the default button) runs the dialog's accept, Cancel its reject, Help
// (help_current_task) and F1 run help.
Dialog_buttons make_dialog_buttons(QDialog& dialog, std::function<void()> help);
// The three buttons in a row at the right.
QHBoxLayout* button_row(const Dialog_buttons& buttons);
