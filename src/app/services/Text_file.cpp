// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text_file.h"

#include "regular_file.h"
#include "utf8_escapes.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>
#include <array>
#include <optional>

namespace {

const QByteArray utf8_bom("\xEF\xBB\xBF");

// The characters of the Windows-1252 bytes 0x80-0x9F. The five bytes the code
// page leaves undefined stand for the C1 controls of the same value, so every
// byte reads and writes back unchanged. All other bytes are their own code point.
constexpr std::array<char16_t, 32> cp1252_high = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

QString from_cp1252(const QByteArray& bytes)
{
    QString text(bytes.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        text[i] = QChar(byte >= 0x80 && byte < 0xA0 ? cp1252_high[byte - 0x80] : char16_t(byte));
    }
    return text;
}

// Nothing when a character has no Windows-1252 byte.
std::optional<QByteArray> to_cp1252(const QString& text)
{
    QByteArray bytes(text.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            bytes[i] = static_cast<char>(c);
            continue;
        }
        const auto* found = std::find(cp1252_high.begin(), cp1252_high.end(), c);
        if (found == cp1252_high.end())
            return std::nullopt;
        bytes[i] = static_cast<char>(0x80 + (found - cp1252_high.begin()));
    }
    return bytes;
}

// The text of a file's bytes (its byte-order mark taken off) as UTF-8, when
// they are: valid UTF-8, or UTF-8 but for a few stray bytes, which are kept
// as escapes. Bytes that are not UTF-8 more often than they are (a
// Windows-1252 text: "caf\xE9") give nothing.
std::optional<Utf8_decoded> from_utf8(const QByteArray& bytes)
{
    Utf8_decoded decoded = decode_utf8_escaped(bytes);
    if (decoded.invalid_bytes > decoded.multibyte_chars)
        return std::nullopt;
    return decoded;
}

// Turns every line end (CRLF, LF or a lone CR) into "\n" and records in format
// which ends the file used.
QString to_editor_text(const QString& text, Text_format& format)
{
    QString out;
    out.reserve(text.size());
    std::vector<Line_end> ends;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r') {
            const bool crlf = i + 1 < text.size() && text[i + 1] == u'\n';
            ends.push_back(crlf ? Line_end::crlf : Line_end::cr);
            i += crlf;
            out += u'\n';
        } else {
            if (text[i] == u'\n')
                ends.push_back(Line_end::lf);
            out += text[i];
        }
    }
    if (ends.empty())
        return out;
    format.line_end = ends.front();
    if (std::any_of(ends.begin(), ends.end(), [&](Line_end end) { return end != ends.front(); }))
        format.mixed_line_ends = std::move(ends);
    return out;
}

QString from_editor_text(const QString& text, const Text_format& format)
{
    QString out;
    out.reserve(text.size() + text.count(u'\n'));
    std::size_t line = 0;
    for (QChar c : text) {
        if (c != u'\n') {
            out += c;
            continue;
        }
        const Line_end end = line < format.mixed_line_ends.size() ? format.mixed_line_ends[line] : format.line_end;
        ++line;
        out += end == Line_end::crlf ? u"\r\n" : end == Line_end::cr ? u"\r" : u"\n";
    }
    return out;
}

// Writes every byte into file, opened unbuffered: Qt's buffered write takes
// a short write (a full disk, a size limit) for success and would leave a
// cut-off file. Unbuffered, each short write shows, and writing the rest
// brings out the system's reason.
bool write_all(QFileDevice& file, const QByteArray& bytes)
{
    for (qsizetype done = 0; done < bytes.size();) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

// Writes bytes over the file at path; on failure puts its old bytes back.
// The failure's reason, or "" when written.
QString write_in_place(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return file.errorString();
    const QByteArray old_bytes = file.readAll();
    const auto overwrite = [&file](const QByteArray& with) {
        return file.seek(0) && file.resize(0) && write_all(file, with) && file.flush();
    };
    if (overwrite(bytes))
        return {};
    const QString error = file.errorString();
    overwrite(old_bytes);
    return error;
}

} // namespace

bool Text_file::holds(const QString& text, Text_encoding encoding)
{
    return encoding == Text_encoding::utf8 || to_cp1252(text).has_value();
}

Text_file::Opened Text_file::open(const QString& path)
{
    QFile file;
    if (const QString reason = open_regular_file(path, file); !reason.isEmpty())
        return {Open_status::unreadable, {}, {}, reason, 0};
    // One byte more than allowed tells a file that is too large, whatever
    // size the file system reports for it.
    const QByteArray bytes = file.read(max_size + 1);
    if (file.error() != QFileDevice::NoError)
        return {Open_status::unreadable, {}, {}, file.errorString(), 0};
    if (bytes.size() > max_size)
        return {Open_status::too_large,
                {},
                {},
                QCoreApplication::translate("Text_file",
                                            "The file is larger than 1 MB, the most text the editor holds.  "
                                            "The command quillmend-clean cleans larger files, for example:  "
                                            "quillmend-clean long.txt > clean.txt"),
                0};

    Text_format format;
    format.bom = bytes.startsWith(utf8_bom);
    std::optional<Utf8_decoded> decoded = from_utf8(format.bom ? bytes.mid(utf8_bom.size()) : bytes);
    if (!decoded) {
        format.encoding = Text_encoding::windows_1252;
        format.bom = false;
        decoded = Utf8_decoded{from_cp1252(bytes), 0, 0};
    }
    QString editor_text = to_editor_text(decoded->text, format);
    return {Open_status::opened, std::move(editor_text), std::move(format), {}, decoded->invalid_bytes};
}

Text_file::Saved Text_file::save(const QString& path, const QString& text, const Text_format& format)
{
    const QString file_text = from_editor_text(text, format);
    QByteArray bytes;
    if (format.encoding == Text_encoding::windows_1252) {
        std::optional<QByteArray> encoded = to_cp1252(file_text);
        // Changing the file's encoding is the user's decision (holds() tells when it is needed).
        if (!encoded)
            return {false,
                    QCoreApplication::translate("Text_file", "Windows-1252, the file's encoding, cannot hold every "
                                                             "character of the text.")};
        bytes = std::move(*encoded);
    } else {
        bytes = (format.bom ? utf8_bom : QByteArray()) + encode_utf8_escaped(file_text);
    }

    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) && write_all(file, bytes) && file.commit())
        return {true, {}};
    if (file.error() == QFileDevice::OpenError && QFileInfo(path).isWritable()) {
        // The folder takes no new file (read-only), but the file may be
        // written: in place, its old bytes kept to put back if that fails.
        if (const QString error = write_in_place(path, bytes); !error.isEmpty())
            return {false, error};
        return {true, {}};
    }
    return {false, file.errorString()};
}
