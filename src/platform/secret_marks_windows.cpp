// SPDX-License-Identifier: GPL-3.0-or-later
#include "secret_marks.h"

#include <QMimeData>

namespace {

// Qt names a format another program registered by its registered name.
QString registered_format(const char* name)
{
    return QStringLiteral("application/x-qt-windows-mime;value=\"%1\"").arg(QLatin1StringView(name));
}

} // namespace

bool has_secret_mark(const QMimeData& data)
{
    if (data.hasFormat(registered_format("ExcludeClipboardContentFromMonitorProcessing")) ||
        data.hasFormat(registered_format("Clipboard Viewer Ignore")))
        return true;
    // A DWORD: 0 keeps the copy out of the clipboard history.
    const QString history = registered_format("CanIncludeInClipboardHistory");
    return data.hasFormat(history) && data.data(history).startsWith(QByteArray(4, '\0'));
}
