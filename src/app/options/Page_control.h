// SPDX-License-Identifier: GPL-3.0-or-later
// One row of an option page's table: a control of the page and the setting
// of the working copy it shows. The page lays out its controls and hands
// its table to D_opt_page, which loads, stores, exchanges and checks the
// values from it.
#pragma once

#include "Message.h"
#include "setting_keys.h"

struct Page_control {
    enum Kind {
        // A check box for a setting that is off (0) or on.
        check_box,
        // Digits for a number setting. Empty, it is refused with when_empty
        // while it is enabled and taken as 0 while it is not; a number below
        // minimum is refused with too_small while it is enabled.
        number_field,
        // A combo box: item i stands for the number first + i.
        choice,
        // An edit field for a text setting.
        text_field,
        // The radio buttons id, id + 1, ... (buttons of them), button i for
        // the number i. The page ticks them itself, from the setting: they
        // are not auto-exclusive, and a setting out of range ticks none.
        radio_group,
        // A check box of the page only, that switches the number or text
        // field `field` off: ticked while the setting is none (0 or the empty
        // text) if ticked_is_none, else while it is not none. In the state
        // that means none, none is stored, whatever the field shows.
        switch_box,
    };

    int id;
    Kind kind;
    Number_key number{};
    Text_key text{};
    // number_field, text_field: the most characters the field takes, 0 for any number.
    int max_length = 0;
    Message when_empty{""};
    int minimum = 0;
    Message too_small{""};
    int first = 0;
    int buttons = 0;
    int field = 0;
    bool ticked_is_none = false;
    // For a page laid out from its table: the control's text (QT_TRANSLATE_NOOP).
    const char* label = nullptr;
};
