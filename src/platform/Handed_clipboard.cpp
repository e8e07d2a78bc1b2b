// SPDX-License-Identifier: GPL-3.0-or-later
#include "Handed_clipboard.h"

#include <utility>

std::optional<QByteArray> Handed_clipboard::hand(const QByteArray& text, const QStringList& formats,
                                                 const std::function<void()>& cleaning)
{
    content = text;
    types = formats;
    ++changes;
    written.reset();
    in_hand = true;
    cleaning();
    in_hand = false;
    // The copy goes back with the answer; a cleaning started later (the end
    // of a burst) finds the clipboard empty.
    content.clear();
    types.clear();
    ++changes;
    return std::exchange(written, std::nullopt);
}

bool Handed_clipboard::set_text(const QByteArray& text)
{
    if (!in_hand)
        return false;
    written = text;
    types = QStringList{"text/plain", clipboard_owner_format};
    content = text;
    ++changes;
    return true;
}
