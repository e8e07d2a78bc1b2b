// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_buttons.h"

#include "command_ids.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>
#include <QShortcut>

// The decimal object name is what find_control matches; with autoDefault off, Enter in another
// control goes to the dialog's default button rather than to a focused push button.
QPushButton* id_button(const QString& text, int id)
{
    auto* button = new QPushButton(text);
    button->setObjectName(QString::number(id));
    button->setAutoDefault(false);
    return button;
}

Dialog_buttons make_dialog_buttons(QDialog& dialog, std::function<void()> help)
{
    // Help carries help_current_task, the id of the main window's F1 command, not a button id of
    // its own.
    const Dialog_buttons buttons{id_button(QCoreApplication::translate("dialog_buttons", "OK"), ok_id),
                                 id_button(QCoreApplication::translate("dialog_buttons", "Cancel"), cancel_id),
                                 id_button(QCoreApplication::translate("dialog_buttons", "Help"), help_current_task)};
    buttons.ok->setDefault(true);
    QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    QObject::connect(buttons.help, &QPushButton::clicked, &dialog, std::move(help));
    // F1 as in the main window: the help on what is in front, this dialog.
    QObject::connect(new QShortcut(QKeySequence::HelpContents, &dialog), &QShortcut::activated, buttons.help,
                     &QPushButton::click);
    return buttons;
}

QHBoxLayout* button_row(const Dialog_buttons& buttons)
{
    auto* row = new QHBoxLayout;
    // The stretch takes the free width and pushes OK, Cancel and Help, in that order, to the right
    // edge.
    row->addStretch();
    row->addWidget(buttons.ok);
    row->addWidget(buttons.cancel);
    row->addWidget(buttons.help);
    return row;
}
