// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_opt_spacing.h"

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

// The Spacing page: builds rows of check boxes, number fields, a choice box, pictures and notes,
// and moves their values between the working copy of the preferences and member fields. Numbers
// shown in text fields are held as strings, made with int_to_string on load and turned back with
// string_to_int on store. The sentence-spacing choice is held as an item index, one less than the
// number of spaces. enable_controls greys each field whose check box is off, and check_values
// refuses a value that is missing.
D_opt_spacing::D_opt_spacing(Program_context& context) : D_opt_page(context, tr("Spacing"))
{
    auto* indent_row = new QHBoxLayout;
    indent_row->addWidget(check_box(adjust_para_indent_box, tr("Adjust paragraph indentation to")));
    indent_row->addWidget(number_field(spaces_to_indent_field, 3));
    indent_row->addWidget(label(0, tr("spaces.")));
    indent_row->addStretch();
    indent_row->addWidget(picture(before_indenting_picture));
    indent_row->addWidget(label(indent_arrow_label, "<->"));
    indent_row->addWidget(picture(after_indenting_picture));
    // Id 0 leaves the tip without a control id of its own. The left margin of 20 indents it, as
    // the sentence row and its note are indented by 20.
    auto* tip = label(0, tr("Tip: to remove all leading spaces, set this to zero."));
    tip->setContentsMargins(20, 0, 0, 0);

    auto* lines_row = new QHBoxLayout;
    lines_row->addWidget(check_box(adjust_para_spacing_box, tr("Adjust paragraph spacing to")));
    lines_row->addWidget(number_field(lines_between_paras_field, 3));
    lines_row->addWidget(label(0, tr("line(s) in between paragraphs.")));
    lines_row->addStretch();

    auto* sentence_row = new QHBoxLayout;
    sentence_row->addSpacing(20);
    sentence_row->addWidget(label(spaces_between_sents_label, tr("Number of spaces in between sentences:")));
    // Item 0 is "1" and item 1 is "2": the index is the number of spaces minus one, which
    // load_from_prefs and store_to_prefs convert.
    sentence_row->addWidget(choice_box(spaces_between_sents_choice, {"1", "2"}));
    sentence_row->addStretch();
    QLabel* sentence_note =
        label(sentence_note_label, tr("This is the number of spaces after a punctuation mark, such as a period."));
    sentence_note->setWordWrap(true);
    sentence_note->setContentsMargins(20, 0, 0, 0);

    auto* tab_row = new QHBoxLayout;
    tab_row->addWidget(label(0, tr("Tab Stops:")));
    tab_row->addWidget(number_field(tab_stops_field, 3));
    tab_row->addWidget(label(0, tr("spaces")));
    tab_row->addStretch();

    auto* layout = new QVBoxLayout;
    layout->addLayout(indent_row);
    layout->addWidget(tip);
    layout->addSpacing(6);
    layout->addLayout(lines_row);
    layout->addSpacing(6);
    layout->addWidget(check_box(remove_extra_spaces_box, tr("Remove extra spaces between words")));
    layout->addWidget(check_box(clean_up_sent_spacing_box, tr("Clean up spacing between sentences")));
    layout->addLayout(sentence_row);
    layout->addWidget(sentence_note);
    layout->addSpacing(6);
    layout->addLayout(tab_row);
    finish_page(layout);
}

void D_opt_spacing::load_from_prefs()
{
    trace_location(QM_HERE);
    adjust_para_indent = context.g_prefs->get_temp_num(Number_key::spac_adjust_para_indent);
    // The stored number becomes text for the field; for example 5 becomes "5", and DoDataExchange
    // exchanges at most 3 characters of it.
    spaces_to_indent = int_to_string(context.g_prefs->get_temp_num(Number_key::spac_num_spaces_to_indent));
    adjust_para_spacing = context.g_prefs->get_temp_num(Number_key::spac_adjust_para_spacing);
    lines_between_paras = int_to_string(context.g_prefs->get_temp_num(Number_key::spac_lines_between_paras));
    remove_extra_spaces = context.g_prefs->get_temp_num(Number_key::spac_rem_extra_spaces_between_words);
    clean_up_sent_spacing = context.g_prefs->get_temp_num(Number_key::spac_clean_up_sent_spacing);
    // Example: a stored 2 spaces becomes index 1, which selects the item "2" in the choice box.
    spaces_between_sents = context.g_prefs->get_temp_num(Number_key::spac_num_spaces_between_sents) - 1;
    tab_stops = int_to_string(context.g_prefs->get_temp_num(Number_key::spac_tab_stops));
    trace_location(QM_HERE);
}

void D_opt_spacing::store_to_prefs()
{
    trace_location(QM_HERE);
    context.g_prefs->set_temp_num(Number_key::spac_adjust_para_indent, adjust_para_indent);
    // The field's text becomes a number again; for example "5" is stored as 5.
    context.g_prefs->set_temp_num(Number_key::spac_num_spaces_to_indent, string_to_int(spaces_to_indent));
    context.g_prefs->set_temp_num(Number_key::spac_adjust_para_spacing, adjust_para_spacing);
    context.g_prefs->set_temp_num(Number_key::spac_lines_between_paras, string_to_int(lines_between_paras));
    context.g_prefs->set_temp_num(Number_key::spac_rem_extra_spaces_between_words, remove_extra_spaces);
    context.g_prefs->set_temp_num(Number_key::spac_clean_up_sent_spacing, clean_up_sent_spacing);
    // Example: index 0 (the item "1") is stored as 1 space.
    context.g_prefs->set_temp_num(Number_key::spac_num_spaces_between_sents, spaces_between_sents + 1);
    context.g_prefs->set_temp_num(Number_key::spac_tab_stops, string_to_int(tab_stops));
    trace_location(QM_HERE);
}

void D_opt_spacing::DoDataExchange(Dialog_data& data)
{
    data.check(adjust_para_indent_box, adjust_para_indent);
    // The limit of 3 is the same width that number_field was given for this field in the
    // constructor.
    data.text(spaces_to_indent_field, spaces_to_indent, 3);
    data.check(adjust_para_spacing_box, adjust_para_spacing);
    data.text(lines_between_paras_field, lines_between_paras, 3);
    data.check(remove_extra_spaces_box, remove_extra_spaces);
    data.check(clean_up_sent_spacing_box, clean_up_sent_spacing);
    // The value moved here is the item index, not the number of spaces.
    data.combo_index(spaces_between_sents_choice, spaces_between_sents);
    data.text(tab_stops_field, tab_stops, 3);
}

void D_opt_spacing::enable_controls()
{
    // Every dependent control is enabled first and then disabled only where its check box is off,
    // so ticking a box again brings its controls back.
    for (Control_id id : {spaces_to_indent_field, indent_arrow_label, lines_between_paras_field,
                          spaces_between_sents_choice, spaces_between_sents_label, sentence_note_label})
        enable_control(*this, id);
    // With indentation off, both the indent field and the arrow between the pictures are greyed.
    if (!adjust_para_indent) {
        disable_control(*this, spaces_to_indent_field);
        disable_control(*this, indent_arrow_label);
    }
    if (!adjust_para_spacing)
        disable_control(*this, lines_between_paras_field);
    // With sentence cleanup off, the choice, its label and its note are all greyed together.
    if (!clean_up_sent_spacing) {
        for (Control_id id : {spaces_between_sents_choice, spaces_between_sents_label, sentence_note_label})
            disable_control(*this, id);
    }
}

// The tab stops field has no check box, so an empty value there is always refused. The && stops at
// the first field that is refused, so only one message is shown at a time.
bool D_opt_spacing::check_values()
{
    if (tab_stops.empty())
        return refuse(QM_TEXT("D_opt_spacing", "Please enter a value for the tab stops."), tab_stops_field);
    // Both fields are enabled exactly while their check box is ticked.
    return require_number(spaces_to_indent, spaces_to_indent_field,
                          QM_TEXT("D_opt_spacing", "Please enter the paragraph indentation.")) &&
           require_number(lines_between_paras, lines_between_paras_field,
                          QM_TEXT("D_opt_spacing", "Please enter the number of lines to place in between paragraphs."));
}
