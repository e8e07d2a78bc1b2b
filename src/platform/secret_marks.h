// SPDX-License-Identifier: GPL-3.0-or-later
// How password managers mark a copy as secret, so that clipboard tools leave
// it alone.
#pragma once

class QMimeData;

// Whether data carries the system's mark of a secret: on Linux the KDE hint
// (x-kde-passwordManagerHint "secret"), which KeePassXC and others set; on
// Windows the formats "ExcludeClipboardContentFromMonitorProcessing" or
// "Clipboard Viewer Ignore", or "CanIncludeInClipboardHistory" holding 0.
bool has_secret_mark(const QMimeData& data);
