// SPDX-License-Identifier: GPL-3.0-or-later
// The Lists page: which list identifiers a cleaning recognises, and how list
// items are laid out.
#pragma once

#include "D_opt_page.h"

class D_opt_lists : public D_opt_page {
    Q_OBJECT

public:
    enum Control_id : int {
        max_line_length_label = 1007,
        indent_note_label = 1008,
        includes_indentation_label = 1009,
        indent_spaces_label = 1011,
        id_numbers_box = 1033,
        id_letters_box = 1034,
        id_roman_box = 1035,
        id_dash_box = 1036,
        id_star_box = 1037,
        id_o_box = 1038,
        use_custom_box = 1039,
        custom_symbol_field = 1040,
        select_all_button = 1044,
        clear_all_button = 1045,
        adjust_indent_box = 1046,
        indent_spaces_field = 1047,
        max_line_length_field = 1048,
        as_paragraph_button = 1050,
        indented_button = 1051,
        id_bullet_box = 1088,
    };

    explicit D_opt_lists(Program_context& context);

protected:
    // The indentation must be less than the line length, both enabled.
    bool check_values() override;

private:
    // "Select All" ticks the seven identifiers, "Clear All" unticks them and "Custom symbol:".
    void set_all_identifiers(int ticked);
};
