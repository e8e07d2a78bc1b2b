// SPDX-License-Identifier: GPL-3.0-or-later
// Custom Font Size: asks for the editor's font size in points, 1 to 500.
#pragma once

#include <QDialog>

class QLineEdit;

class D_font_size : public QDialog {
    Q_OBJECT
public:
    enum Control_id : int { font_size_field = 1001 };

    explicit D_font_size(QWidget* parent = nullptr);

    // Shows size in the field and runs the dialog modally. On OK the accepted
    // size is written back into size; Cancel leaves it as it was. Returns
    // QDialog::Accepted or QDialog::Rejected.
    int run(int& size);

    // OK: takes the size only when it is an integer from 1 to 500; otherwise
    // reports why, puts the focus back into the field and stays open.
    void accept() override;

signals:
    // The Help button: the caller shows this dialog's help topic.
    void help_requested();

private:
    QLineEdit* size_field;
    int edited_size = 0;
};
