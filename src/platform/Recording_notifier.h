// SPDX-License-Identifier: GPL-3.0-or-later
// A notifier for tests: shows nothing and keeps the notices it was given.
#pragma once

#include "Notifier.h"

#include <QStringList>

class Recording_notifier : public Notifier {
public:
    void notify(const QString& title, const QString& text) override
    {
        titles << title;
        texts << text;
    }

    QStringList titles;
    QStringList texts;
};
