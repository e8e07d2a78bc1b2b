// SPDX-License-Identifier: GPL-3.0-or-later
// The Spacing page: paragraph indentation and spacing, spaces between words
// and sentences, and the tab stops.
#pragma once

#include "D_opt_page.h"

class D_opt_spacing : public D_opt_page {
    Q_OBJECT

public:
    enum Control_id : int {
        adjust_para_indent_box = 1002,
        indent_arrow_label = 1007,
        spaces_between_sents_label = 1008,
        sentence_note_label = 1009,
        spaces_to_indent_field = 1026,
        adjust_para_spacing_box = 1027,
        lines_between_paras_field = 1028,
        remove_extra_spaces_box = 1029,
        clean_up_sent_spacing_box = 1030,
        spaces_between_sents_choice = 1031,
        tab_stops_field = 1063,
    };

    explicit D_opt_spacing(Program_context& context);
};
