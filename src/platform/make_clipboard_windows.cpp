// SPDX-License-Identifier: GPL-3.0-or-later
#include "Qt_clipboard.h"

// Qt's clipboard on Windows hears of every program's copies.
std::unique_ptr<Clipboard> make_clipboard() { return std::make_unique<Qt_clipboard>(); }
