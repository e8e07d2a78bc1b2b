// SPDX-License-Identifier: GPL-3.0-or-later
// A clipboard held in memory, for tests: other programs' copies are made by
// calling copy_from_other_program, and every change is announced at once,
// as X11 announces the program's own writes.
#pragma once

#include "Clipboard.h"

#include <utility>

class Memory_clipboard : public Clipboard {
public:
    bool open() override { return !locked; }
    bool has_formats() override { return holds_text || holds_picture; }
    bool has_text() override { return holds_text; }
    bool is_own() override { return own; }
    bool is_secret() override { return secret; }
    QString text() override
    {
        if (while_reading)
            std::exchange(while_reading, nullptr)();
        return holds_text ? content : QString();
    }
    void set_text(const QString& text) override { put(text, true, false, false); }
    unsigned long long generation() override { return changes; }
    Clipboard_watching watching() const override { return Clipboard_watching::every_program; }

    void copy_from_other_program(const QString& text, bool marked_secret = false)
    {
        put(text, false, marked_secret, false);
    }
    void copy_picture_from_other_program() { put(QString(), false, false, true); }

    // While set, every attempt to open the clipboard fails.
    bool locked = false;
    int writes = 0;
    // Runs once, the next time the text is read: the moment of a copy made
    // while a cleaning runs.
    std::function<void()> while_reading;

private:
    void put(const QString& text, bool by_program, bool marked_secret, bool picture)
    {
        content = text;
        holds_text = !picture;
        holds_picture = picture;
        own = by_program;
        secret = marked_secret;
        writes += by_program ? 1 : 0;
        ++changes;
        if (on_changed)
            on_changed();
    }

    QString content;
    bool holds_text = false;
    bool holds_picture = false;
    bool own = false;
    bool secret = false;
    unsigned long long changes = 0;
};
