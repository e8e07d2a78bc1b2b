// SPDX-License-Identifier: GPL-3.0-or-later
// What a console program does first, in the form of each system
// (console_program_linux.cpp, console_program_windows.cpp): the standard
// streams carry bytes as they are (no line-end translation), text on the
// console is UTF-8, and the command line's arguments are UTF-8 texts.
#pragma once

#include <string>
#include <vector>

std::vector<std::string> start_console_program(int argc, char* argv[]);
