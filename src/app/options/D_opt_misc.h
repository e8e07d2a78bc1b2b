// SPDX-License-Identifier: GPL-3.0-or-later
// The Replace page: e-mail reply marks, tab replacement and five
// find/replace pairs.
#pragma once

#include "D_opt_page.h"

class D_opt_misc : public D_opt_page {
    Q_OBJECT

public:
    enum Control_id : int {
        replace_5_field = 1052,
        find_5_field = 1053,
        replace_4_field = 1054,
        find_4_field = 1055,
        replace_3_field = 1056,
        find_3_field = 1057,
        replace_2_field = 1058,
        find_2_field = 1059,
        replace_1_field = 1060,
        find_1_field = 1061,
        remove_reply_marks_box = 1062,
        tab_replace_choice = 1067,
        case_sensitive_box = 1068,
        match_whole_word_box = 1086,
    };

    explicit D_opt_misc(Program_context& context);

protected:
    // A text to replace needs a text to find.
    bool check_values() override;
};
