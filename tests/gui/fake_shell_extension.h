// SPDX-License-Identifier: GPL-3.0-or-later
// A desktop shell's extension for tests: its state is set by the test, which
// hands copies over through on_copied and on_hot_key as the extension would.
#pragma once

#include "Shell_extension.h"

#include <vector>

class Fake_shell_extension : public Shell_extension {
public:
    State state() const override { return current; }
    void show_auto_clean(bool on) override { shown_auto_clean.push_back(on); }

    State current = State::present;
    std::vector<bool> shown_auto_clean;
};
