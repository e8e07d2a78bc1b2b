// SPDX-License-Identifier: GPL-3.0-or-later
// The Corrections page: sentence capitals, two initial capitals and common
// spelling mistakes.
#pragma once

#include "D_opt_page.h"

class D_opt_corrections : public D_opt_page {
    Q_OBJECT

public:
    enum Control_id : int {
        cap_first_letter_box = 1087,
        correct_two_initial_caps_box = 1088,
        correct_spelling_box = 1089,
    };

    explicit D_opt_corrections(Program_context& context);
};
