// SPDX-License-Identifier: GPL-3.0-or-later
// Explains what Auto Clean does to text that is cut or copied, each time it
// is on at start-up or is turned on, until the user declines it for good.
#pragma once

#include <QDialog>

class Profile;

class D_auto_clean_warning : public QDialog {
    Q_OBJECT
public:
    enum Control_id : int { dont_show_box = 1077 };

    // "Don't show this message again." writes "Show Auto Clean Warning" into
    // profile the moment it is clicked.
    explicit D_auto_clean_warning(Profile& profile, QWidget* parent = nullptr);

signals:
    // The Help button: the caller shows this dialog's help topic.
    void help_requested();
};
