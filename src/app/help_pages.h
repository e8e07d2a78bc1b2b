// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages installed with the program, shown in the desktop's browser.
#pragma once

// Opens page (a file name in the help folder beside the word lists).
void open_help_page(const char* page);
