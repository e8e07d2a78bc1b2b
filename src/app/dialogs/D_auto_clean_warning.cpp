// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_auto_clean_warning.h"

#include "Profile.h"
#include "command_ids.h"
#include "dialog_buttons.h"
#include "dialog_pictures.h"
#include "mnemonics.h"

#include <QApplication>
#include <QCheckBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

namespace {

// The theme's information icon at 48 by 48, or the style's standard one when the theme has none.
QPixmap auto_clean_picture()
{
    const QIcon fallback = QApplication::style()->standardIcon(QStyle::SP_MessageBoxInformation);
    return QIcon::fromTheme("dialog-information", fallback).pixmap(48, 48);
}

// Wrapped paragraph at least 380 pixels wide, so its lines do not break into a narrow column.
QLabel* paragraph(const QString& text)
{
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    label->setMinimumWidth(380);
    return label;
}

} // namespace

D_auto_clean_warning::D_auto_clean_warning(Profile& profile, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Auto Clean is Enabled"));

    auto* dont_show = new QCheckBox(tr("Don't show this message again."));
    dont_show->setObjectName(QString::number(dont_show_box));
    // The box starts unchecked at every showing; the setting is only written here.
    connect(dont_show, &QCheckBox::clicked, this,
            [&profile](bool checked) { profile.set(Program_setting::show_auto_clean_warning, checked ? 0 : 1); });

    auto* ok_button = new QPushButton(tr("OK"));
    ok_button->setObjectName(QString::number(ok_id));
    ok_button->setDefault(true);
    connect(ok_button, &QPushButton::clicked, this, &QDialog::accept);
    auto* help_button = new QPushButton(tr("Help"));
    help_button->setObjectName(QString::number(help_current_task));
    // Help does not become the default on focus, so Enter keeps going to OK.
    help_button->setAutoDefault(false);
    // Only emits help_requested; the dialog stays open.
    connect(help_button, &QPushButton::clicked, this, &D_auto_clean_warning::help_requested);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(10);
    texts->addWidget(paragraph(tr("The Auto Clean setting is currently turned on.  This can be a great time saver, "
                                  "because the cleaning is done in the background, every time you cut or copy text.")));
    texts->addWidget(paragraph(tr("When cutting, copying, and pasting graphics which include text, this can sometimes "
                                  "cause the graphical part to be removed.  Auto Clean should be turned off when you "
                                  "don't want Quillmend to modify text that you cut or copy.")));
    texts->addWidget(paragraph(tr("Auto Clean may be turned on or off from the \"Options\" menu or system tray menu.  "
                                  "For more information, click on the \"Help\" button with the mouse.")));
    texts->addWidget(dont_show);

    // Information picture at the left, the paragraphs and the box beside it, OK and Help at the
    // bottom right.
    lay_out_picture_dialog(*this, picture_label(auto_clean_picture(), information_picture), texts,
                           {ok_button, help_button});
    name_fields_by_labels(*this);
    // Run after all texts exist so every labelled control is covered.
    assign_mnemonics(*this);
}
