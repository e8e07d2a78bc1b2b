// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text_cleaner.h"

#include "diagnostics.h"
#include "line_ends.h"
#include "utf8_escapes.h"

#include <new>
#include <string>
#include <string_view>

QString Text_cleaner::with_line_feeds(QString text) { return text.replace(QChar::ParagraphSeparator, u'\n'); }

std::optional<QString> Text_cleaner::clean(const QString& text)
{
    // Stray bytes of a file (utf8_escapes.h) reach the engine as the bytes they were.
    const QByteArray input = encode_utf8_escaped(with_line_feeds(text));
    const std::optional<std::string> cleaned = clean_bytes(std::string_view(input.constData(), input.size()));
    if (!cleaned)
        return std::nullopt;
    return decode_utf8_escaped(*cleaned).text;
}

std::optional<QByteArray> Text_cleaner::clean_utf8(const QByteArray& text)
{
    // The editor's paragraph separator (U+2029) is a line end, as in clean.
    static const QByteArray paragraph_separator = QString(QChar::ParagraphSeparator).toUtf8();
    const QByteArray input =
        text.contains(paragraph_separator) ? QByteArray(text).replace(paragraph_separator, "\n") : text;
    const std::optional<std::string> cleaned = clean_bytes(std::string_view(input.constData(), input.size()));
    if (!cleaned)
        return std::nullopt;
    return QByteArray(cleaned->data(), qsizetype(cleaned->size()));
}

std::optional<std::string> Text_cleaner::clean_bytes(std::string_view input)
{
    // The lines go straight into the result with the editor's line ends, as
    // the filter writes them: no text joined with the engine's CR LF first.
    // Running out of memory ends this cleaning only: its memory is given back
    // as the failure unwinds, and the caller keeps its text.
    try {
        std::string cleaned;
        cleaned.reserve(input.size() + input.size() / 8 + 16);
        bool given = false;
        bool first = true;
        engine.clean_text(
            [&] {
                const bool now = !given;
                given = true;
                return now ? input : std::string_view();
            },
            [&](const Line_list& lines) {
                for (const std::string& line : lines) {
                    if (!first)
                        cleaned += '\n';
                    append_with_lf_line_ends(cleaned, line); // wrapping breaks lines with CR LF
                    first = false;
                }
            });
        // Paragraph spacing drops the text's final line end; it is kept, as the filter keeps it.
        if (input.ends_with('\n') && !cleaned.ends_with('\n'))
            cleaned += '\n';
        return cleaned;
    } catch (const std::bad_alloc&) {
        // The program goes on, the text as it was.
        report_warning(Message("CQuillmenderEditView", out_of_memory_message));
        return std::nullopt;
    }
}
