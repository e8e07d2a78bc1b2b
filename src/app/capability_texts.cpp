// SPDX-License-Identifier: GPL-3.0-or-later
#include "capability_texts.h"

// Each watching mode has a fixed English line; not_available, and any value the switch does not
// list, gives the "not available" line.
const char* auto_clean_capability(Clipboard_watching watching)
{
    switch (watching) {
    case Clipboard_watching::every_program:
        return "Auto Clean: watches every program";
    case Clipboard_watching::while_active:
        return "Auto Clean: only while this window is active";
    case Clipboard_watching::not_available:
        break;
    }
    return "Auto Clean: not available in this session";
}

// off, and any unlisted state, gives "turned off"; D_Program_Opts translates these lines in the
// "capability_texts" context.
const char* hot_key_capability(Hot_key::State state)
{
    switch (state) {
    case Hot_key::State::registered:
        return "Hot key: works in every program";
    case Hot_key::State::pending:
        return "Hot key: waiting for the desktop's answer";
    case Hot_key::State::unavailable:
        return "Hot key: not available in this session";
    case Hot_key::State::off:
        break;
    }
    return "Hot key: turned off";
}
