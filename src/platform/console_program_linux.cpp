// SPDX-License-Identifier: GPL-3.0-or-later
#include "console_program.h"

std::vector<std::string> start_console_program(int argc, char* argv[])
{
    // Linux streams carry bytes as they are, and arguments are the bytes the
    // caller gave.
    return {argv, argv + argc};
}
