// SPDX-License-Identifier: GPL-3.0-or-later
#include "utf8_escapes.h"

#include <QStringDecoder>

namespace {

constexpr char16_t first_escape = 0xDC80;
constexpr char16_t last_escape = 0xDCFF;

bool is_continuation(unsigned char byte) { return (byte & 0xC0) == 0x80; }

// The length of the valid UTF-8 sequence at bytes[at], or 0 when there is
// none: no overlong forms, no encoded surrogates, nothing above U+10FFFF.
qsizetype sequence_length(QByteArrayView bytes, qsizetype at)
{
    const auto byte = [&](qsizetype i) {
        return at + i < bytes.size() ? static_cast<unsigned char>(bytes[at + i]) : 0;
    };
    const unsigned char lead = byte(0);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return is_continuation(byte(1)) ? 2 : 0;
    // The second byte's range: narrower after E0 (overlong), ED (surrogates), F0 (overlong) and F4 (beyond U+10FFFF).
    const unsigned char low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
    const unsigned char high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
    const bool second_fits = byte(1) >= low && byte(1) <= high;
    if (lead >= 0xE0 && lead <= 0xEF)
        return second_fits && is_continuation(byte(2)) ? 3 : 0;
    if (lead >= 0xF0 && lead <= 0xF4)
        return second_fits && is_continuation(byte(2)) && is_continuation(byte(3)) ? 4 : 0;
    return 0;
}

} // namespace

Utf8_decoded decode_utf8_escaped(QByteArrayView bytes)
{
    Utf8_decoded decoded;
    decoded.text.reserve(bytes.size());
    // A byte-order mark at the start of a run is a character like any other.
    QStringDecoder valid(QStringConverter::Utf8,
                         QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    qsizetype valid_from = 0; // the start of the valid bytes not yet decoded
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype length = sequence_length(bytes, at);
        if (length > 0) {
            decoded.multibyte_chars += length > 1;
            at += length;
            continue;
        }
        decoded.text += valid.decode(bytes.sliced(valid_from, at - valid_from));
        decoded.text += QChar(char16_t(0xDC00 + static_cast<unsigned char>(bytes[at])));
        ++decoded.invalid_bytes;
        valid_from = ++at;
    }
    decoded.text += valid.decode(bytes.sliced(valid_from));
    return decoded;
}

QByteArray encode_utf8_escaped(QStringView text)
{
    QByteArray bytes;
    bytes.reserve(text.size() + text.size() / 4);
    qsizetype done = 0; // the text before this is in bytes
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < first_escape || c > last_escape)
            continue;
        // An escape stands alone; after a high surrogate it is the second half of a character.
        if (i > 0 && text[i - 1].isHighSurrogate())
            continue;
        bytes += text.sliced(done, i - done).toUtf8();
        bytes += static_cast<char>(c - 0xDC00);
        done = i + 1;
    }
    bytes += text.sliced(done).toUtf8();
    return bytes;
}
