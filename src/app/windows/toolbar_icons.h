// SPDX-License-Identifier: GPL-3.0-or-later
// The toolbar's button images: the desktop theme's standard icons where it
// has them, else small drawn ones; the cleaning commands always use our own.
#pragma once

#include "command_ids.h"

#include <QIcon>

// The image of the toolbar button for command id.
QIcon toolbar_icon(Command_id command_id);
