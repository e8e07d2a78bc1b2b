// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_opt_misc.h"

#include "D_preset_combo_box.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

namespace {

// The edits of pair 0 to 4: find and replace.
constexpr D_opt_misc::Control_id find_ids[] = {D_opt_misc::find_1_field, D_opt_misc::find_2_field,
                                               D_opt_misc::find_3_field, D_opt_misc::find_4_field,
                                               D_opt_misc::find_5_field};
// replace_ids[i] pairs with find_ids[i]. Both arrays and blank_find_messages need five entries,
// because every loop here runs pair from 0 to 4.
constexpr D_opt_misc::Control_id replace_ids[] = {D_opt_misc::replace_1_field, D_opt_misc::replace_2_field,
                                                  D_opt_misc::replace_3_field, D_opt_misc::replace_4_field,
                                                  D_opt_misc::replace_5_field};

// There is one message per pair, indexed by pair number: index 1 is the "second" text. Each is
// passed to Message with the context "D_opt_misc".
const char* const blank_find_messages[] = {
    QT_TRANSLATE_NOOP(
        "D_opt_misc",
        "The first \"find\" entry is blank, but the first \"replace\" entry has something in it.  Please enter some "
        "text to find, or delete the text to replace."),
    QT_TRANSLATE_NOOP(
        "D_opt_misc",
        "The second \"find\" entry is blank, but the second \"replace\" entry has something in it.  Please enter some "
        "text to find, or delete the text to replace."),
    QT_TRANSLATE_NOOP(
        "D_opt_misc",
        "The third \"find\" entry is blank, but the third \"replace\" entry has something in it.  Please enter some "
        "text to find, or delete the text to replace."),
    QT_TRANSLATE_NOOP(
        "D_opt_misc",
        "The fourth \"find\" entry is blank, but the fourth \"replace\" entry has something in it.  Please enter some "
        "text to find, or delete the text to replace."),
    QT_TRANSLATE_NOOP(
        "D_opt_misc",
        "The fifth \"find\" entry is blank, but the fifth \"replace\" entry has something in it.  Please enter some "
        "text to find, or delete the text to replace."),
};

using Misc = D_opt_misc;

// Built once by a lambda that is called immediately: four fixed controls, then each pair's find
// field and replace field. find_keys[pair] and replace_keys[pair] name their text settings, which
// makes 14 entries in all.
const std::vector<Page_control> misc_controls = [] {
    std::vector<Page_control> controls = {
        {.id = Misc::remove_reply_marks_box,
         .kind = Page_control::check_box,
         .number = Number_key::misc_remove_reply_marks},
        {.id = Misc::case_sensitive_box, .kind = Page_control::check_box, .number = Number_key::misc_case_sensitive},
        {.id = Misc::match_whole_word_box,
         .kind = Page_control::check_box,
         .number = Number_key::misc_match_whole_word},
        // The item is the code itself.
        {.id = Misc::tab_replace_choice, .kind = Page_control::choice, .number = Number_key::misc_tab_replace},
    };
    // Pair 0 adds find_1_field and then replace_1_field, so the table lists the pairs row by row.
    for (std::size_t pair = 0; pair < 5; ++pair) {
        controls.push_back({.id = find_ids[pair], .kind = Page_control::text_field, .text = find_keys[pair]});
        controls.push_back({.id = replace_ids[pair], .kind = Page_control::text_field, .text = replace_keys[pair]});
    }
    return controls;
}();

} // namespace

D_opt_misc::D_opt_misc(Program_context& context) : D_opt_page(context, tr("Replace"))
{
    QCheckBox* reply_marks = check_box(remove_reply_marks_box, tr("Remove e-mail reply marks ( > )"));
    QCheckBox* case_box = check_box(case_sensitive_box, tr("Case sensitive find/replace"));
    QCheckBox* whole_word = check_box(match_whole_word_box, tr("Find/replace must match whole word"));
    QComboBox* tabs = choice_box(tab_replace_choice, {tr("Replace tabs with spaces"), tr("Replace spaces with tabs"),
                                                      tr("Replace tabs with commas"), tr("Replace commas with tabs"),
                                                      tr("No replacement")});
    auto* tab_column = new QVBoxLayout;
    tab_column->addWidget(label(0, tr("Tab Replacement:")));
    tab_column->addWidget(tabs);
    tab_column->addStretch();
    auto* check_column = new QVBoxLayout;
    check_column->addWidget(reply_marks);
    check_column->addWidget(case_box);
    check_column->addWidget(whole_word);
    auto* top = new QHBoxLayout;
    top->addLayout(check_column, 1);
    top->addLayout(tab_column);

    auto* pairs = new QGridLayout;
    pairs->setVerticalSpacing(3);
    QLabel* find_heading = label(0, tr("Find these words and phrases"));
    QLabel* replace_heading = label(0, tr("Replace with these"));
    pairs->addWidget(find_heading, 0, 0);
    pairs->addWidget(replace_heading, 0, 2);
    // The pairs row by row, set once they are in this window.
    std::vector<QWidget*> pair_order{tabs};
    for (int pair = 0; pair < 5; ++pair) {
        QLineEdit* find_field = text_field(find_ids[pair]);
        QLineEdit* replace_field = text_field(replace_ids[pair]);
        // The column headings name the fields; their mnemonics reach the first pair.
        find_field->setAccessibleName(tr("Find %1").arg(pair + 1));
        replace_field->setAccessibleName(tr("Replace %1 with").arg(pair + 1));
        // Only the first row gets buddies, so each heading's mnemonic jumps to that row.
        if (pair == 0) {
            find_heading->setBuddy(find_field);
            replace_heading->setBuddy(replace_field);
        }
        pairs->addWidget(find_field, pair + 1, 0);
        pairs->addWidget(label(0, "->"), pair + 1, 1);
        pairs->addWidget(replace_field, pair + 1, 2);
        pair_order.push_back(find_field);
        pair_order.push_back(replace_field);
    }

    auto* layout = new QVBoxLayout;
    layout->addLayout(top);
    layout->addSpacing(6);
    layout->addLayout(pairs);
    layout->addWidget(label(0, tr("Tip: To delete text, leave the \"replace\" field blank.")));
    // finish_page comes before the tab order is set. preset_combo and preset_commands_button are
    // used only after this call.
    finish_page(layout, misc_controls);

    // Reply marks, case, tabs, the pairs row by row, the preset strip, whole word last.
    setTabOrder(reply_marks, case_box);
    setTabOrder(case_box, tabs);
    // Starting at 1 links each widget to the one before it: ten calls for eleven widgets.
    for (std::size_t i = 1; i < pair_order.size(); ++i)
        setTabOrder(pair_order[i - 1], pair_order[i]);
    // The last replace field leads to the preset strip. Its combo box and command button come from
    // the base page.
    setTabOrder(pair_order.back(), preset_combo);
    QWidget* presets_button = control(preset_commands_button);
    setTabOrder(preset_combo, presets_button);
    // The whole word box, placed in the check column, is reached last, after the preset button.
    setTabOrder(presets_button, whole_word);
}

bool D_opt_misc::check_values()
{
    // A pair with both fields blank is not used, and a find with a blank replace deletes that
    // text. Only text to replace with no find text is refused, naming that pair's message and its
    // find field.
    for (int pair = 0; pair < 5; ++pair) {
        if (text_value(find_ids[pair]).empty() && !text_value(replace_ids[pair]).empty())
            return refuse(Message("D_opt_misc", blank_find_messages[pair]), find_ids[pair]);
    }
    return true;
}
