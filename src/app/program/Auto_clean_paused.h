// SPDX-License-Identifier: GPL-3.0-or-later
// Holds Auto Clean off for as long as it lives: around the program's own
// modal dialogs. Pauses nest: Auto Clean goes on when the last one ends.
#pragma once

#include "Program_context.h"

class Auto_clean_paused {
public:
    explicit Auto_clean_paused(Program_context& context) : context(context) { ++context.auto_clean_pauses; }
    ~Auto_clean_paused() { --context.auto_clean_pauses; }
    Auto_clean_paused(const Auto_clean_paused&) = delete;
    Auto_clean_paused& operator=(const Auto_clean_paused&) = delete;

private:
    Program_context& context;
};
