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
    void load_from_prefs() override;
    void store_to_prefs() override;
    void DoDataExchange(Dialog_data& data) override;
    void enable_controls() override;
    bool check_values() override;

private:
    // "Select All" ticks the seven identifiers, "Clear All" unticks them and "Custom symbol:".
    void set_all_identifiers(int ticked);
    void on_list_format(int format);

    int id_numbers = 0;
    int id_roman = 0;
    int id_letters = 0;
    int id_bullet = 0;
    int id_dash = 0;
    int id_star = 0;
    int id_o = 0;
    int use_custom = 0; // on the page only: a custom symbol is given
    std::string custom_symbol;
    int list_format = 0; // kept by the page itself: 0 like a paragraph, 1 indented with a fixed width
    int adjust_indent = 0;
    std::string indent_spaces;
    std::string max_line_length;
};
