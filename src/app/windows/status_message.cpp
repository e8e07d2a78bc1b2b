// SPDX-License-Identifier: GPL-3.0-or-later
#include "status_message.h"

#include <QMainWindow>
#include <QStatusBar>

void show_status_message(QWidget* widget, const QString& text)
{
    // A null widget, or a window that is not a QMainWindow, drops the text.
    if (auto* frame = qobject_cast<QMainWindow*>(widget ? widget->window() : nullptr))
        frame->statusBar()->showMessage(text);
}
