// SPDX-License-Identifier: GPL-3.0-or-later
#include "Qt_clipboard.h"

#include "secret_marks.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

Qt_clipboard::Qt_clipboard()
{
    QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &context, [this](QClipboard::Mode mode) {
        if (mode != QClipboard::Clipboard)
            return;
        ++changes;
        if (on_changed)
            on_changed();
    });
}

const QMimeData* Qt_clipboard::content() const { return QGuiApplication::clipboard()->mimeData(QClipboard::Clipboard); }

bool Qt_clipboard::open() { return content() != nullptr; }

QStringList Qt_clipboard::formats()
{
    const QMimeData* data = content();
    return data ? data->formats() : QStringList();
}

bool Qt_clipboard::has_text()
{
    const QMimeData* data = content();
    return data && data->hasText();
}

bool Qt_clipboard::is_own()
{
    const QMimeData* data = content();
    return data && data->hasFormat(clipboard_owner_format);
}

bool Qt_clipboard::is_secret()
{
    const QMimeData* data = content();
    return data && has_secret_mark(*data);
}

QByteArray Qt_clipboard::text()
{
    const QMimeData* data = content();
    const QString text = data ? data->text() : QString();
    // Qt decodes bytes that are not valid UTF-8 into replacement characters
    // and does not hand out the bytes of UTF8_STRING: a text that holds one
    // may have lost bytes, so it is not taken.
    return text.contains(QChar::ReplacementCharacter) ? QByteArray() : text.toUtf8();
}

bool Qt_clipboard::set_text(const QByteArray& text)
{
    // The bytes as they are: Qt makes the text of each format another
    // program asks for when it asks.
    auto* data = new QMimeData;
    data->setData("text/plain", text);
    data->setData(clipboard_owner_format, QByteArray("1"));
    QGuiApplication::clipboard()->setMimeData(data, QClipboard::Clipboard);
    // Asks the X server (or Windows) who owns the clipboard now.
    return is_own();
}

Clipboard_watching Qt_clipboard::watching() const
{
    // A Wayland compositor, and XWayland for its X11 windows, hands the
    // clipboard over only to the window that has the focus.
    const QString platform = QGuiApplication::platformName();
    if (platform == "windows")
        return Clipboard_watching::every_program;
    if (platform == "xcb")
        return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ? Clipboard_watching::every_program
                                                              : Clipboard_watching::while_active;
    if (platform.startsWith("wayland"))
        return Clipboard_watching::while_active;
    return Clipboard_watching::not_available;
}
