// SPDX-License-Identifier: GPL-3.0-or-later
// The Paragraph page: joining hard-wrapped lines into paragraphs, where a
// paragraph ends, and the longest paragraph line.
#pragma once

#include "D_opt_page.h"

class D_opt_para : public D_opt_page {
    Q_OBJECT

public:
    enum Control_id : int {
        punct_mark_ends_para_box = 1003,
        remove_line_breaks_box = 1006,
        when_joining_label = 1007,
        sentence_spaces_label = 1008,
        joining_arrow_label = 1009,
        blank_lines_separate_paras_box = 1010,
        max_chars_label = 1011,
        max_chars_field = 1012,
        unlimited_box = 1013,
        indented_makes_new_para_box = 1014,
        indent_spaces_field = 1015,
        indent_spaces_label = 1016,
        indent_note_label = 1017,
        spaces_between_sents_choice = 1032,
    };

    explicit D_opt_para(Program_context& context);
};
