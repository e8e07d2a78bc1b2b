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

protected:
    void load_from_prefs() override;
    void store_to_prefs() override;
    void DoDataExchange(Dialog_data& data) override;
    void enable_controls() override;
    bool check_values() override;

private:
    int adjust_para_indent = 0;
    std::string spaces_to_indent;
    int adjust_para_spacing = 0;
    std::string lines_between_paras;
    int remove_extra_spaces = 0;
    int clean_up_sent_spacing = 0;
    int spaces_between_sents = 0; // item index: the number of spaces minus 1
    std::string tab_stops;
};
