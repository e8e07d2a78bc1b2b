// SPDX-License-Identifier: GPL-3.0-or-later
// Prints a plain text the way the editor shows it: in the editor's font,
// wrapped at words (a word longer than a line is broken anywhere), tabs at
// the editor's tab stops, half an inch inside the printable area, and with a
// centred "- N -" page number at the bottom of every page.
#pragma once

#include <QFont>
#include <QString>

class QPrinter;

class Text_printer {
public:
    // tab_width: the distance between tab stops in characters (at least 1).
    Text_printer(const QFont& text_font, int tab_width);

    // Prints text (lines end in "\n") on printer, only the pages of the
    // printer's page ranges when it has any. False when the printer could not
    // be started or failed on the way; the caller reports that.
    bool print(const QString& text, QPrinter& printer) const;

private:
    QFont text_font;
    int tab_width;
};
