// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_opt_lists.h"

#include "control_functions.h"
#include "dialog_pictures.h"
#include "dialog_buttons.h"
#include "string_conv.h"

#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

using Lists = D_opt_lists;

// The fields in the order they are checked.
const Page_control lists_controls[] = {
    {.id = Lists::id_numbers_box, .kind = Page_control::check_box, .number = Number_key::list_id_numbers},
    {.id = Lists::id_roman_box, .kind = Page_control::check_box, .number = Number_key::list_id_roman},
    {.id = Lists::id_letters_box, .kind = Page_control::check_box, .number = Number_key::list_id_letters},
    {.id = Lists::id_bullet_box, .kind = Page_control::check_box, .number = Number_key::list_id_bullet},
    {.id = Lists::id_dash_box, .kind = Page_control::check_box, .number = Number_key::list_id_dash},
    {.id = Lists::id_star_box, .kind = Page_control::check_box, .number = Number_key::list_id_star},
    {.id = Lists::id_o_box, .kind = Page_control::check_box, .number = Number_key::list_id_o},
    {.id = Lists::custom_symbol_field, .kind = Page_control::text_field, .text = Text_key::list_id_custom},
    // Unticked, no custom symbol is stored.
    {.id = Lists::use_custom_box, .kind = Page_control::switch_box, .field = Lists::custom_symbol_field},
    // 0 like a paragraph, 1 indented with a fixed width.
    {.id = Lists::as_paragraph_button,
     .kind = Page_control::radio_group,
     .number = Number_key::list_format,
     .buttons = 2},
    {.id = Lists::adjust_indent_box, .kind = Page_control::check_box, .number = Number_key::list_adjust_indent},
    {.id = Lists::max_line_length_field,
     .kind = Page_control::number_field,
     .number = Number_key::list_max_line_length,
     .max_length = 6,
     .when_empty = QM_TEXT("D_opt_lists", "Please enter the maximum length of a list item line."),
     .minimum = 1,
     .too_small = QM_TEXT("D_opt_lists", "The maximum length of a list item line must be greater than zero.")},
    {.id = Lists::indent_spaces_field,
     .kind = Page_control::number_field,
     .number = Number_key::list_num_indent_spaces,
     .when_empty = QM_TEXT("D_opt_lists", "Please enter the list indentation.")},
};

// These are the seven identifier boxes without the custom one. Select All and Clear All loop over
// exactly these.
const std::vector<int> identifier_boxes = {Lists::id_numbers_box, Lists::id_roman_box, Lists::id_letters_box,
                                           Lists::id_bullet_box,  Lists::id_dash_box,  Lists::id_star_box,
                                           Lists::id_o_box};
// This is the same list plus use_custom_box, built once by a lambda that is called immediately.
// The rules below use it as the boxes that the format controls depend on.
const std::vector<int> identifier_and_custom_boxes = [] {
    std::vector<int> boxes = identifier_boxes;
    boxes.push_back(Lists::use_custom_box);
    return boxes;
}();
// These are all the controls of the right half that sit below the two format buttons.
const std::vector<int> format_controls = {Lists::adjust_indent_box,     Lists::indent_spaces_field,
                                          Lists::indent_note_label,     Lists::max_line_length_label,
                                          Lists::max_line_length_field, Lists::includes_indentation_label,
                                          Lists::indent_spaces_label};
const std::vector<int> format_choice = {Lists::as_paragraph_button, Lists::indented_button};

// format_controls appears in two rules: one tied to the paragraph button, with the third member
// false, and one tied to the identifier boxes. Every other rule leaves that member at its default.
const Enabling_rule lists_rules[] = {
    // The format's settings mean something for indented items only.
    {format_controls, {Lists::as_paragraph_button}, false},
    // Without an identifier there are no lists to format.
    {format_choice, identifier_and_custom_boxes},
    {format_controls, identifier_and_custom_boxes},
    {{Lists::custom_symbol_field}, {Lists::use_custom_box}},
    {{Lists::indent_spaces_field}, {Lists::adjust_indent_box}},
};

} // namespace

D_opt_lists::D_opt_lists(Program_context& context) : D_opt_page(context, tr("Lists"))
{
    // Left half: the identifiers.
    auto* custom_row = new QHBoxLayout;
    custom_row->addWidget(check_box(use_custom_box, tr("Custom symbol:")));
    QLineEdit* custom_field = text_field(custom_symbol_field);
    // The custom field is fixed at the width of ten zeros, so a longer symbol scrolls inside it.
    custom_field->setFixedWidth(custom_field->fontMetrics().horizontalAdvance("0000000000"));
    custom_row->addWidget(custom_field);
    custom_row->addStretch();
    // Id 0 marks a label that no table entry, rule or check refers to.
    auto* examples = label(0, tr("Examples:  --> +"));
    examples->setContentsMargins(20, 0, 0, 0);
    QPushButton* select_all = id_button(tr("Select All"), select_all_button);
    // Select All passes 1 and Clear All passes 0. Both go through set_all_identifiers, so the
    // controls and stored values stay in step.
    connect(select_all, &QPushButton::clicked, this, [this] { set_all_identifiers(1); });
    QPushButton* clear_all = id_button(tr("Clear All"), clear_all_button);
    connect(clear_all, &QPushButton::clicked, this, [this] { set_all_identifiers(0); });
    auto* all_row = new QHBoxLayout;
    all_row->addWidget(select_all);
    all_row->addWidget(clear_all);
    all_row->addStretch();

    auto* identifiers = new QVBoxLayout;
    identifiers->setSpacing(3);
    identifiers->addWidget(label(0, tr("Identify lists formatted using...")));
    identifiers->addWidget(check_box(id_numbers_box, tr("Numbers:  1.  1)  (1)")));
    identifiers->addWidget(check_box(id_roman_box, tr("Roman numerals:  i.  i)  (i)")));
    identifiers->addWidget(check_box(id_letters_box, tr("Letters:  a.  a)  (a)")));
    identifiers->addWidget(check_box(id_bullet_box, tr("A bullet symbol")));
    identifiers->addWidget(check_box(id_dash_box, tr("A dash:  -")));
    identifiers->addWidget(check_box(id_star_box, tr("A star:  *")));
    identifiers->addWidget(check_box(id_o_box, tr("The letter \"o\".")));
    identifiers->addLayout(custom_row);
    identifiers->addWidget(examples);
    identifiers->addSpacing(4);
    identifiers->addLayout(all_row);
    identifiers->addStretch();

    // Right half: the format.
    auto* formats = new QGridLayout;
    formats->addWidget(radio_button(as_paragraph_button, tr("Format each list item like an ordinary paragraph."), 150),
                       0, 0);
    formats->addWidget(picture(list_as_paragraphs_picture), 0, 1, Qt::AlignTop);
    formats->addWidget(radio_button(indented_button, tr("Indent each list item, and give it a fixed width."), 150), 1,
                       0);
    formats->addWidget(picture(list_indented_picture), 1, 1, Qt::AlignTop);
    // Only column 0 takes spare width, so the pictures keep their own size beside the texts.
    formats->setColumnStretch(0, 1);

    auto* indent_row = new QHBoxLayout;
    indent_row->addWidget(check_box(adjust_indent_box, tr("Adjust list indentation to")));
    indent_row->addWidget(number_field(indent_spaces_field, 3));
    indent_row->addWidget(label(indent_spaces_label, tr("spaces.")));
    indent_row->addStretch();
    QLabel* note =
        label(indent_note_label, tr("Note: This is the indentation position of the list identifier (1.  *  etc.).  The "
                                    "indentation of the remaining text is set automatically."));
    note->setWordWrap(true);
    note->setContentsMargins(20, 0, 0, 0);
    QLabel* length_label = label(max_line_length_label, tr("Maximum length of a list item line:"));
    auto* length_row = new QHBoxLayout;
    length_row->addWidget(number_field(max_line_length_field, 6));
    length_row->addWidget(label(includes_indentation_label, tr("(includes indentation)")));
    length_row->addStretch();

    auto* format = new QVBoxLayout;
    format->setSpacing(3);
    format->addWidget(label(0, tr("List Format:  (choose one)")));
    format->addLayout(formats);
    format->addSpacing(4);
    format->addLayout(indent_row);
    format->addWidget(note);
    format->addWidget(length_label);
    format->addLayout(length_row);
    format->addStretch();

    auto* divider = new QFrame;
    divider->setFrameShape(QFrame::VLine);
    divider->setFrameShadow(QFrame::Sunken);

    auto* layout = new QHBoxLayout;
    layout->addLayout(identifiers);
    layout->addWidget(divider);
    // The format half gets stretch 1, so any extra width goes to the right side. The identifiers
    // keep their natural width.
    layout->addLayout(format, 1);
    // The rules are passed together with the control table, so they take effect as the page is
    // finished.
    finish_page(layout, lists_controls, lists_rules);
}

bool D_opt_lists::check_values()
{
    // The base checks from lists_controls run first, including the empty field and minimum 1
    // checks. The comparison below runs only when they pass.
    if (!D_opt_page::check_values())
        return false;
    // The comparison is made only while both fields are enabled, so a disabled field never blocks
    // OK. Example: indent 4 with length 4 is refused, while 3 with 4 passes. refuse's result is
    // returned as this check's result.
    if (is_control_enabled(*this, max_line_length_field) && is_control_enabled(*this, indent_spaces_field) &&
        string_to_int(text_value(indent_spaces_field)) >= string_to_int(text_value(max_line_length_field)))
        return refuse(
            QM_TEXT("D_opt_lists", "The list indentation must be less then the maximum length of a list item line."),
            indent_spaces_field);
    return true;
}

void D_opt_lists::set_all_identifiers(int ticked)
{
    // Reading the controls first keeps any edits made since the last read. UpdateData(false) then
    // writes the changed values back to the page.
    UpdateData(true);
    for (int id : identifier_boxes)
        number_value(id) = ticked;
    // Clear All also unticks the custom symbol, so no identifier is left at all. Select All leaves
    // that box as it was.
    if (!ticked)
        number_value(use_custom_box) = 0;
    UpdateData(false);
    // on_setting_changed is called because these changes came through the values, not through a
    // click on each box.
    on_setting_changed();
}
