// SPDX-License-Identifier: GPL-3.0-or-later
// The system's text for a Windows error code (Windows only).
#pragma once

#include <QString>

// The text in the user's language without its final period and line end, or
// "Error N" when the system has none.
QString windows_error_text(unsigned long code);
