// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_opt_para.h"

#include "Cleaning_prefs.h"
#include "Dialog_data.h"
#include "control_functions.h"
#include "dialog_pictures.h"
#include "diagnostics.h"
#include "program_state.h"
#include "string_conv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

D_opt_para::D_opt_para() : D_opt_page("Paragraph")
{
    auto* pictures = new QHBoxLayout;
    pictures->addStretch();
    pictures->addWidget(picture(131, option_picture(131)));
    pictures->addWidget(label(1009, "->"));
    pictures->addWidget(picture(132, option_picture(132)));
    pictures->addStretch();

    auto* spaces_row = new QHBoxLayout;
    spaces_row->addSpacing(20);
    spaces_row->addWidget(label(1007, "When joining, leave "));
    spaces_row->addWidget(choice_box(1032, {"1", "2"}));
    spaces_row->addWidget(label(1008, "space(s) in between sentences."));
    spaces_row->addStretch();

    auto* indent_row = new QHBoxLayout;
    indent_row->addWidget(check_box(1014, "If a line is indented by"));
    indent_row->addWidget(number_field(1015, 3));
    indent_row->addWidget(label(1016, "or more spaces, assume it is the"));
    indent_row->addStretch();
    auto* indent_note = new QHBoxLayout;
    indent_note->addSpacing(20);
    indent_note->addWidget(label(1017, "beginning of a new paragraph, and don't join it."));

    auto* length_row = new QHBoxLayout;
    length_row->addWidget(label(1011, "Maximum number of characters on a paragraph line:"));
    length_row->addWidget(number_field(1012, 6));
    length_row->addWidget(check_box(1013, "Unlimited"));
    length_row->addStretch();

    // The controls that only mean something while lines are joined stand indented under 1006.
    auto* joined = new QVBoxLayout;
    joined->setContentsMargins(20, 0, 0, 0);
    joined->addWidget(check_box(1003, "Assume the end of a sentence indicates the end of a paragraph"));
    joined->addLayout(spaces_row);
    joined->addWidget(check_box(1010, "Assume one or more blank lines indicate separate paragraphs"));
    joined->addLayout(indent_row);
    joined->addLayout(indent_note);
    joined->addLayout(length_row);

    auto* layout = new QVBoxLayout;
    layout->addLayout(pictures);
    layout->addWidget(check_box(1006, "Remove unwanted line breaks by joining lines to form paragraphs "));
    layout->addLayout(joined);
    finish_page(layout);
}

void D_opt_para::load_from_prefs()
{
    trace_location(QM_HERE);
    remove_line_breaks = g_prefs->get_temp_num(Number_key::para_remove_line_breaks);
    punct_mark_ends_para = g_prefs->get_temp_num(Number_key::para_punct_mark_ends_para);
    spaces_between_sents = g_prefs->get_temp_num(Number_key::para_spaces_between_sents) - 1;
    blank_lines_separate_paras = g_prefs->get_temp_num(Number_key::para_blank_lines_separate_paras);
    const int max_chars = g_prefs->get_temp_num(Number_key::para_max_chars_on_para_line);
    max_chars_on_para_line = int_to_string(max_chars);
    unlimited = max_chars == 0 ? 1 : 0;
    indented_makes_new_para = g_prefs->get_temp_num(Number_key::para_indented_makes_new_para);
    indent_spaces_for_new_para = int_to_string(g_prefs->get_temp_num(Number_key::para_num_indent_spaces_for_new_para));
    trace_location(QM_HERE);
}

void D_opt_para::store_to_prefs()
{
    trace_location(QM_HERE);
    g_prefs->set_temp_num(Number_key::para_remove_line_breaks, remove_line_breaks);
    g_prefs->set_temp_num(Number_key::para_punct_mark_ends_para, punct_mark_ends_para);
    g_prefs->set_temp_num(Number_key::para_spaces_between_sents, spaces_between_sents + 1);
    g_prefs->set_temp_num(Number_key::para_blank_lines_separate_paras, blank_lines_separate_paras);
    g_prefs->set_temp_num(Number_key::para_max_chars_on_para_line,
                          unlimited ? 0 : string_to_int(max_chars_on_para_line));
    g_prefs->set_temp_num(Number_key::para_indented_makes_new_para, indented_makes_new_para);
    g_prefs->set_temp_num(Number_key::para_num_indent_spaces_for_new_para, string_to_int(indent_spaces_for_new_para));
    trace_location(QM_HERE);
}

void D_opt_para::DoDataExchange(Dialog_data& data)
{
    data.check(1006, remove_line_breaks);
    data.check(1003, punct_mark_ends_para);
    data.combo_index(1032, spaces_between_sents);
    data.check(1010, blank_lines_separate_paras);
    data.check(1014, indented_makes_new_para);
    data.text(1015, indent_spaces_for_new_para, 3);
    data.text(1012, max_chars_on_para_line, 6);
    data.check(1013, unlimited);
}

void D_opt_para::enable_controls()
{
    constexpr int joining_controls[] = {1009, 1003, 1007, 1032, 1008, 1010, 1011,
                                        1012, 1013, 1014, 1015, 1016, 1017};
    for (int id : joining_controls)
        enable_control(*this, id);
    if (!indented_makes_new_para)
        disable_control(*this, 1015);
    if (unlimited)
        disable_control(*this, 1012);
    if (punct_mark_ends_para) {
        for (int id : {1007, 1032, 1008})
            disable_control(*this, id);
    }
    if (!remove_line_breaks) {
        for (int id : joining_controls)
            disable_control(*this, id);
    }
}

bool D_opt_para::check_values()
{
    return require_number(indent_spaces_for_new_para, 1015,
                          "Please enter the number of spaces needed to assume a line is the beginning of a new "
                          "paragraph.") &&
           require_number(max_chars_on_para_line, 1012,
                          "Please enter the maximum number of characters on a paragraph line.");
}
