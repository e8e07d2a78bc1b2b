/*
 * Turns every argument after argv[0] into a file name, decoded with QFile::decodeName; only the
 * first "--" is dropped.
 */
#include "command_line.h"

#include <QFile>

#include <cstring>

QStringList file_arguments(int argc, char** argv)
{
    QStringList files;
    bool options_ended = false;
    for (int i = 1; i < argc; ++i) {
        if (!options_ended && std::strcmp(argv[i], "--") == 0) {
            options_ended = true;
            continue;
        }
        files << QFile::decodeName(argv[i]);
    }
    return files;
}
