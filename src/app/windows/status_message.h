// SPDX-License-Identifier: GPL-3.0-or-later
// Notices that need no answer: they go to the main window's status bar.
#pragma once

class QString;
class QWidget;

// Shows text in the status bar of the main window that widget is part of;
// outside a main window (a test's bare view) it goes nowhere.
void show_status_message(QWidget* widget, const QString& text);
