// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows_error_text.h"

#include <windows.h>

QString windows_error_text(unsigned long code)
{
    wchar_t* text = nullptr;
    // With FORMAT_MESSAGE_ALLOCATE_BUFFER the system allocates the text itself, so the address of
    // text is passed as the buffer. A length of 0 means there is no message.
    const DWORD length =
        FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                       nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    QString reason = QString::fromWCharArray(text, static_cast<qsizetype>(length)).trimmed();
    LocalFree(text);
    if (reason.endsWith(u'.'))
        reason.chop(1);
    // An empty reason, including when the system had no text, becomes for example "Error 5" for
    // code 5.
    return reason.isEmpty() ? QStringLiteral("Error %1").arg(code) : reason;
}
