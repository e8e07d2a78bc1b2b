// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_welcome.h"

#include "Profile.h"
#include "dialog_pictures.h"
#include "mnemonics.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

D_welcome::D_welcome(Profile& profile, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(tr("Welcome!"));
    use_content_background(*this);

    auto* heading = new QLabel(tr("Welcome to Quillmend!"));
    QFont heading_font = heading->font();
    heading_font.setBold(true);
    // The heading is 1.3 times the label's usual size: for example, 9 pt becomes 11.7 pt.
    heading_font.setPointSizeF(heading_font.pointSizeF() * 1.3);
    heading->setFont(heading_font);

    auto* question = new QLabel(tr("Would you like to see an overview on how to get started with this program?"));
    question->setWordWrap(true);
    // Without a minimum width, a word-wrapped label can shrink the dialog into a narrow column of
    // short lines.
    question->setMinimumWidth(280);

    // Checking the box stores 0 and unchecking it stores 1. The lambda holds profile by reference,
    // so profile must outlive the dialog.
    auto* dont_ask = new QCheckBox(tr("Don't ask me again."));
    dont_ask->setObjectName(QString::number(dont_ask_box));
    // The box starts unchecked at every showing; the setting is only written here.
    connect(dont_ask, &QCheckBox::clicked, this,
            [&profile](bool checked) { profile.set(Program_setting::show_welcome_screen, checked ? 0 : 1); });

    auto* yes_button = new QPushButton(tr("Yes"));
    yes_button->setObjectName(QString::number(yes_id));
    // Yes is the default button, so Enter answers Yes.
    yes_button->setDefault(true);
    // done() ends exec() with yes_id as its result. Callers compare that result against Answer,
    // where Escape and the close box give Rejected.
    connect(yes_button, &QPushButton::clicked, this, [this] { done(yes); });
    auto* no_button = new QPushButton(tr("No"));
    no_button->setObjectName(QString::number(no_id));
    connect(no_button, &QPushButton::clicked, this, [this] { done(no); });

    auto* texts = new QVBoxLayout;
    texts->addWidget(heading);
    texts->addSpacing(6);
    texts->addWidget(question);
    texts->addStretch();
    texts->addWidget(dont_ask);

    lay_out_picture_dialog(*this, picture_label(program_picture(), program_icon_picture), texts,
                           {yes_button, no_button});
    name_fields_by_labels(*this);
    assign_mnemonics(*this);
}
