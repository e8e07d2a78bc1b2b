// SPDX-License-Identifier: GPL-3.0-or-later
// About: the program's picture, name and version.
#pragma once

#include <QDialog>

class QString;

class D_about : public QDialog {
    Q_OBJECT
public:
    enum Control_id : int { logo_label = 139 };

    explicit D_about(QWidget* parent = nullptr);

    // Runs the dialog modally with title as its caption.
    int run(const QString& title);
};
