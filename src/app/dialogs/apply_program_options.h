// SPDX-License-Identifier: GPL-3.0-or-later
// What OK in Program Options makes of the chosen values: they are stored,
// and what needs more than the stored value happens at once.
#pragma once

class CMainFrame;
class Cleaning_service;
class Profile;
struct Program_options;

// Stores the seven settings and applies the changes since the stored values
// of the hot key (registered or given back), the start-up entry (copied or
// removed) and the tray icon (added, or removed with the window shown); the
// cleaning services read the settings of their clipboard cleanings again.
void apply_program_options(const Program_options& chosen, Profile& profile, Cleaning_service& services,
                           CMainFrame& frame);
