// SPDX-License-Identifier: GPL-3.0-or-later
// Opening a file the user named for reading.
#pragma once

#include <QString>

class QFile;

// Opens the file at path for reading, refusing anything but a regular file:
// reading a pipe waits until another program writes to it, a device may never
// end. The reason when it cannot be opened (in the user's language), else "".
QString open_regular_file(const QString& path, QFile& file);
