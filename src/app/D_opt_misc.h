// SPDX-License-Identifier: GPL-3.0-or-later
// The Replace page: e-mail reply marks, tab replacement and five
// find/replace pairs.
#pragma once

#include "D_opt_page.h"

#include <array>

class D_opt_misc : public D_opt_page {
    Q_OBJECT

public:
    D_opt_misc();

protected:
    void load_from_prefs() override;
    void store_to_prefs() override;
    void DoDataExchange(Dialog_data& data) override;
    bool check_values() override;

private:
    int remove_reply_marks = 0;
    int case_sensitive = 0;
    int tab_replace = 0; // item index, the code itself
    int match_whole_word = 0;
    std::array<std::string, 5> find;
    std::array<std::string, 5> replace;
};
