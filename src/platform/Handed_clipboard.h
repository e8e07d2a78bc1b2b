// SPDX-License-Identifier: GPL-3.0-or-later
// A clipboard whose content is one copy handed to the program by the
// desktop shell (Shell_extension), which owns the real clipboard. The
// clipboard monitor cleans it as any copy; what it writes back is handed
// back to the shell, which puts it on the real clipboard. Between two hand-
// overs it is empty, so nothing is written where no caller waits.
#pragma once

#include "Clipboard.h"

#include <optional>

class Handed_clipboard : public Clipboard {
public:
    // Holds the copy's text (UTF-8) and formats while cleaning runs, and
    // returns what it wrote back: nothing when it left the copy as it was.
    std::optional<QByteArray> hand(const QByteArray& text, const QStringList& formats,
                                   const std::function<void()>& cleaning);

    bool open() override { return true; }
    QStringList formats() override { return types; }
    bool has_text() override { return !content.isEmpty(); }
    bool is_own() override { return types.contains(clipboard_owner_format); }
    // The shell hands on the mark's presence; it leaves marked copies alone itself.
    bool is_secret() override { return types.contains(clipboard_secret_format); }
    QByteArray text() override { return content; }
    bool set_text(const QByteArray& text) override;
    unsigned long long generation() override { return changes; }
    Clipboard_watching watching() const override { return Clipboard_watching::every_program; }

private:
    QByteArray content;
    QStringList types;
    unsigned long long changes = 0;
    bool in_hand = false;
    std::optional<QByteArray> written;
};
