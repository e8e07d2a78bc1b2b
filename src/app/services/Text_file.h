// SPDX-License-Identifier: GPL-3.0-or-later
// Reads and writes the editor's text files. A file is read as UTF-8 when its
// bytes are UTF-8, a few stray bytes kept as they are (utf8_escapes.h), else
// as Windows-1252; its line ends become "\n" for the editor and are restored
// on saving, so a file opened and saved unchanged keeps every byte.
#pragma once

#include <QString>

#include <vector>

enum class Text_encoding { utf8, windows_1252 };

enum class Line_end { lf, crlf, cr };

// How a document's text is stored on disk.
struct Text_format {
    Text_encoding encoding = Text_encoding::utf8;
    bool bom = false; // a UTF-8 byte-order mark opens the file
    // The file's line end; in a file that mixes them, the first one, which
    // also ends any line beyond those the file had.
    Line_end line_end = Line_end::lf;
    // Only for a file that mixes line ends: each line's own end, in order.
    std::vector<Line_end> mixed_line_ends;

    bool operator==(const Text_format&) const = default;
};

class Text_file {
public:
    // The most bytes a document file may hold.
    static constexpr qsizetype max_size = 1'048'575;

    enum class Open_status { opened, too_large, unreadable };

    struct Opened {
        Open_status status;
        QString text; // with "\n" line ends; empty unless opened
        Text_format format;
        QString message;         // why the file was not opened, for the user
        qsizetype invalid_bytes; // UTF-8 but for these bytes, kept as they are
    };

    struct Saved {
        bool ok;
        QString error; // the reason when not saved
    };

    // Only a regular file is opened: a FIFO or a device is refused at once.
    static Opened open(const QString& path);
    // Whether a file in encoding can hold every character of text.
    static bool holds(const QString& text, Text_encoding encoding);
    // Writes text ("\n" line ends) in format, replacing the file only once
    // everything is written; on failure the old file stays as it was. A text
    // that the format's encoding cannot hold is not written.
    static Saved save(const QString& path, const QString& text, const Text_format& format);
};
