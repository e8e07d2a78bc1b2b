// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and the light look that the program's own dialogs share.
#pragma once

#include <QPalette>
#include <QPixmap>

#include <initializer_list>

class QDialog;
class QLabel;
class QLayout;
class QPushButton;
class QWidget;

// The ids of the dialogs' pictures.
enum Picture_id : int {
    // The illustrations of the Cleaning Options pages: text before and after
    // joining lines, before and after indenting paragraphs, and the two list formats.
    before_joining_picture = 131,
    after_joining_picture = 132,
    before_indenting_picture = 133,
    after_indenting_picture = 134,
    list_as_paragraphs_picture = 136,
    list_indented_picture = 137,
    program_icon_picture = 149,
    information_picture = 152,
};

// The program's picture: a sheet of text whose ragged lines come out even.
QPixmap program_picture();

// An illustration of the Cleaning Options pages, in the colours of palette.
QPixmap option_picture(Picture_id id, const QPalette& palette);

// A label showing picture, named id so tests and control functions find it.
QLabel* picture_label(const QPixmap& picture, Picture_id id);

// Gives widget and its children the background and text colours of a text
// area (white and black in a light theme).
void use_content_background(QWidget& widget);

// The layout of a message-like dialog: picture at the left, texts beside it,
// buttons at the bottom right; the dialog keeps the size its contents need.
void lay_out_picture_dialog(QDialog& dialog, QLabel* picture, QLayout* texts,
                            std::initializer_list<QPushButton*> buttons);
