// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_opt_spacing.h"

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

D_opt_spacing::D_opt_spacing() : D_opt_page("Spacing")
{
    auto* indent_row = new QHBoxLayout;
    indent_row->addWidget(check_box(1002, "Adjust paragraph indentation to"));
    indent_row->addWidget(number_field(1026, 3));
    indent_row->addWidget(label(0, "spaces."));
    indent_row->addStretch();
    indent_row->addWidget(picture(133, option_picture(133)));
    indent_row->addWidget(label(1007, "<->"));
    indent_row->addWidget(picture(134, option_picture(134)));
    auto* tip = label(0, "Tip: to remove all leading spaces, set this to zero.");
    tip->setContentsMargins(20, 0, 0, 0);

    auto* lines_row = new QHBoxLayout;
    lines_row->addWidget(check_box(1027, "Adjust paragraph spacing to"));
    lines_row->addWidget(number_field(1028, 3));
    lines_row->addWidget(label(0, "line(s) in between paragraphs."));
    lines_row->addStretch();

    auto* sentence_row = new QHBoxLayout;
    sentence_row->addSpacing(20);
    sentence_row->addWidget(label(1008, "Number of spaces in between sentences:"));
    sentence_row->addWidget(choice_box(1031, {"1", "2"}));
    sentence_row->addStretch();
    QLabel* sentence_note = label(1009, "This is the number of spaces after a punctuation mark, such as a period.");
    sentence_note->setWordWrap(true);
    sentence_note->setContentsMargins(20, 0, 0, 0);

    auto* tab_row = new QHBoxLayout;
    tab_row->addWidget(label(0, "Tab Stops:"));
    tab_row->addWidget(number_field(1063, 3));
    tab_row->addWidget(label(0, "spaces"));
    tab_row->addStretch();

    auto* layout = new QVBoxLayout;
    layout->addLayout(indent_row);
    layout->addWidget(tip);
    layout->addSpacing(6);
    layout->addLayout(lines_row);
    layout->addSpacing(6);
    layout->addWidget(check_box(1029, "Remove extra spaces between words"));
    layout->addWidget(check_box(1030, "Clean up spacing between sentences"));
    layout->addLayout(sentence_row);
    layout->addWidget(sentence_note);
    layout->addSpacing(6);
    layout->addLayout(tab_row);
    finish_page(layout);
}

void D_opt_spacing::load_from_prefs()
{
    trace_location(QM_HERE);
    adjust_para_indent = g_prefs->get_temp_num(Number_key::spac_adjust_para_indent);
    spaces_to_indent = int_to_string(g_prefs->get_temp_num(Number_key::spac_num_spaces_to_indent));
    adjust_para_spacing = g_prefs->get_temp_num(Number_key::spac_adjust_para_spacing);
    lines_between_paras = int_to_string(g_prefs->get_temp_num(Number_key::spac_lines_between_paras));
    remove_extra_spaces = g_prefs->get_temp_num(Number_key::spac_rem_extra_spaces_between_words);
    clean_up_sent_spacing = g_prefs->get_temp_num(Number_key::spac_clean_up_sent_spacing);
    spaces_between_sents = g_prefs->get_temp_num(Number_key::spac_num_spaces_between_sents) - 1;
    tab_stops = int_to_string(g_prefs->get_temp_num(Number_key::spac_tab_stops));
    trace_location(QM_HERE);
}

void D_opt_spacing::store_to_prefs()
{
    trace_location(QM_HERE);
    g_prefs->set_temp_num(Number_key::spac_adjust_para_indent, adjust_para_indent);
    g_prefs->set_temp_num(Number_key::spac_num_spaces_to_indent, string_to_int(spaces_to_indent));
    g_prefs->set_temp_num(Number_key::spac_adjust_para_spacing, adjust_para_spacing);
    g_prefs->set_temp_num(Number_key::spac_lines_between_paras, string_to_int(lines_between_paras));
    g_prefs->set_temp_num(Number_key::spac_rem_extra_spaces_between_words, remove_extra_spaces);
    g_prefs->set_temp_num(Number_key::spac_clean_up_sent_spacing, clean_up_sent_spacing);
    g_prefs->set_temp_num(Number_key::spac_num_spaces_between_sents, spaces_between_sents + 1);
    g_prefs->set_temp_num(Number_key::spac_tab_stops, string_to_int(tab_stops));
    trace_location(QM_HERE);
}

void D_opt_spacing::DoDataExchange(Dialog_data& data)
{
    data.check(1002, adjust_para_indent);
    data.text(1026, spaces_to_indent, 3);
    data.check(1027, adjust_para_spacing);
    data.text(1028, lines_between_paras, 3);
    data.check(1029, remove_extra_spaces);
    data.check(1030, clean_up_sent_spacing);
    data.combo_index(1031, spaces_between_sents);
    data.text(1063, tab_stops, 3);
}

void D_opt_spacing::enable_controls()
{
    for (int id : {1026, 1007, 1028, 1031, 1008, 1009})
        enable_control(*this, id);
    if (!adjust_para_indent) {
        disable_control(*this, 1026);
        disable_control(*this, 1007);
    }
    if (!adjust_para_spacing)
        disable_control(*this, 1028);
    if (!clean_up_sent_spacing) {
        for (int id : {1031, 1008, 1009})
            disable_control(*this, id);
    }
}

bool D_opt_spacing::check_values()
{
    if (tab_stops.empty())
        return refuse("Please enter a value for the tab stops.", 1063);
    // Both fields are enabled exactly while their check box is ticked.
    return require_number(spaces_to_indent, 1026, "Please enter the paragraph indentation.") &&
           require_number(lines_between_paras, 1028, "Please enter the number of lines to place in between paragraphs.");
}
