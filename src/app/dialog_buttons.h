// SPDX-License-Identifier: GPL-3.0-or-later
// The push buttons the program's dialogs share, each named by its control id.
#pragma once

#include <functional>

class QDialog;
class QHBoxLayout;
class QPushButton;

// A button with its control id; it does not take Enter from other controls.
QPushButton* id_button(const char* text, int id);

struct Dialog_buttons {
    QPushButton* ok;
    QPushButton* cancel;
    QPushButton* help;
};

// OK (id 1, the default button) runs the dialog's accept, Cancel (2) its
// reject, Help (57670) runs help.
Dialog_buttons make_dialog_buttons(QDialog& dialog, std::function<void()> help);
// The three buttons in a row at the right.
QHBoxLayout* button_row(const Dialog_buttons& buttons);
