// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's command line: --help, --version, --clean-clipboard
// and one optional file. The toolkit never sees these arguments: it would
// take a file called "-reverse" or "-style" for one of its own options.
// After "--" every argument is a file, whatever it looks like.
#pragma once

#include <QString>
#include <QStringList>

struct Command_line {
    enum class Outcome {
        run,   // start (or hand the request to the running copy)
        print, // print text to standard output and exit 0 (--help, --version)
        error, // print text to standard error and exit 2
    };
    Outcome outcome = Outcome::run;
    QString text;
    // The file to open, made absolute against the current folder; empty for none.
    QString file;
    bool clean_clipboard = false;
};

// The program's arguments, argv[0] first, decoded from the file-name encoding.
QStringList program_arguments(int argc, char** argv);
// What the arguments (argv[0] first) ask for.
Command_line parse_command_line(const QStringList& arguments);
