// SPDX-License-Identifier: GPL-3.0-or-later
// A notice to the user that takes no focus and waits for no answer: what the
// program says about something the user did not just ask for.
#pragma once

#include <QString>

#include <memory>

class Notifier {
public:
    virtual ~Notifier() = default;

    // Shows text under title where it can; with no way to show it nothing
    // happens (the trace log keeps every report anyway).
    virtual void notify(const QString& title, const QString& text) = 0;
};

// The desktop's notifications where it has them (on Linux through D-Bus),
// else fallback (a balloon of the tray icon, as Windows shows them).
std::unique_ptr<Notifier> make_notifier(std::unique_ptr<Notifier> fallback);
