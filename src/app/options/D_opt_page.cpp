// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_opt_page.h"

#include "Cleaning_prefs.h"
#include "D_preset_combo_box.h"
#include "mnemonics.h"
#include "D_preset_comms.h"
#include "Dialog_data.h"
#include "Wrapping_button.h"
#include "diagnostics.h"
#include "dialog_pictures.h"
#include "help_pages.h"
#include "Program_context.h"
#include "control_functions.h"
#include "setting_keys.h"
#include "string_conv.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <algorithm>

// The title becomes the window title, which is the text the sheet's tab shows. The subclass builds
// its controls after this and ends its constructor with finish_page().
D_opt_page::D_opt_page(Program_context& context, const QString& title) : context(context) { setWindowTitle(title); }

// Must run last in the subclass constructor, because it finds the controls by id and they must
// already exist. The spans are kept, not copied, so the table and rules must outlive the page, as
// static arrays do.
void D_opt_page::finish_page(QLayout* controls, std::span<const Page_control> page_table,
                             std::span<const Enabling_rule> page_rules)
{
    table = page_table;
    rules = page_rules;
    // values[i] belongs to table[i]. Every lookup by id goes through row(), which keeps that
    // pairing.
    values.resize(table.size());

    auto* line = new QFrame;
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    preset_combo = new D_preset_combo_box(context);
    // Every control is named by its id in decimal, which is how control() finds it.
    preset_combo->setObjectName(QString::number(preset_choice));
    preset_combo->setMinimumWidth(200);
    connect(preset_combo, &QComboBox::activated, this, &D_opt_page::on_preset_selected);
    auto* presets_button = new QPushButton(tr("Presets..."));
    presets_button->setObjectName(QString::number(preset_commands_button));
    presets_button->setAutoDefault(false);
    connect(presets_button, &QPushButton::clicked, this, &D_opt_page::on_presets_button);
    auto* preset_label = new QLabel(tr("Current Preset:"));
    preset_label->setBuddy(preset_combo);

    auto* strip = new QHBoxLayout;
    strip->addWidget(preset_label);
    strip->addWidget(preset_combo, 1);
    strip->addSpacing(12);
    strip->addWidget(presets_button);

    // Giving the layout this page as parent makes the page the parent of every control. Only then
    // can findChild() in control() reach them, so the radio groups are wired after this line.
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(controls);
    layout->addStretch(1);
    layout->addWidget(line);
    layout->addLayout(strip);

    name_fields_by_labels(*this);
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].kind == Page_control::radio_group)
            wire_radio_group(i);
    }
    // The working copy goes into values and the values into the controls. The controls are then
    // read back into values, and the enabling rules are applied to them.
    load_from_prefs();
    UpdateData(false);
    update_controls();
}

void D_opt_page::load_from_prefs()
{
    trace_location(QM_HERE);
    const Cleaning_prefs& prefs = *context.g_prefs;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Page_control& entry = table[i];
        Value& value = values[i];
        switch (entry.kind) {
        case Page_control::check_box:
        case Page_control::radio_group:
            // A radio group keeps the index of its ticked button, not a control id.
            value.number = prefs.get_temp_num(entry.number);
            break;
        case Page_control::number_field:
            value.text = int_to_string(prefs.get_temp_num(entry.number));
            break;
        case Page_control::choice:
            // The stored number is shifted by first. With first = 1, a stored 2 selects item 1.
            value.number = prefs.get_temp_num(entry.number) - entry.first;
            break;
        case Page_control::text_field:
            value.text = prefs.get_temp_text(entry.text);
            break;
        // A switch box has no setting of its own; its tick comes from its field. For a box with
        // ticked_is_none, a stored 0 makes none true, so the box is ticked.
        case Page_control::switch_box: {
            // The field named by the switch box must be a row of the table, or row() ends the
            // program.
            const Page_control& field = table[row(entry.field)];
            const bool none = field.kind == Page_control::number_field ? prefs.get_temp_num(field.number) == 0
                                                                       : prefs.get_temp_text(field.text).empty();
            value.number = none == entry.ticked_is_none ? 1 : 0;
            break;
        }
        }
    }
    trace_location(QM_HERE);
}

void D_opt_page::store_to_prefs()
{
    trace_location(QM_HERE);
    Cleaning_prefs& prefs = *context.g_prefs;
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Page_control& entry = table[i];
        const Value& value = values[i];
        switch (entry.kind) {
        case Page_control::check_box:
        case Page_control::radio_group:
            prefs.set_temp_num(entry.number, value.number);
            break;
        case Page_control::number_field:
            // A switched-off field stores 0 whatever it shows. With Unlimited ticked, the limit
            // stored is 0 even if the field reads 80.
            prefs.set_temp_num(entry.number, is_switched_off(entry) ? 0 : string_to_int(value.text));
            break;
        case Page_control::choice:
            prefs.set_temp_num(entry.number, value.number + entry.first);
            break;
        case Page_control::text_field:
            // A switched-off text field stores an empty string.
            prefs.set_temp_text(entry.text, is_switched_off(entry) ? std::string() : value.text);
            break;
        // There is nothing to store here: the box acts only through is_switched_off() on its
        // field.
        case Page_control::switch_box:
            break;
        }
    }
    trace_location(QM_HERE);
}

// The same walk serves both directions, and data decides whether controls are filled from values
// or read into them. Number fields travel as text, cut to max_length.
void D_opt_page::DoDataExchange(Dialog_data& data)
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Page_control& entry = table[i];
        Value& value = values[i];
        switch (entry.kind) {
        case Page_control::check_box:
        case Page_control::switch_box:
            data.check(entry.id, value.number);
            break;
        case Page_control::number_field:
        case Page_control::text_field:
            data.text(entry.id, value.text, entry.max_length);
            break;
        case Page_control::choice:
            data.combo_index(entry.id, value.number);
            break;
        case Page_control::radio_group:
            data.radio(entry.id, entry.buttons, value.number);
            break;
        }
    }
}

// All ruled controls are enabled first, and then each unmet rule disables its own controls. A
// control named in several rules therefore stays enabled only when every one of those rules is
// met.
void D_opt_page::enable_controls()
{
    for (const Enabling_rule& rule : rules) {
        for (int id : rule.controls)
            enable_control(*this, id);
    }
    for (const Enabling_rule& rule : rules) {
        // The sources are ORed, so any one ticked source makes the rule count as ticked.
        const bool ticked = std::ranges::any_of(rule.sources, [this](int id) { return is_ticked(id); });
        if (ticked == rule.while_ticked)
            continue;
        for (int id : rule.controls)
            disable_control(*this, id);
    }
}

bool D_opt_page::check_values()
{
    // Every empty field first, then the numbers too small.
    for (std::size_t i = 0; i < table.size(); ++i) {
        // require_number() may rewrite an empty disabled field to "0", which the minimum check
        // below then reads.
        if (table[i].kind == Page_control::number_field &&
            !require_number(values[i].text, table[i].id, table[i].when_empty))
            return false;
    }
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Page_control& entry = table[i];
        // Disabled fields, and rows without a positive minimum, are not checked, so a too-small
        // value in a switched-off field is kept.
        if (entry.kind == Page_control::number_field && entry.minimum > 0 && is_control_enabled(*this, entry.id) &&
            string_to_int(values[i].text) < entry.minimum)
            return refuse(entry.too_small, entry.id);
    }
    return true;
}

// Both accessors end the program when given an id that is not in the table.
int& D_opt_page::number_value(int id) { return values[row(id)].number; }

std::string& D_opt_page::text_value(int id) { return values[row(id)].text; }

// A linear search; the first row with the id wins.
std::size_t D_opt_page::row(int id) const
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        if (table[i].id == id)
            return i;
    }
    internal_error(QM_HERE);
}

// A radio group's buttons have consecutive ids starting at entry.id. For a group at 1040 with 3
// buttons, 1041 is ticked when the value is 1. Text, number and choice rows never match here, so
// naming one as a rule source ends the program.
bool D_opt_page::is_ticked(int id) const
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Page_control& entry = table[i];
        if (entry.kind == Page_control::radio_group && id >= entry.id && id < entry.id + entry.buttons)
            return values[i].number == id - entry.id;
        if (entry.id == id && (entry.kind == Page_control::check_box || entry.kind == Page_control::switch_box))
            return values[i].number != 0;
    }
    internal_error(QM_HERE);
}

// A ticked box switches its field off when ticked_is_none is true, and an unticked box does so
// when it is false. One matching switch box is enough.
bool D_opt_page::is_switched_off(const Page_control& field) const
{
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Page_control& entry = table[i];
        if (entry.kind == Page_control::switch_box && entry.field == field.id &&
            (values[i].number != 0) == entry.ticked_is_none)
            return true;
    }
    return false;
}

void D_opt_page::wire_radio_group(std::size_t group)
{
    const Page_control& entry = table[group];
    for (int button = 0; button < entry.buttons; ++button) {
        auto* radio = qobject_cast<QAbstractButton*>(control(entry.id + button));
        if (!radio)
            internal_error(QM_HERE);
        // With auto-exclusivity off, the buttons do not untick each other, and the group's value
        // alone decides which one shows ticked.
        radio->setAutoExclusive(false);
        // A click ticks the button clicked, and only it, even the one
        // ticked already, which the click has unticked.
        connect(radio, &QAbstractButton::clicked, this, [this, group, button] {
            // The value is set and loaded into every button of the group before
            // on_setting_changed(), which reads all controls back. In the other order, the
            // read-back would keep whatever ticks the click left.
            values[group].number = button;
            Dialog_data data(*this, Dialog_data::load);
            data.radio(table[group].id, table[group].buttons, values[group].number);
            on_setting_changed();
        });
    }
}

// At least 432 by 298 pixels, and larger when the controls need more.
QSize D_opt_page::minimumSizeHint() const { return QWidget::minimumSizeHint().expandedTo(QSize(432, 298)); }

// Reloaded each time, because another page or a chosen preset may have changed the working copy or
// its name in the meantime.
bool D_opt_page::OnSetActive()
{
    trace_location(QM_HERE);
    preset_combo->init(true, true, true);
    load_from_prefs();
    UpdateData(false);
    update_controls();
    trace_location(QM_HERE);
    return true;
}

bool D_opt_page::OnKillActive()
{
    trace_location(QM_HERE);
    // When a value is refused, nothing is stored and the page stays in front.
    if (!validate_page())
        return false;
    save_to_prefs();
    trace_location(QM_HERE);
    return true;
}

void D_opt_page::UpdateData(bool save)
{
    Dialog_data data(*this, save ? Dialog_data::save : Dialog_data::load);
    DoDataExchange(data);
}

void D_opt_page::update_controls()
{
    // The controls are read first, so the rules see the ticks as the user left them.
    UpdateData(true);
    enable_controls();
}

bool D_opt_page::validate_page()
{
    // The checks run on values freshly read from the controls.
    UpdateData(true);
    return check_values();
}

void D_opt_page::save_to_prefs()
{
    UpdateData(true);
    store_to_prefs();
}

void D_opt_page::on_setting_changed()
{
    // Only the first change after a preset renames anything. The shared g_temp_preset_name follows
    // the box, so other pages show the no-preset name too.
    if (preset_combo->get_selected_name() != no_preset_name) {
        preset_combo->select_name(std::string(no_preset_name));
        context.g_temp_preset_name = preset_combo->get_selected_name();
    }
    update_controls();
}

void D_opt_page::on_preset_selected()
{
    trace_location(QM_HERE);
    context.g_temp_preset_name = preset_combo->get_selected_name();
    // Picking the no-preset entry leaves the working copy as it is. A named preset is copied over
    // temp_prefs and this page reloads; other pages reload in OnSetActive().
    if (context.g_temp_preset_name != no_preset_name) {
        context.g_prefs->copy_prefs(context.g_prefs->get_preset(context.g_temp_preset_name),
                                    context.g_prefs->temp_prefs);
        load_from_prefs();
        UpdateData(false);
        update_controls();
    }
    trace_location(QM_HERE);
}

void D_opt_page::on_presets_button()
{
    trace_location(QM_HERE);
    // The page's values are checked and stored first, so Preset Commands works on what the page
    // shows. If a value is refused, nothing opens.
    if (!validate_page())
        return;
    save_to_prefs();
    D_preset_comms commands(context, window());
    connect(&commands, &D_preset_comms::help_requested, this, [] { open_help_page("cleaning-options.html"); });
    const int result = commands.exec();
    // Some window managers make no window active when the dialog closes: the
    // keys go to this one again.
    window()->activateWindow();
    // Only an accepted dialog refills the preset box.
    if (result == QDialog::Accepted)
        preset_combo->init(true, true, true);
    trace_location(QM_HERE);
}

bool D_opt_page::refuse(const Message& message, int id)
{
    // Always returns false, so a check can end with return refuse(...).
    report_error(message);
    QWidget* field = control(id);
    field->setFocus(Qt::OtherFocusReason);
    // Selecting the whole text lets the user type straight over the refused value.
    if (auto* edit = qobject_cast<QLineEdit*>(field))
        edit->selectAll();
    return false;
}

bool D_opt_page::require_number(std::string& field, int id, const Message& message)
{
    if (!field.empty())
        return true;
    // A disabled empty field is not the user's to fill. It becomes "0", so the minimum check and
    // store_to_prefs() read a number.
    if (control(id)->isEnabled())
        return refuse(message, id);
    field.assign(1, '0'); // not = "0": GCC 12 warns wrongly (-Wrestrict) on that
    return true;
}

QCheckBox* D_opt_page::check_box(int id, const QString& text, int wrap_width)
{
    QCheckBox* box = wrap_width > 0 ? new Wrapping_button<QCheckBox>(text, wrap_width) : new QCheckBox(text);
    box->setObjectName(QString::number(id));
    // clicked comes from the user, not from setChecked(), so filling the box in UpdateData(false)
    // does not rename the preset.
    connect(box, &QCheckBox::clicked, this, &D_opt_page::on_setting_changed);
    return box;
}

QRadioButton* D_opt_page::radio_button(int id, const QString& text, int wrap_width)
{
    QRadioButton* button =
        wrap_width > 0 ? new Wrapping_button<QRadioButton>(text, wrap_width) : new QRadioButton(text);
    button->setObjectName(QString::number(id));
    return button;
}

QLineEdit* D_opt_page::number_field(int id, int characters)
{
    QLineEdit* field = text_field(id);
    // Digits only, as typed or pasted.
    field->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), field));
    // The width of characters + 2 zeros plus 8 pixels; for 3 characters, the advance of "00000"
    // plus 8.
    field->setFixedWidth(field->fontMetrics().horizontalAdvance(QString(characters + 2, '0')) + 8);
    return field;
}

QLineEdit* D_opt_page::text_field(int id)
{
    auto* field = new QLineEdit;
    field->setObjectName(QString::number(id));
    // textEdited, unlike textChanged, ignores setText(), so loading values does not count as a
    // change.
    connect(field, &QLineEdit::textEdited, this, &D_opt_page::on_setting_changed);
    return field;
}

QComboBox* D_opt_page::choice_box(int id, const QStringList& items)
{
    auto* box = new QComboBox;
    box->setObjectName(QString::number(id));
    box->addItems(items);
    // activated comes only from the user, not from setCurrentIndex(), so loading a value does not
    // rename the preset.
    connect(box, &QComboBox::activated, this, &D_opt_page::on_setting_changed);
    return box;
}

QLabel* D_opt_page::label(int id, const QString& text)
{
    auto* made = new QLabel(text);
    // An id of 0 leaves the label unnamed, so neither control() nor the rules can reach it.
    if (id != 0)
        made->setObjectName(QString::number(id));
    return made;
}

QLabel* D_opt_page::picture(Picture_id id)
{
    auto* made = new QLabel;
    made->setObjectName(QString::number(id));
    // Drawn for the page's palette.
    made->setPixmap(option_picture(id, palette()));
    return made;
}

QWidget* D_opt_page::control(int id)
{
    // findChild() searches all descendants by name; a missing id ends the program.
    QWidget* found = findChild<QWidget*>(QString::number(id));
    if (!found)
        internal_error(QM_HERE);
    return found;
}
