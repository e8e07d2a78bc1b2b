// SPDX-License-Identifier: GPL-3.0-or-later
// The system clipboard through QClipboard's CLIPBOARD mode.
#pragma once

#include "Clipboard.h"

#include <QObject>

class QMimeData;

class Qt_clipboard : public Clipboard {
public:
    Qt_clipboard();

    bool open() override;
    QStringList formats() override;
    bool has_text() override;
    bool is_own() override;
    bool is_secret() override;
    QByteArray text() override;
    bool set_text(const QByteArray& text) override;
    // Counts CLIPBOARD-mode changes seen since construction.
    unsigned long long generation() override { return changes; }
    Clipboard_watching watching() const override;

private:
    const QMimeData* content() const;

    // Owns the connection to QClipboard::changed; destroying it with this object ends that
    // connection, so the lambda capturing this never runs afterwards.
    QObject context;
    unsigned long long changes = 0;
};
