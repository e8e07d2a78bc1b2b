// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_about.h"

#include "dialog_buttons.h"
#include "dialog_pictures.h"
#include "mnemonics.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The program's name drawn large, as its logo.
QLabel* logo()
{
    // The logo text is not translated.
    auto* label = new QLabel("Quillmend");
    label->setObjectName(QString::number(D_about::logo_label));
    QFont font = label->font();
    font.setBold(true);
    // 2.2 times the label's default point size.
    font.setPointSizeF(font.pointSizeF() * 2.2);
    label->setFont(font);
    // Dark blue on a light background, light blue on a dark one.
    QPalette palette = label->palette();
    const QColor blue(30, 70, 140);
    // A Base colour with lightness under 128 counts as a dark theme and gets the blue made lighter
    // by factor 250.
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Base).lightness() < 128 ? blue.lighter(250) : blue);
    label->setPalette(palette);
    return label;
}

} // namespace

D_about::D_about(QWidget* parent) : QDialog(parent)
{
    // Set first, so the picture, logo and version labels added below show on the content
    // background.
    use_content_background(*this);

    auto* name_and_version = new QVBoxLayout;
    name_and_version->addStretch();
    name_and_version->addWidget(logo());
    name_and_version->addWidget(new QLabel(tr("Version %1").arg(QStringLiteral(QUILLMEND_VERSION))));
    name_and_version->addStretch();

    auto* body = new QHBoxLayout;
    body->addWidget(picture_label(program_picture(), program_icon_picture));
    body->addSpacing(16);
    // Stretch 1 gives any extra width to the name column, not the picture.
    body->addLayout(name_and_version, 1);

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* ok_button = new QPushButton(tr("OK"));
    ok_button->setObjectName(QString::number(ok_id));
    ok_button->setDefault(true);
    connect(ok_button, &QPushButton::clicked, this, &QDialog::accept);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ok_button);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(body);
    layout->addWidget(line);
    layout->addLayout(buttons);
    // Not resizable: the dialog keeps the size its contents need.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    name_fields_by_labels(*this);
    assign_mnemonics(*this);
}

// Sets the caption at each run, then shows modally and returns exec's result code.
int D_about::run(const QString& title)
{
    setWindowTitle(title);
    return exec();
}
