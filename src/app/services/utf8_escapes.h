// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 that keeps invalid bytes: each byte that is not part of a valid
// sequence becomes the lone surrogate U+DC00 + byte (U+DC80 to U+DCFF), which
// no valid text holds, and goes back to the same byte when encoded. A file
// that is UTF-8 but for a few stray bytes is read, edited, cleaned and saved
// without a change to any byte the user did not touch.
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

struct Utf8_decoded {
    QString text;
    qsizetype invalid_bytes = 0;   // bytes kept as escapes
    qsizetype multibyte_chars = 0; // valid sequences of two bytes or more
};

Utf8_decoded decode_utf8_escaped(QByteArrayView bytes);
// The UTF-8 bytes of text, each escape written as its byte; another lone
// surrogate, which no file gave, becomes a replacement character.
QByteArray encode_utf8_escaped(QStringView text);
