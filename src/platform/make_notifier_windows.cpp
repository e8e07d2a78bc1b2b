// SPDX-License-Identifier: GPL-3.0-or-later
#include "Notifier.h"

// Windows shows notices as balloons of the tray icon.
std::unique_ptr<Notifier> make_notifier(std::unique_ptr<Notifier> fallback) { return fallback; }
