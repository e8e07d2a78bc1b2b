// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages installed with the program, shown in the program's own help
// window (Help_window), and the support page.
#pragma once

#include <string>

// Shows page (a file name in the help folder beside the word lists); a page
// that is not installed is reported.
void open_help_page(const char* page);
// Opens the support page at address: one among the help pages in the help
// window, one on the web in the desktop's browser; where no browser starts,
// the warning gives the address to copy.
void open_support_page(const std::string& address);
