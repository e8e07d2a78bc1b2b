// SPDX-License-Identifier: GPL-3.0-or-later
// What works in this desktop session, in the words Program Options shows
// under its controls (translated, context "capability_texts") and the
// console prints at start-up (English).
#pragma once

#include "Clipboard.h"
#include "Hot_key.h"
#include "Shell_extension.h"

const char* auto_clean_capability(Clipboard_watching watching);
const char* hot_key_capability(Hot_key::State state);
// The hot key's line while its check box is checked (wanted) or not: what
// works now, or what OK is going to do.
const char* hot_key_choice(Hot_key::State state, bool wanted);
// How to turn on the desktop shell's extension where it is installed but
// off and Auto Clean or the hot key does not work in every program without
// it; null where there is nothing to gain.
const char* shell_extension_advice(Shell_extension::State state, Clipboard_watching watching,
                                   Hot_key::State hot_key_state);
