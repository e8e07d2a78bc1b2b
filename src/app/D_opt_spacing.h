// SPDX-License-Identifier: GPL-3.0-or-later
// The Spacing page: paragraph indentation and spacing, spaces between words
// and sentences, and the tab stops.
#pragma once

#include "D_opt_page.h"

class D_opt_spacing : public D_opt_page {
    Q_OBJECT

public:
    D_opt_spacing();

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
