// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_opt_para.h"

#include "Cleaning_prefs.h"
#include "Dialog_data.h"
#include "control_functions.h"
#include "dialog_pictures.h"
#include "diagnostics.h"
#include "Program_context.h"
#include "string_conv.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

// The layout is a picture row, the master "remove line breaks" box, and under it the joining
// controls that enable_controls ties to that box.
D_opt_para::D_opt_para(Program_context& context) : D_opt_page(context, tr("Paragraph"))
{
    auto* pictures = new QHBoxLayout;
    pictures->addStretch();
    pictures->addWidget(picture(before_joining_picture));
    pictures->addWidget(label(joining_arrow_label, "->"));
    pictures->addWidget(picture(after_joining_picture));
    pictures->addStretch();

    auto* spaces_row = new QHBoxLayout;
    spaces_row->addSpacing(20);
    spaces_row->addWidget(label(when_joining_label, tr("When joining, leave ")));
    // The item index is the member's value, so index 0 means one space and index 1 means two.
    spaces_row->addWidget(choice_box(spaces_between_sents_choice, {"1", "2"}));
    spaces_row->addWidget(label(sentence_spaces_label, tr("space(s) in between sentences.")));
    spaces_row->addStretch();

    auto* indent_row = new QHBoxLayout;
    indent_row->addWidget(check_box(indented_makes_new_para_box, tr("If a line is indented by")));
    indent_row->addWidget(number_field(indent_spaces_field, 3));
    indent_row->addWidget(label(indent_spaces_label, tr("or more spaces, assume it is the")));
    indent_row->addStretch();
    auto* indent_note = new QHBoxLayout;
    indent_note->addSpacing(20);
    indent_note->addWidget(label(indent_note_label, tr("beginning of a new paragraph, and don't join it.")));

    auto* length_row = new QHBoxLayout;
    length_row->addWidget(label(max_chars_label, tr("Maximum number of characters on a paragraph line:")));
    length_row->addWidget(number_field(max_chars_field, 6));
    length_row->addWidget(check_box(unlimited_box, tr("Unlimited")));
    length_row->addStretch();

    // The controls that only mean something while lines are joined stand
    // indented under remove_line_breaks_box.
    auto* joined = new QVBoxLayout;
    joined->setContentsMargins(20, 0, 0, 0);
    joined->addWidget(
        check_box(punct_mark_ends_para_box, tr("Assume the end of a sentence indicates the end of a paragraph")));
    joined->addLayout(spaces_row);
    joined->addWidget(
        check_box(blank_lines_separate_paras_box, tr("Assume one or more blank lines indicate separate paragraphs")));
    joined->addLayout(indent_row);
    joined->addLayout(indent_note);
    joined->addLayout(length_row);

    auto* layout = new QVBoxLayout;
    layout->addLayout(pictures);
    layout->addWidget(
        check_box(remove_line_breaks_box, tr("Remove unwanted line breaks by joining lines to form paragraphs ")));
    layout->addLayout(joined);
    finish_page(layout);
}

// Turns the stored values into the forms the controls use. Numbers become text, and the sentence
// spacing becomes a combo index.
void D_opt_para::load_from_prefs()
{
    trace_location(QM_HERE);
    remove_line_breaks = context.g_prefs->get_temp_num(Number_key::para_remove_line_breaks);
    punct_mark_ends_para = context.g_prefs->get_temp_num(Number_key::para_punct_mark_ends_para);
    // A stored 2 spaces gives index 1, which is the item "2". store_to_prefs adds the 1 back.
    spaces_between_sents = context.g_prefs->get_temp_num(Number_key::para_spaces_between_sents) - 1;
    blank_lines_separate_paras = context.g_prefs->get_temp_num(Number_key::para_blank_lines_separate_paras);
    const int max_chars = context.g_prefs->get_temp_num(Number_key::para_max_chars_on_para_line);
    max_chars_on_para_line = int_to_string(max_chars);
    // A stored maximum of 0 means unlimited. The field then shows "0" and the Unlimited box is
    // ticked.
    unlimited = max_chars == 0 ? 1 : 0;
    indented_makes_new_para = context.g_prefs->get_temp_num(Number_key::para_indented_makes_new_para);
    indent_spaces_for_new_para =
        int_to_string(context.g_prefs->get_temp_num(Number_key::para_num_indent_spaces_for_new_para));
    trace_location(QM_HERE);
}

// The inverse of load_from_prefs, so a load followed by a store without edits writes the same
// values.
void D_opt_para::store_to_prefs()
{
    trace_location(QM_HERE);
    context.g_prefs->set_temp_num(Number_key::para_remove_line_breaks, remove_line_breaks);
    context.g_prefs->set_temp_num(Number_key::para_punct_mark_ends_para, punct_mark_ends_para);
    context.g_prefs->set_temp_num(Number_key::para_spaces_between_sents, spaces_between_sents + 1);
    context.g_prefs->set_temp_num(Number_key::para_blank_lines_separate_paras, blank_lines_separate_paras);
    // When Unlimited is ticked, 0 is stored whatever the field holds. For example, a field showing
    // "72" with Unlimited ticked stores 0.
    context.g_prefs->set_temp_num(Number_key::para_max_chars_on_para_line,
                                  unlimited ? 0 : string_to_int(max_chars_on_para_line));
    context.g_prefs->set_temp_num(Number_key::para_indented_makes_new_para, indented_makes_new_para);
    context.g_prefs->set_temp_num(Number_key::para_num_indent_spaces_for_new_para,
                                  string_to_int(indent_spaces_for_new_para));
    trace_location(QM_HERE);
}

void D_opt_para::DoDataExchange(Dialog_data& data)
{
    data.check(remove_line_breaks_box, remove_line_breaks);
    data.check(punct_mark_ends_para_box, punct_mark_ends_para);
    data.combo_index(spaces_between_sents_choice, spaces_between_sents);
    data.check(blank_lines_separate_paras_box, blank_lines_separate_paras);
    data.check(indented_makes_new_para_box, indented_makes_new_para);
    // The two number fields are exchanged as text, with 3 for the indent field and 6 for the
    // length field. These are the same numbers passed to number_field in the constructor.
    data.text(indent_spaces_field, indent_spaces_for_new_para, 3);
    data.text(max_chars_field, max_chars_on_para_line, 6);
    data.check(unlimited_box, unlimited);
}

// Every joining control is enabled first, then each rule disables some of them. The line-break
// rule runs last, so it overrides all the others. For example, with remove_line_breaks on,
// punct_mark_ends_para on and unlimited on, the spacing row and the length field are disabled and
// the rest stay enabled.
void D_opt_para::enable_controls()
{
    constexpr Control_id joining_controls[] = {
        joining_arrow_label,   punct_mark_ends_para_box,       when_joining_label,  spaces_between_sents_choice,
        sentence_spaces_label, blank_lines_separate_paras_box, max_chars_label,     max_chars_field,
        unlimited_box,         indented_makes_new_para_box,    indent_spaces_field, indent_spaces_label,
        indent_note_label};
    for (Control_id id : joining_controls)
        enable_control(*this, id);
    if (!indented_makes_new_para)
        disable_control(*this, indent_spaces_field);
    if (unlimited)
        disable_control(*this, max_chars_field);
    // When sentence ends already end paragraphs, the spacing row is disabled.
    if (punct_mark_ends_para) {
        for (Control_id id : {when_joining_label, spaces_between_sents_choice, sentence_spaces_label})
            disable_control(*this, id);
    }
    if (!remove_line_breaks) {
        for (Control_id id : joining_controls)
            disable_control(*this, id);
    }
}

// The indent field is checked first, and && stops at the first refusal, so only one message is
// shown at a time. Neither number is compared with a range here.
bool D_opt_para::check_values()
{
    return require_number(indent_spaces_for_new_para, indent_spaces_field,
                          QM_TEXT("D_opt_para",
                                  "Please enter the number of spaces needed to assume a line is the beginning of a new "
                                  "paragraph.")) &&
           require_number(max_chars_on_para_line, max_chars_field,
                          QM_TEXT("D_opt_para", "Please enter the maximum number of characters on a paragraph line."));
}
