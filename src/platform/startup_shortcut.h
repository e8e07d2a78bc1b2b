// SPDX-License-Identifier: GPL-3.0-or-later
// Start at login: the program's shortcut in the start-up folder of the
// desktop, made and removed when the user turns the option on and off. A
// failure is a warning; the option stays as the user set it.
#pragma once

void create_startup_shortcut();
void delete_startup_shortcut();
