// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_opt_spacing.h"

#include "dialog_pictures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

using Spacing = D_opt_spacing;

// The fields in the order they are checked.
const Page_control spacing_controls[] = {
    {.id = Spacing::tab_stops_field,
     .kind = Page_control::number_field,
     .number = Number_key::spac_tab_stops,
     .max_length = 3,
     .when_empty = QM_TEXT("D_opt_spacing", "Please enter a value for the tab stops.")},
    {.id = Spacing::adjust_para_indent_box,
     .kind = Page_control::check_box,
     .number = Number_key::spac_adjust_para_indent},
    {.id = Spacing::spaces_to_indent_field,
     .kind = Page_control::number_field,
     .number = Number_key::spac_num_spaces_to_indent,
     .max_length = 3,
     .when_empty = QM_TEXT("D_opt_spacing", "Please enter the paragraph indentation.")},
    {.id = Spacing::adjust_para_spacing_box,
     .kind = Page_control::check_box,
     .number = Number_key::spac_adjust_para_spacing},
    {.id = Spacing::lines_between_paras_field,
     .kind = Page_control::number_field,
     .number = Number_key::spac_lines_between_paras,
     .max_length = 3,
     .when_empty = QM_TEXT("D_opt_spacing", "Please enter the number of lines to place in between paragraphs.")},
    {.id = Spacing::remove_extra_spaces_box,
     .kind = Page_control::check_box,
     .number = Number_key::spac_rem_extra_spaces_between_words},
    {.id = Spacing::clean_up_sent_spacing_box,
     .kind = Page_control::check_box,
     .number = Number_key::spac_clean_up_sent_spacing},
    {.id = Spacing::spaces_between_sents_choice,
     .kind = Page_control::choice,
     .number = Number_key::spac_num_spaces_between_sents,
     .first = 1},
};

// Each rule has while_ticked left true, so its controls are enabled only while its check box is
// ticked. An unticked "Adjust paragraph indentation" greys the indent field and the arrow between
// the pictures. Per Page_control, an empty number field that is disabled is taken as 0 rather than
// refused with its when_empty message.
const Enabling_rule spacing_rules[] = {
    {{Spacing::spaces_to_indent_field, Spacing::indent_arrow_label}, {Spacing::adjust_para_indent_box}},
    {{Spacing::lines_between_paras_field}, {Spacing::adjust_para_spacing_box}},
    {{Spacing::spaces_between_sents_choice, Spacing::spaces_between_sents_label, Spacing::sentence_note_label},
     {Spacing::clean_up_sent_spacing_box}},
};

} // namespace

// Unlike the Repairs page, this page is laid out by hand and ignores the table's label field. The
// widgets are tied to their table rows and rules only by the Control_id each is created with.
D_opt_spacing::D_opt_spacing(Program_context& context) : D_opt_page(context, tr("Spacing"))
{
    auto* indent_row = new QHBoxLayout;
    indent_row->addWidget(check_box(adjust_para_indent_box, tr("Adjust paragraph indentation to")));
    indent_row->addWidget(number_field(spaces_to_indent_field, 3));
    // Id 0 marks plain text that no table row or rule names, so it stays enabled whatever the
    // boxes show.
    indent_row->addWidget(label(0, tr("spaces.")));
    indent_row->addStretch();
    indent_row->addWidget(picture(before_indenting_picture));
    // The arrow has an id only so that the first rule can grey it together with the indent field.
    indent_row->addWidget(label(indent_arrow_label, "<->"));
    indent_row->addWidget(picture(after_indenting_picture));
    // The indent row sets no minimum, so it keeps the default of 0 and zero is accepted, as the
    // tip says.
    auto* tip = label(0, tr("Tip: to remove all leading spaces, set this to zero."));
    // The 20-pixel left margin matches the spacing at the start of the sentence row, so the lines
    // that belong to a check box sit indented under it.
    tip->setContentsMargins(20, 0, 0, 0);

    auto* lines_row = new QHBoxLayout;
    lines_row->addWidget(check_box(adjust_para_spacing_box, tr("Adjust paragraph spacing to")));
    lines_row->addWidget(number_field(lines_between_paras_field, 3));
    lines_row->addWidget(label(0, tr("line(s) in between paragraphs.")));
    lines_row->addStretch();

    auto* sentence_row = new QHBoxLayout;
    sentence_row->addSpacing(20);
    sentence_row->addWidget(label(spaces_between_sents_label, tr("Number of spaces in between sentences:")));
    // The choice row has first = 1, so item i stands for 1 + i: "1" stores 1 and "2" stores 2.
    sentence_row->addWidget(choice_box(spaces_between_sents_choice, {"1", "2"}));
    sentence_row->addStretch();
    QLabel* sentence_note =
        label(sentence_note_label, tr("This is the number of spaces after a punctuation mark, such as a period."));
    // Wrapping keeps this long sentence from widening the whole page.
    sentence_note->setWordWrap(true);
    sentence_note->setContentsMargins(20, 0, 0, 0);

    // The tab stops are shown last but come first in the table. Because the table gives the order
    // of the checks, an empty tab stops field is reported before an empty indent field.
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
    // The rules are passed with the table, and the widgets' enabled state follows the ticks of
    // their check boxes.
    finish_page(layout, spacing_controls, spacing_rules);
}
