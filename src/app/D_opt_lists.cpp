// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_opt_lists.h"

#include "Cleaning_prefs.h"
#include "Dialog_data.h"
#include "Wrapping_button.h"
#include "control_functions.h"
#include "dialog_pictures.h"
#include "diagnostics.h"
#include "dialog_buttons.h"
#include "Program_context.h"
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

D_opt_lists::D_opt_lists(Program_context& context) : D_opt_page(context, tr("Lists"))
{
    // Left half: the identifiers.
    auto* custom_row = new QHBoxLayout;
    custom_row->addWidget(check_box(use_custom_box, tr("Custom symbol:")));
    QLineEdit* custom_field = text_field(custom_symbol_field);
    // The custom symbol field has a fixed width of ten zeros, independent of the symbol's length.
    custom_field->setFixedWidth(custom_field->fontMetrics().horizontalAdvance("0000000000"));
    custom_row->addWidget(custom_field);
    custom_row->addStretch();
    auto* examples = label(0, tr("Examples:  --> +"));
    examples->setContentsMargins(20, 0, 0, 0);
    QPushButton* select_all = id_button(tr("Select All"), select_all_button);
    // Select All passes 1 and Clear All passes 0. See set_all_identifiers for how the custom box
    // is treated.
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
    auto* as_paragraph =
        new Wrapping_button<QRadioButton>(tr("Format each list item like an ordinary paragraph."), 150);
    // The radio buttons take their ids as object names so that enable_controls can find them
    // through control(id).
    as_paragraph->setObjectName(QString::number(as_paragraph_button));
    // A click records the format directly in list_format. DoDataExchange never exchanges it.
    connect(as_paragraph, &QRadioButton::clicked, this, [this] { on_list_format(0); });
    auto* indented = new Wrapping_button<QRadioButton>(tr("Indent each list item, and give it a fixed width."), 150);
    indented->setObjectName(QString::number(indented_button));
    connect(indented, &QRadioButton::clicked, this, [this] { on_list_format(1); });
    // The page ticks the radio buttons itself, from Number_key::list_format.
    as_paragraph->setAutoExclusive(false);
    indented->setAutoExclusive(false);
    auto* formats = new QGridLayout;
    formats->addWidget(as_paragraph, 0, 0);
    formats->addWidget(picture(list_as_paragraphs_picture), 0, 1, Qt::AlignTop);
    formats->addWidget(indented, 1, 0);
    formats->addWidget(picture(list_indented_picture), 1, 1, Qt::AlignTop);
    // Column 0, the text, takes all spare width, so the pictures keep their own size.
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
    // Stretch factor 1 gives the format half all the page's spare width. The identifiers half
    // keeps its natural width.
    layout->addLayout(format, 1);
    finish_page(layout);
}

// Converts the stored values into the page's members. The numbers become text for the two number
// fields.
void D_opt_lists::load_from_prefs()
{
    trace_location(QM_HERE);
    id_numbers = context.g_prefs->get_temp_num(Number_key::list_id_numbers);
    id_letters = context.g_prefs->get_temp_num(Number_key::list_id_letters);
    id_roman = context.g_prefs->get_temp_num(Number_key::list_id_roman);
    id_dash = context.g_prefs->get_temp_num(Number_key::list_id_dash);
    id_star = context.g_prefs->get_temp_num(Number_key::list_id_star);
    id_o = context.g_prefs->get_temp_num(Number_key::list_id_o);
    id_bullet = context.g_prefs->get_temp_num(Number_key::list_id_bullet);
    custom_symbol = context.g_prefs->get_temp_text(Text_key::list_id_custom);
    // use_custom is not stored on its own but comes from the symbol. A saved "->" ticks the box,
    // and an empty symbol leaves it unticked.
    use_custom = custom_symbol.empty() ? 0 : 1;
    list_format = context.g_prefs->get_temp_num(Number_key::list_format);
    adjust_indent = context.g_prefs->get_temp_num(Number_key::list_adjust_indent);
    indent_spaces = int_to_string(context.g_prefs->get_temp_num(Number_key::list_num_indent_spaces));
    max_line_length = int_to_string(context.g_prefs->get_temp_num(Number_key::list_max_line_length));
    trace_location(QM_HERE);
}

// The members go back under the same keys load_from_prefs reads from.
void D_opt_lists::store_to_prefs()
{
    trace_location(QM_HERE);
    context.g_prefs->set_temp_num(Number_key::list_id_numbers, id_numbers);
    context.g_prefs->set_temp_num(Number_key::list_id_letters, id_letters);
    context.g_prefs->set_temp_num(Number_key::list_id_roman, id_roman);
    context.g_prefs->set_temp_num(Number_key::list_id_dash, id_dash);
    context.g_prefs->set_temp_num(Number_key::list_id_star, id_star);
    context.g_prefs->set_temp_num(Number_key::list_id_o, id_o);
    context.g_prefs->set_temp_num(Number_key::list_id_bullet, id_bullet);
    // The symbol is stored only while its box is ticked. Unticking it stores an empty symbol, so
    // the box comes back unticked on the next load.
    context.g_prefs->set_temp_text(Text_key::list_id_custom, use_custom ? custom_symbol : std::string());
    context.g_prefs->set_temp_num(Number_key::list_format, list_format);
    context.g_prefs->set_temp_num(Number_key::list_adjust_indent, adjust_indent);
    // The text fields are stored as numbers here. Only check_values checks their content
    // beforehand.
    context.g_prefs->set_temp_num(Number_key::list_num_indent_spaces, string_to_int(indent_spaces));
    context.g_prefs->set_temp_num(Number_key::list_max_line_length, string_to_int(max_line_length));
    trace_location(QM_HERE);
}

// list_format has no line here because the radio buttons are set in enable_controls. The custom
// symbol text is exchanged even when its box is unticked.
void D_opt_lists::DoDataExchange(Dialog_data& data)
{
    data.check(id_numbers_box, id_numbers);
    data.check(id_roman_box, id_roman);
    data.check(id_letters_box, id_letters);
    data.check(id_bullet_box, id_bullet);
    data.check(id_dash_box, id_dash);
    data.check(id_star_box, id_star);
    data.check(id_o_box, id_o);
    data.check(use_custom_box, use_custom);
    data.text(custom_symbol_field, custom_symbol);
    data.check(adjust_indent_box, adjust_indent);
    data.text(indent_spaces_field, indent_spaces);
    data.text(max_line_length_field, max_line_length, 6);
}

// Every listed control is first enabled and then disabled by the rules below, so each call
// recomputes the state from the members alone. For example, with list_format 1, only the dash
// ticked and adjust_indent 0, everything stays enabled except the custom field and the indent
// field.
void D_opt_lists::enable_controls()
{
    constexpr Control_id format_controls[] = {adjust_indent_box,     indent_spaces_field,   indent_note_label,
                                              max_line_length_label, max_line_length_field, includes_indentation_label,
                                              indent_spaces_label};
    for (Control_id id : {as_paragraph_button, indented_button, adjust_indent_box, indent_spaces_field,
                          indent_note_label, max_line_length_label, max_line_length_field, includes_indentation_label,
                          indent_spaces_label, custom_symbol_field})
        enable_control(*this, id);
    // Formatting like a paragraph uses none of the indent or line-length controls.
    if (list_format == 0) {
        for (Control_id id : format_controls)
            disable_control(*this, id);
    }
    if (!use_custom) {
        // With no identifier ticked at all, no list can be found, so even the format choice is
        // disabled.
        if (!(id_numbers || id_roman || id_letters || id_bullet || id_dash || id_star || id_o)) {
            disable_control(*this, as_paragraph_button);
            disable_control(*this, indented_button);
            for (Control_id id : format_controls)
                disable_control(*this, id);
        }
        disable_control(*this, custom_symbol_field);
    }
    if (!adjust_indent)
        disable_control(*this, indent_spaces_field);
    // A missing control, or one that is not a QRadioButton, is reported through internal_error.
    auto radio = [this](Control_id id) {
        auto* button = qobject_cast<QRadioButton*>(control(id));
        if (!button)
            internal_error(QM_HERE);
        return button;
    };
    // Exactly one button ends up checked for list_format 0 or 1, but neither would be checked for
    // any other value.
    radio(as_paragraph_button)->setChecked(list_format == 0);
    radio(indented_button)->setChecked(list_format == 1);
}

// Both fields must hold numbers before any comparison, and the length field is checked first. The
// range rules apply only to fields that are enabled, so with list_format 0 only the number checks
// run.
bool D_opt_lists::check_values()
{
    if (!require_number(max_line_length, max_line_length_field,
                        QM_TEXT("D_opt_lists", "Please enter the maximum length of a list item line.")) ||
        !require_number(indent_spaces, indent_spaces_field,
                        QM_TEXT("D_opt_lists", "Please enter the list indentation.")))
        return false;
    const bool length_enabled = is_control_enabled(*this, max_line_length_field);
    if (length_enabled && string_to_int(max_line_length) == 0)
        return refuse(QM_TEXT("D_opt_lists", "The maximum length of a list item line must be greater than zero."),
                      max_line_length_field);
    // Example: an indent of 4 with a maximum of 4 is refused because 4 >= 4. An indent of 3
    // passes.
    if (length_enabled && is_control_enabled(*this, indent_spaces_field) &&
        string_to_int(indent_spaces) >= string_to_int(max_line_length))
        return refuse(
            QM_TEXT("D_opt_lists", "The list indentation must be less then the maximum length of a list item line."),
            indent_spaces_field);
    return true;
}

// UpdateData(true) first pulls the controls into the members, so whatever else was changed on the
// page survives when UpdateData(false) writes them all back.
void D_opt_lists::set_all_identifiers(int ticked)
{
    UpdateData(true);
    for (int* identifier : {&id_numbers, &id_roman, &id_letters, &id_bullet, &id_dash, &id_star, &id_o})
        *identifier = ticked;
    // Select All leaves the custom box as it was. Clear All also unticks it, so no identifier at
    // all remains.
    if (!ticked)
        use_custom = 0;
    UpdateData(false);
    on_setting_changed();
}

// Only the member changes here. on_setting_changed follows the choice.
void D_opt_lists::on_list_format(int format)
{
    list_format = format;
    on_setting_changed();
}
