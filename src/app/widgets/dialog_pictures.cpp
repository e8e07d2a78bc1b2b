// SPDX-License-Identifier: GPL-3.0-or-later
#include "dialog_pictures.h"

#include "diagnostics.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPalette>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int picture_size = 64;

// Drawn when the desktop's icon theme has no text-editor icon.
QPixmap drawn_program_picture()
{
    QPixmap pixmap(picture_size, picture_size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);

    // The sheet with a folded corner.
    QPainterPath sheet;
    sheet.moveTo(12, 4);
    sheet.lineTo(42, 4);
    sheet.lineTo(54, 16);
    sheet.lineTo(54, 60);
    sheet.lineTo(12, 60);
    sheet.closeSubpath();
    painter.setPen(QPen(QColor(70, 90, 120), 1.5));
    painter.setBrush(QColor(250, 250, 252));
    painter.drawPath(sheet);
    painter.setBrush(QColor(215, 222, 235));
    painter.drawPolygon(QPolygonF({QPointF(42, 4), QPointF(42, 16), QPointF(54, 16)}));

    // Ragged lines above, even lines below: what a cleaning does.
    painter.setPen(QPen(QColor(150, 150, 150), 2.5, Qt::SolidLine, Qt::RoundCap));
    const int ragged_ends[] = {36, 46, 28};
    for (int i = 0; i < 3; ++i)
        painter.drawLine(18, 14 + 7 * i, ragged_ends[i], 14 + 7 * i);
    painter.setPen(QPen(QColor(40, 110, 200), 2.5, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 3; ++i)
        painter.drawLine(18, 38 + 7 * i, 48, 38 + 7 * i);
    return pixmap;
}

// One line of text on a small sheet, in character cells: where it starts,
// how long it is, and whether a list marker stands in the cell before it.
struct Sheet_line {
    int indent;
    int length;
    bool marker;
};

// A sheet in the colours of a text area of palette (a light sheet in a
// light theme, a dark one in a dark theme), its lines in a paler text colour.
QPixmap text_sheet(std::initializer_list<Sheet_line> lines, const QPalette& palette)
{
    constexpr int cell = 3;
    constexpr int line_height = 6;
    const QSize size(23 * cell + 8, static_cast<int>(lines.size()) * line_height + 9);
    QColor line_colour = palette.color(QPalette::Text);
    line_colour.setAlphaF(0.55F);
    QPixmap pixmap(size);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setPen(QPen(palette.color(QPalette::Mid), 1));
    painter.setBrush(palette.color(QPalette::Base));
    painter.drawRect(QRect(QPoint(0, 0), size - QSize(1, 1)));
    int y = 6;
    for (const Sheet_line& line : lines) {
        const int x = 4 + line.indent * cell;
        painter.setPen(Qt::NoPen);
        if (line.marker) {
            painter.setBrush(palette.color(QPalette::Highlight));
            painter.drawEllipse(QPoint(x - 2 * cell + 1, y + 1), 2, 2);
        }
        painter.setBrush(line_colour);
        painter.drawRect(x, y, line.length * cell, 2);
        y += line_height;
    }
    return pixmap;
}

} // namespace

QPixmap option_picture(Picture_id id, const QPalette& palette)
{
    switch (id) {
    case before_joining_picture:
        return text_sheet({{0, 15, false}, {0, 9, false}, {0, 17, false}, {0, 6, false}, {0, 14, false}, {0, 8, false}},
                          palette);
    case after_joining_picture:
        return text_sheet({{0, 22, false}, {0, 22, false}, {0, 22, false}, {0, 13, false}}, palette);
    case before_indenting_picture:
        return text_sheet(
            {{0, 22, false}, {0, 22, false}, {0, 10, false}, {0, 0, false}, {0, 22, false}, {0, 14, false}}, palette);
    case after_indenting_picture:
        return text_sheet(
            {{5, 17, false}, {0, 22, false}, {0, 10, false}, {0, 0, false}, {5, 17, false}, {0, 14, false}}, palette);
    case list_as_paragraphs_picture:
        return text_sheet({{2, 20, true}, {0, 22, false}, {0, 9, false}, {2, 20, true}, {0, 12, false}}, palette);
    case list_indented_picture:
        return text_sheet({{5, 14, true}, {5, 14, false}, {5, 7, false}, {5, 14, true}, {5, 10, false}}, palette);
    default:
        internal_error(QM_HERE);
    }
}

QPixmap program_picture()
{
    const QIcon themed = QIcon::fromTheme("accessories-text-editor");
    return themed.isNull() ? drawn_program_picture() : themed.pixmap(picture_size, picture_size);
}

QLabel* picture_label(const QPixmap& picture, Picture_id id)
{
    auto* label = new QLabel;
    label->setObjectName(QString::number(id));
    label->setPixmap(picture);
    label->setAlignment(Qt::AlignTop | Qt::AlignHCenter);
    return label;
}

void use_content_background(QWidget& widget)
{
    // The colours of a text area, white in a light theme and dark in a dark
    // one: texts stay readable whatever the theme.
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::Base));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Text));
    widget.setPalette(palette);
    widget.setAutoFillBackground(true);
}

void lay_out_picture_dialog(QDialog& dialog, QLabel* picture, QLayout* texts,
                            std::initializer_list<QPushButton*> buttons)
{
    auto* body = new QHBoxLayout;
    body->addWidget(picture);
    body->addSpacing(12);
    body->addLayout(texts, 1);

    auto* button_row = new QHBoxLayout;
    button_row->addStretch();
    for (QPushButton* button : buttons)
        button_row->addWidget(button);

    auto* layout = new QVBoxLayout(&dialog);
    layout->addLayout(body);
    layout->addSpacing(8);
    layout->addLayout(button_row);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}
