// SPDX-License-Identifier: GPL-3.0-or-later
// Offered at every start until the user declines it for good: asks whether
// to show the overview of how to get started.
#pragma once

#include "dialog_buttons.h"

#include <QDialog>

class Profile;

class D_welcome : public QDialog {
    Q_OBJECT
public:
    enum Control_id : int { dont_ask_box = 1074 };

    // What exec() returns: the button pressed, or cancelled for Escape and the close box.
    enum Answer { cancelled = QDialog::Rejected, yes = yes_id, no = no_id };

    // "Don't ask me again." writes "Show Welcome Screen" into profile the
    // moment it is clicked.
    explicit D_welcome(Profile& profile, QWidget* parent = nullptr);
};
