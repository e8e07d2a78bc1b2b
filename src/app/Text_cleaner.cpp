// SPDX-License-Identifier: GPL-3.0-or-later
#include "Text_cleaner.h"

#include "diagnostics.h"
#include "line_ends.h"

#include <string>

namespace {

// The engine's result with the editor's line ends.
QString editor_text(const std::string& cleaned)
{
    std::string text;
    text.reserve(cleaned.size());
    append_with_lf_line_ends(text, cleaned);
    return QString::fromStdString(text);
}

} // namespace

QString Text_cleaner::with_line_feeds(QString text) { return text.replace(QChar::ParagraphSeparator, u'\n'); }

std::optional<QString> Text_cleaner::clean(const QString& text)
{
    const std::optional<std::string> cleaned = engine.clean_text(with_line_feeds(text).toStdString());
    if (!cleaned) {
        // The engine gave back the cleaning's memory: the program goes on, the text as it was.
        report_warning(out_of_memory_message);
        return std::nullopt;
    }
    return editor_text(*cleaned);
}
