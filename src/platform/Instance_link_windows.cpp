// SPDX-License-Identifier: GPL-3.0-or-later
// The link's names on Windows: a named pipe (QLocalServer makes one), whose
// names all sessions share, so the name holds the user's security identifier
// and the session's number; the pipe itself admits the user only.
#include "Instance_link.h"

#include "windows_error_text.h"

#include <QDir>

#include <memory>

#include <windows.h>
// After windows.h, which it needs.
#include <sddl.h>

namespace {

// The user's security identifier as text ("S-1-5-21-..."), or "" with error set.
QString user_sid(DWORD& error)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token)) {
        error = GetLastError();
        return {};
    }
    DWORD size = 0;
    GetTokenInformation(token, TokenUser, nullptr, 0, &size);
    auto buffer = std::make_unique<unsigned char[]>(size ? size : 1);
    wchar_t* text = nullptr;
    QString sid;
    if (GetTokenInformation(token, TokenUser, buffer.get(), size, &size) &&
        ConvertSidToStringSidW(reinterpret_cast<TOKEN_USER*>(buffer.get())->User.Sid, &text)) {
        sid = QString::fromWCharArray(text);
        LocalFree(text);
    } else {
        error = GetLastError();
    }
    CloseHandle(token);
    return sid;
}

} // namespace

QString Instance_link::session_socket_path(QString& why)
{
    DWORD error = 0;
    const QString sid = user_sid(error);
    DWORD session = 0;
    if (sid.isEmpty() || !ProcessIdToSessionId(GetCurrentProcessId(), &session)) {
        why = tr("Unable to tell who the user is: %1.").arg(windows_error_text(error ? error : GetLastError()));
        return QString();
    }
    return QStringLiteral("quillmend-%1-%2").arg(sid).arg(session);
}

// In the user's own temporary folder.
QString Instance_link::start_lock_path() const { return QDir::tempPath() + u'/' + path + QStringLiteral(".lock"); }
