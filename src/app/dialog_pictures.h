// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures and the light look that the program's own dialogs share.
#pragma once

#include <QPixmap>

#include <initializer_list>

class QDialog;
class QLabel;
class QLayout;
class QPushButton;
class QWidget;

// The program's picture: a sheet of text whose ragged lines come out even.
QPixmap program_picture();

// The illustrations of the Cleaning Options pages, by their ids 131 to 137:
// text before and after joining lines (131, 132), before and after
// indenting paragraphs (133, 134), and the two list formats (136, 137).
QPixmap option_picture(int id);

// A label showing picture, named id so tests and control functions find it.
QLabel* picture_label(const QPixmap& picture, const char* id);

// Gives widget and its children the background and text colours of a text
// area (white and black in a light theme).
void use_content_background(QWidget& widget);

// The layout of a message-like dialog: picture at the left, texts beside it,
// buttons at the bottom right; the dialog keeps the size its contents need.
void lay_out_picture_dialog(QDialog& dialog, QLabel* picture, QLayout* texts,
                            std::initializer_list<QPushButton*> buttons);
