// The desktop program's command line: every argument names a file to open,
// whatever it looks like, so that a file called "-reverse" is not taken for
// a toolkit option; "--" ends the options there are none of, as usual.
#pragma once

#include <QStringList>

// The file arguments of argv, after argv[0].
QStringList file_arguments(int argc, char** argv);
