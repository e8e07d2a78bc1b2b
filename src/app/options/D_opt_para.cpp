// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_opt_para.h"

#include "dialog_pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using Para = D_opt_para;

// One row for each setting the page stores. Labels and pictures hold no value, so they appear only
// in the rules, which reach them by the id label() gives them. With first = 1, item 0 of the
// spaces choice stores 1 and item 1 stores 2. Unlimited is ticked when max_chars is stored as 0,
// and while it is ticked, 0 is stored.
const Page_control para_controls[] = {
    {.id = Para::remove_line_breaks_box,
     .kind = Page_control::check_box,
     .number = Number_key::para_remove_line_breaks},
    {.id = Para::punct_mark_ends_para_box,
     .kind = Page_control::check_box,
     .number = Number_key::para_punct_mark_ends_para},
    {.id = Para::spaces_between_sents_choice,
     .kind = Page_control::choice,
     .number = Number_key::para_spaces_between_sents,
     .first = 1},
    {.id = Para::blank_lines_separate_paras_box,
     .kind = Page_control::check_box,
     .number = Number_key::para_blank_lines_separate_paras},
    {.id = Para::indented_makes_new_para_box,
     .kind = Page_control::check_box,
     .number = Number_key::para_indented_makes_new_para},
    {.id = Para::indent_spaces_field,
     .kind = Page_control::number_field,
     .number = Number_key::para_num_indent_spaces_for_new_para,
     .max_length = 3,
     .when_empty = QM_TEXT("D_opt_para", "Please enter the number of spaces needed to assume a line is the "
                                         "beginning of a new paragraph.")},
    {.id = Para::max_chars_field,
     .kind = Page_control::number_field,
     .number = Number_key::para_max_chars_on_para_line,
     .max_length = 6,
     .when_empty = QM_TEXT("D_opt_para", "Please enter the maximum number of characters on a paragraph line.")},
    // No limit: 0 is stored.
    {.id = Para::unlimited_box,
     .kind = Page_control::switch_box,
     .field = Para::max_chars_field,
     .ticked_is_none = true},
};

// The controls that only mean something while lines are joined stand
// indented under remove_line_breaks_box.
const Enabling_rule para_rules[] = {
    {{Para::joining_arrow_label, Para::punct_mark_ends_para_box, Para::when_joining_label,
      Para::spaces_between_sents_choice, Para::sentence_spaces_label, Para::blank_lines_separate_paras_box,
      Para::max_chars_label, Para::max_chars_field, Para::unlimited_box, Para::indented_makes_new_para_box,
      Para::indent_spaces_field, Para::indent_spaces_label, Para::indent_note_label},
     {Para::remove_line_breaks_box}},
    {{Para::indent_spaces_field}, {Para::indented_makes_new_para_box}},
    {{Para::max_chars_field}, {Para::unlimited_box}, false},
    // A sentence end ends the paragraph: no spaces are left between sentences.
    {{Para::when_joining_label, Para::spaces_between_sents_choice, Para::sentence_spaces_label},
     {Para::punct_mark_ends_para_box},
     false},
};

} // namespace

// The controls are built and laid out first. finish_page() at the end finds them by id, so every
// id used in para_controls or para_rules must be created here.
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
    // The table's first = 1 stores the item index plus 1, so each item's text equals the number
    // stored.
    spaces_row->addWidget(choice_box(spaces_between_sents_choice, {"1", "2"}));
    spaces_row->addWidget(label(sentence_spaces_label, tr("space(s) in between sentences.")));
    spaces_row->addStretch();

    auto* indent_row = new QHBoxLayout;
    indent_row->addWidget(check_box(indented_makes_new_para_box, tr("If a line is indented by")));
    // 3 digits wide, matching the row's max_length of 3.
    indent_row->addWidget(number_field(indent_spaces_field, 3));
    indent_row->addWidget(label(indent_spaces_label, tr("or more spaces, assume it is the")));
    indent_row->addStretch();
    auto* indent_note = new QHBoxLayout;
    indent_note->addSpacing(20);
    indent_note->addWidget(label(indent_note_label, tr("beginning of a new paragraph, and don't join it.")));

    auto* length_row = new QHBoxLayout;
    length_row->addWidget(label(max_chars_label, tr("Maximum number of characters on a paragraph line:")));
    // 6 digits wide, matching the row's max_length of 6.
    length_row->addWidget(number_field(max_chars_field, 6));
    // Ticking Unlimited disables max_chars_field through the third rule and makes the page store 0
    // for it. An empty field is then taken as "0" rather than refused.
    length_row->addWidget(check_box(unlimited_box, tr("Unlimited")));
    length_row->addStretch();

    auto* joined = new QVBoxLayout;
    // The joining controls stand 20 pixels in from the check box that governs them. The spaces and
    // note rows add another 20 of their own.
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
    // Under the rules, the arrow label and every control in joined are disabled while
    // remove_line_breaks_box is unticked. indent_spaces_field also needs
    // indented_makes_new_para_box ticked, and max_chars_field needs Unlimited unticked. Ticking
    // punct_mark_ends_para_box disables the spaces row.
    finish_page(layout, para_controls, para_rules);
}
