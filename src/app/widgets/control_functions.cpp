// SPDX-License-Identifier: GPL-3.0-or-later
#include "control_functions.h"

#include "diagnostics.h"

#include <QWidget>

namespace {

// The control with id among dialog's children, or none.
QWidget* find_control(QWidget& dialog, int id) { return dialog.findChild<QWidget*>(QString::number(id)); }

} // namespace

// Looks the control up on every call by its object name, the decimal id as id_button sets it; a
// dialog without it reaches internal_error before the pointer is used.
void enable_control(QWidget& dialog, int id)
{
    QWidget* control = find_control(dialog, id);
    if (!control)
        internal_error(QM_HERE);
    control->setEnabled(true);
}

void disable_control(QWidget& dialog, int id)
{
    QWidget* control = find_control(dialog, id);
    if (!control)
        internal_error(QM_HERE);
    control->setEnabled(false);
}

// isEnabled is also false while any ancestor of the control is disabled.
bool is_control_enabled(QWidget& dialog, int id)
{
    QWidget* control = find_control(dialog, id);
    if (!control)
        internal_error(QM_HERE);
    return control->isEnabled();
}
