// SPDX-License-Identifier: GPL-3.0-or-later
// A clipboard held in memory, for tests: other programs' copies are made by
// calling copy_from_other_program, and every change is announced at once,
// as X11 announces the program's own writes.
#pragma once

#include "Clipboard.h"

#include <utility>

class Memory_clipboard : public Clipboard {
public:
    bool open() override
    {
        ++opens;
        return !locked;
    }
    QStringList formats() override
    {
        ++format_reads;
        return types;
    }
    bool has_text() override { return types.contains("text/plain"); }
    bool is_own() override { return types.contains(clipboard_owner_format); }
    bool is_secret() override { return types.contains(clipboard_secret_format); }
    QByteArray text() override
    {
        if (while_reading)
            std::exchange(while_reading, nullptr)();
        return has_text() ? content : QByteArray();
    }
    bool set_text(const QByteArray& text) override
    {
        if (while_writing) {
            // The newer copy comes first, and the clipboard refuses the write.
            std::exchange(while_writing, nullptr)();
            return false;
        }
        ++writes;
        put(text, {"text/plain", clipboard_owner_format});
        return true;
    }
    unsigned long long generation() override { return changes; }
    Clipboard_watching watching() const override { return Clipboard_watching::every_program; }

    // Another program's copy of text, offered as each of the formats
    // ("text/plain" the text itself).
    void copy_from_other_program(const QString& text, const QStringList& formats = {"text/plain"})
    {
        put(text.toUtf8(), formats);
    }

    // While set, every attempt to open the clipboard fails.
    bool locked = false;
    int writes = 0;
    // How often the clipboard was asked to open, and for its formats.
    int opens = 0;
    int format_reads = 0;
    // Runs once, the next time the text is read: the moment of a copy made
    // while a cleaning runs.
    std::function<void()> while_reading;
    // Runs once, at the next write, which is then refused: a copy the
    // program has not heard of yet when it writes.
    std::function<void()> while_writing;

private:
    void put(const QByteArray& text, const QStringList& formats)
    {
        content = text;
        types = formats;
        ++changes;
        if (on_changed)
            on_changed();
    }

    QByteArray content;
    QStringList types;
    unsigned long long changes = 0;
};
