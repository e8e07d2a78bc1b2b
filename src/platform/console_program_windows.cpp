// SPDX-License-Identifier: GPL-3.0-or-later
#include "console_program.h"

#include "wide_text.h"

#include <cstdio>

#include <fcntl.h>
#include <io.h>
#include <windows.h>
#include <shellapi.h>

std::vector<std::string> start_console_program(int argc, char* argv[])
{
    // The C runtime would turn "\n" into "\r\n" on output and take "\r\n"
    // and Ctrl+Z apart on input. Messages keep the line ends of the output.
    for (std::FILE* stream : {stdin, stdout, stderr})
        ::_setmode(::_fileno(stream), _O_BINARY);
    SetConsoleOutputCP(CP_UTF8);

    // argv holds the arguments in the ANSI code page, where characters
    // outside it are lost: the wide command line has them all.
    int count = 0;
    LPWSTR* wide = CommandLineToArgvW(GetCommandLineW(), &count);
    if (!wide)
        return {argv, argv + argc};
    std::vector<std::string> arguments;
    for (int i = 0; i < count; ++i)
        arguments.push_back(utf8_from_wide(wide[i]));
    LocalFree(wide);
    return arguments;
}
