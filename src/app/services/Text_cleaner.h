// SPDX-License-Identifier: GPL-3.0-or-later
// The text-cleaning service that the editor and the clipboard monitor share:
// text in, text cleaned with the current settings out, with the editor's
// line ends on both sides.
#pragma once

#include "Cleaning_engine.h"

#include <QString>

#include <optional>
#include <string>
#include <string_view>

class Settings_record;

class Text_cleaner {
public:
    // current_settings: the settings every cleaning reads.
    explicit Text_cleaner(const Settings_record& current_settings) : engine(current_settings) {}

    // text cleaned by the engine with the current settings, "\n" line ends,
    // ending with a line end when text did; nothing (after a warning) when
    // memory ran out.
    std::optional<QString> clean(const QString& text);
    // The same for text in UTF-8 (the clipboard's), without a conversion.
    std::optional<QByteArray> clean_utf8(const QByteArray& text);
    static constexpr const char* out_of_memory_message =
        QT_TRANSLATE_NOOP("CQuillmenderEditView", "Unable to complete this operation.  There is not enough memory "
                                                  "to clean this text; it was left as it was.");

    // text with "\n" for the editor's paragraph separators.
    static QString with_line_feeds(QString text);

    Cleaning_engine engine;

private:
    // input cleaned, lines joined with "\n"; nothing (after a warning) when memory ran out.
    std::optional<std::string> clean_bytes(std::string_view input);
};
