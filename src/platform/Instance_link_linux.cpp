// SPDX-License-Identifier: GPL-3.0-or-later
// The link's names on Linux: a socket in the user's runtime folder.
#include "Instance_link.h"

#include "file_problems.h"
#include "private_files.h"

#include <QRegularExpression>

QString Instance_link::session_socket_path(QString& why)
{
    const QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty() || !folder.startsWith(u'/')) {
        why = tr("XDG_RUNTIME_DIR does not name the user's runtime folder.");
        return QString();
    }
    if (const int status = check_private_folder(folder.toStdString())) {
        why =
            tr("The runtime folder \"%1\" %2.").arg(folder, QString::fromStdString(file_problem_text(status).shown()));
        return QString();
    }
    // One running copy per display: a user may have a session on each.
    QString display = qEnvironmentVariable("WAYLAND_DISPLAY");
    if (display.isEmpty())
        display = qEnvironmentVariable("DISPLAY");
    display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return folder + QStringLiteral("/quillmend-") + display + QStringLiteral(".socket");
}

QString Instance_link::start_lock_path() const { return path + QStringLiteral(".lock"); }
