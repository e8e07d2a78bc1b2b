// SPDX-License-Identifier: GPL-3.0-or-later
#include "secret_marks.h"

#include "Clipboard.h"

#include <QMimeData>

// The format's bytes must equal the marker value exactly, so any other value, even one with a
// trailing newline, is not a mark.
bool has_secret_mark(const QMimeData& data) { return data.data(clipboard_secret_format) == clipboard_secret_value; }
