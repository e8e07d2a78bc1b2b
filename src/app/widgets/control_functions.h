// SPDX-License-Identifier: GPL-3.0-or-later
// Enabling, disabling and testing a dialog's controls by their control id,
// the decimal text each control carries as its object name. A dialog without
// the control is a fault of the program: internal_error ends it.
#pragma once

class QWidget;

void enable_control(QWidget& dialog, int id);
void disable_control(QWidget& dialog, int id);
bool is_control_enabled(QWidget& dialog, int id);
