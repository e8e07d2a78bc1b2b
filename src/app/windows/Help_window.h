// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own window for its help pages, so that help works without a
// web browser: the page with its links, Back, Forward and Contents. There is
// one at most; it stands over the dialog that asked for it, which stays modal
// for the rest of the program.
#pragma once

#include <QWidget>

class QTextBrowser;
class QToolButton;

class Help_window : public QWidget {
    Q_OBJECT

public:
    // Shows the help page file in the help window, made first where there is
    // none; the window comes to the front.
    static Help_window* show_page(const QString& file);

    QTextBrowser* browser() const { return pages; }

private:
    explicit Help_window(QWidget* owner);
    void show_title();

    QTextBrowser* pages;
    QToolButton* back_button;
    QToolButton* forward_button;
};
