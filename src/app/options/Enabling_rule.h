// SPDX-License-Identifier: GPL-3.0-or-later
// An enabling rule of an option page: its controls are enabled only while
// one of its sources is ticked (while_ticked) or while none of them is. A
// control that several rules name is enabled while all of them allow it. A
// source is a check box of the page's table or one button of its radio group.
#pragma once

#include <vector>

struct Enabling_rule {
    std::vector<int> controls;
    std::vector<int> sources;
    bool while_ticked = true;
};
