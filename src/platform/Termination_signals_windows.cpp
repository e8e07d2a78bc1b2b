// SPDX-License-Identifier: GPL-3.0-or-later
// Windows sends a windowed program no termination signal: at the end of the
// session it asks the program to save (commitDataRequest) and then ends it,
// and "taskkill" closes its windows, which ends it the normal way. So nothing
// arrives here.
#include "Termination_signals.h"

Termination_signals::Termination_signals(QObject* parent) : QObject(parent) {}

Termination_signals::~Termination_signals() = default;
