// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_opt_lists.h"

#include "Cleaning_prefs.h"
#include "Dialog_data.h"
#include "Wrapping_button.h"
#include "control_functions.h"
#include "dialog_pictures.h"
#include "diagnostics.h"
#include "dialog_buttons.h"
#include "program_state.h"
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


D_opt_lists::D_opt_lists() : D_opt_page("Lists")
{
    // Left half: the identifiers.
    auto* custom_row = new QHBoxLayout;
    custom_row->addWidget(check_box(1039, "Custom symbol:"));
    QLineEdit* custom_field = text_field(1040);
    custom_field->setFixedWidth(custom_field->fontMetrics().horizontalAdvance("0000000000"));
    custom_row->addWidget(custom_field);
    custom_row->addStretch();
    auto* examples = label(0, "Examples:  --> +");
    examples->setContentsMargins(20, 0, 0, 0);
    QPushButton* select_all = id_button("Select All", 1044);
    connect(select_all, &QPushButton::clicked, this, [this] { set_all_identifiers(1); });
    QPushButton* clear_all = id_button("Clear All", 1045);
    connect(clear_all, &QPushButton::clicked, this, [this] { set_all_identifiers(0); });
    auto* all_row = new QHBoxLayout;
    all_row->addWidget(select_all);
    all_row->addWidget(clear_all);
    all_row->addStretch();

    auto* identifiers = new QVBoxLayout;
    identifiers->setSpacing(3);
    identifiers->addWidget(label(0, "Identify lists formatted using..."));
    identifiers->addWidget(check_box(1033, "Numbers:  1.  1)  (1)"));
    identifiers->addWidget(check_box(1035, "Roman numerals:  i.  i)  (i)"));
    identifiers->addWidget(check_box(1034, "Letters:  a.  a)  (a)"));
    identifiers->addWidget(check_box(1088, "A bullet symbol"));
    identifiers->addWidget(check_box(1036, "A dash:  -"));
    identifiers->addWidget(check_box(1037, "A star:  *"));
    identifiers->addWidget(check_box(1038, "The letter \"o\"."));
    identifiers->addLayout(custom_row);
    identifiers->addWidget(examples);
    identifiers->addSpacing(4);
    identifiers->addLayout(all_row);
    identifiers->addStretch();

    // Right half: the format.
    auto* as_paragraph = new Wrapping_button<QRadioButton>("Format each list item like an ordinary paragraph.", 150);
    as_paragraph->setObjectName("1050");
    connect(as_paragraph, &QRadioButton::clicked, this, [this] { on_list_format(0); });
    auto* indented = new Wrapping_button<QRadioButton>("Indent each list item, and give it a fixed width.", 150);
    indented->setObjectName("1051");
    connect(indented, &QRadioButton::clicked, this, [this] { on_list_format(1); });
    // The page ticks the radio buttons itself, from Number_key::list_format.
    as_paragraph->setAutoExclusive(false);
    indented->setAutoExclusive(false);
    auto* formats = new QGridLayout;
    formats->addWidget(as_paragraph, 0, 0);
    formats->addWidget(picture(136, option_picture(136)), 0, 1, Qt::AlignTop);
    formats->addWidget(indented, 1, 0);
    formats->addWidget(picture(137, option_picture(137)), 1, 1, Qt::AlignTop);
    formats->setColumnStretch(0, 1);

    auto* indent_row = new QHBoxLayout;
    indent_row->addWidget(check_box(1046, "Adjust list indentation to"));
    indent_row->addWidget(number_field(1047, 3));
    indent_row->addWidget(label(1011, "spaces."));
    indent_row->addStretch();
    QLabel* note = label(1008, "Note: This is the indentation position of the list identifier (1.  *  etc.).  The "
                               "indentation of the remaining text is set automatically.");
    note->setWordWrap(true);
    note->setContentsMargins(20, 0, 0, 0);
    QLabel* length_label = label(1007, "Maximum length of a list item line:");
    auto* length_row = new QHBoxLayout;
    length_row->addWidget(number_field(1048, 6));
    length_row->addWidget(label(1009, "(includes indentation)"));
    length_row->addStretch();

    auto* format = new QVBoxLayout;
    format->setSpacing(3);
    format->addWidget(label(0, "List Format:  (choose one)"));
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
    layout->addLayout(format, 1);
    finish_page(layout);
}

void D_opt_lists::load_from_prefs()
{
    trace_location(QM_HERE);
    id_numbers = g_prefs->get_temp_num(Number_key::list_id_numbers);
    id_letters = g_prefs->get_temp_num(Number_key::list_id_letters);
    id_roman = g_prefs->get_temp_num(Number_key::list_id_roman);
    id_dash = g_prefs->get_temp_num(Number_key::list_id_dash);
    id_star = g_prefs->get_temp_num(Number_key::list_id_star);
    id_o = g_prefs->get_temp_num(Number_key::list_id_o);
    id_bullet = g_prefs->get_temp_num(Number_key::list_id_bullet);
    custom_symbol = g_prefs->get_temp_text(Text_key::list_id_custom);
    use_custom = custom_symbol.empty() ? 0 : 1;
    list_format = g_prefs->get_temp_num(Number_key::list_format);
    adjust_indent = g_prefs->get_temp_num(Number_key::list_adjust_indent);
    indent_spaces = int_to_string(g_prefs->get_temp_num(Number_key::list_num_indent_spaces));
    max_line_length = int_to_string(g_prefs->get_temp_num(Number_key::list_max_line_length));
    trace_location(QM_HERE);
}

void D_opt_lists::store_to_prefs()
{
    trace_location(QM_HERE);
    g_prefs->set_temp_num(Number_key::list_id_numbers, id_numbers);
    g_prefs->set_temp_num(Number_key::list_id_letters, id_letters);
    g_prefs->set_temp_num(Number_key::list_id_roman, id_roman);
    g_prefs->set_temp_num(Number_key::list_id_dash, id_dash);
    g_prefs->set_temp_num(Number_key::list_id_star, id_star);
    g_prefs->set_temp_num(Number_key::list_id_o, id_o);
    g_prefs->set_temp_num(Number_key::list_id_bullet, id_bullet);
    g_prefs->set_temp_text(Text_key::list_id_custom, use_custom ? custom_symbol : std::string());
    g_prefs->set_temp_num(Number_key::list_format, list_format);
    g_prefs->set_temp_num(Number_key::list_adjust_indent, adjust_indent);
    g_prefs->set_temp_num(Number_key::list_num_indent_spaces, string_to_int(indent_spaces));
    g_prefs->set_temp_num(Number_key::list_max_line_length, string_to_int(max_line_length));
    trace_location(QM_HERE);
}

void D_opt_lists::DoDataExchange(Dialog_data& data)
{
    data.check(1033, id_numbers);
    data.check(1035, id_roman);
    data.check(1034, id_letters);
    data.check(1088, id_bullet);
    data.check(1036, id_dash);
    data.check(1037, id_star);
    data.check(1038, id_o);
    data.check(1039, use_custom);
    data.text(1040, custom_symbol);
    data.check(1046, adjust_indent);
    data.text(1047, indent_spaces);
    data.text(1048, max_line_length, 6);
}

void D_opt_lists::enable_controls()
{
    constexpr int format_controls[] = {1046, 1047, 1008, 1007, 1048, 1009, 1011};
    for (int id : {1050, 1051, 1046, 1047, 1008, 1007, 1048, 1009, 1011, 1040})
        enable_control(*this, id);
    if (list_format == 0) {
        for (int id : format_controls)
            disable_control(*this, id);
    }
    if (!use_custom) {
        if (!(id_numbers || id_roman || id_letters || id_bullet || id_dash || id_star || id_o)) {
            disable_control(*this, 1050);
            disable_control(*this, 1051);
            for (int id : format_controls)
                disable_control(*this, id);
        }
        disable_control(*this, 1040);
    }
    if (!adjust_indent)
        disable_control(*this, 1047);
    auto radio = [this](int id) {
        auto* button = qobject_cast<QRadioButton*>(control(id));
        if (!button)
            internal_error(QM_HERE);
        return button;
    };
    radio(1050)->setChecked(list_format == 0);
    radio(1051)->setChecked(list_format == 1);
}

bool D_opt_lists::check_values()
{
    if (!require_number(max_line_length, 1048, "Please enter the maximum length of a list item line.") ||
        !require_number(indent_spaces, 1047, "Please enter the list indentation."))
        return false;
    const bool length_enabled = is_control_enabled(*this, 1048);
    if (length_enabled && string_to_int(max_line_length) == 0)
        return refuse("The maximum length of a list item line must be greater than zero.", 1048);
    if (length_enabled && is_control_enabled(*this, 1047) &&
        string_to_int(indent_spaces) >= string_to_int(max_line_length))
        return refuse("The list indentation must be less then the maximum length of a list item line.", 1047);
    return true;
}

void D_opt_lists::set_all_identifiers(int ticked)
{
    UpdateData(true);
    for (int* identifier : {&id_numbers, &id_roman, &id_letters, &id_bullet, &id_dash, &id_star, &id_o})
        *identifier = ticked;
    if (!ticked)
        use_custom = 0;
    UpdateData(false);
    on_setting_changed();
}

void D_opt_lists::on_list_format(int format)
{
    list_format = format;
    on_setting_changed();
}
