// SPDX-License-Identifier: GPL-3.0-or-later
#include "Background_event.h"

namespace {

// Events nest: the hot key's cleaning may run inside the start-up.
int g_depth = 0;

} // namespace

Background_event::Background_event() { ++g_depth; }

Background_event::~Background_event() { --g_depth; }

bool Background_event::active() { return g_depth > 0; }
