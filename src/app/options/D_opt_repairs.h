// SPDX-License-Identifier: GPL-3.0-or-later
// The Repairs page: the mends for text from PDF files, web pages and e-mail
// that run before the rest of a cleaning, one check box each.
#pragma once

#include "D_opt_page.h"

class D_opt_repairs : public D_opt_page {
    Q_OBJECT

public:
    enum Control_id : int {
        rejoin_hyphenated_words_box = 1090,
        remove_page_furniture_box = 1091,
        keep_headings_box = 1092,
        join_lone_list_markers_box = 1093,
        normalise_spaces_box = 1094,
        keep_email_structure_box = 1095,
        dash_word_not_list_marker_box = 1096,
        lost_paragraph_ends_box = 1097,
        keep_unwrapped_lines_box = 1098,
        keep_log_entries_box = 1099,
        full_lines_go_on_box = 1100,
    };

    explicit D_opt_repairs(Program_context& context);

    const char* help_page() const override { return "repairs.html"; }
};
