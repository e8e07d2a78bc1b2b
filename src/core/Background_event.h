// SPDX-License-Identifier: GPL-3.0-or-later
// Marks what the program does while one lives as the handling of a background
// event: a copy made in another program, the hot key, the start-up. Nobody is
// looking at the program then, so the warnings it reports become notices
// (Report_level::notice), which are shown without waiting for an answer.
#pragma once

class Background_event {
public:
    Background_event();
    ~Background_event();
    Background_event(const Background_event&) = delete;
    Background_event& operator=(const Background_event&) = delete;

    // Whether one lives now.
    static bool active();
};
