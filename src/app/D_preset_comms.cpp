// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_preset_comms.h"

#include "Cleaning_prefs.h"
#include "D_preset_combo_box.h"
#include "Dialog_data.h"
#include "Wrapping_button.h"
#include "control_functions.h"
#include "diagnostics.h"
#include "dialog_buttons.h"
#include "Program_context.h"
#include "setting_keys.h"
#include "mnemonics.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QVBoxLayout>

#include <vector>

#include <algorithm>
#include <strings.h>

namespace {

// The Preset Commands dialog: three radio buttons, each with a field beneath it, choose between
// saving the working copy to a new preset, saving it over a user preset, or removing one. choose
// records chosen_command and enables only that command's field. It is reached by clicking a
// button, by focus entering the name field, or by a list dropping down. accept reads the name
// field and calls the chosen command's handler, which closes the dialog with QDialog::accept only
// after it has done its work and leaves it open after an error or a No. longest_name caps a new
// preset's name, both while it is typed and when it is read.
constexpr int longest_name = 80;

} // namespace

// Both combo boxes and the name field are made in the initialiser list, so the command rows below
// can refer to them.
D_preset_comms::D_preset_comms(Program_context& context, QWidget* parent)
    : QDialog(parent), context(context), overwrite_combo(new D_preset_combo_box(context)),
      remove_combo(new D_preset_combo_box(context)), new_name_field(new QLineEdit)
{
    setWindowTitle(tr("Preset Commands"));
    overwrite_combo->setObjectName(QString::number(overwrite_preset_choice));
    remove_combo->setObjectName(QString::number(remove_preset_choice));
    new_name_field->setObjectName(QString::number(new_preset_name_field));
    // The same limit is applied again when accept reads the field.
    new_name_field->setMaxLength(longest_name);

    const auto [ok_button, cancel_button, help_button] = make_dialog_buttons(*this, [this] { emit help_requested(); });

    struct Command_row {
        int command;
        Control_id id;
        QString text;
        QWidget* field;
    };
    // Each command's number is the value chosen_command takes, and command minus one is its index
    // in command_buttons and in the fields that choose goes through.
    const Command_row rows[] = {
        {1, new_preset_button, tr("Save the current cleaning options to a new preset with this name:"), new_name_field},
        {2, overwrite_button, tr("Save the current cleaning options to this existing preset:"), overwrite_combo},
        {3, remove_button, tr("Remove this preset:"), remove_combo},
    };
    auto* commands = new QVBoxLayout;
    commands->addWidget(new QLabel(tr("What would you like to do?  (Choose one)")));
    // Help, the three commands, their three fields; set once all are in this window.
    std::vector<QWidget*> tab_order{help_button};
    for (const Command_row& row : rows) {
        auto* radio = new Wrapping_button<QRadioButton>(row.text, 260);
        // Example: command 2 (overwrite) is stored at index 1.
        command_buttons[row.command - 1] = radio;
        radio->setObjectName(QString::number(row.id));
        // row is captured by value because rows is local to the constructor and is gone by the
        // time a button is clicked.
        connect(radio, &QRadioButton::clicked, this, [this, row] { choose(row.command); });
        tab_order.push_back(radio);
        // Named by its command, ":" aside; a screen reader names a combo box
        // by its value and reads the description with it.
        row.field->setAccessibleName(row.text.chopped(1));
        // The description repeats the name, so a screen reader that reads a combo box's value in
        // place of its name still reads the command.
        row.field->setAccessibleDescription(row.field->accessibleName());
        auto* field_row = new QHBoxLayout;
        field_row->addSpacing(20);
        field_row->addWidget(row.field);
        commands->addSpacing(6);
        commands->addWidget(radio);
        commands->addLayout(field_row);
    }
    // A second loop puts all three fields after all three buttons, so Tab goes from Help through
    // the buttons and then through the fields.
    for (const Command_row& row : rows)
        tab_order.push_back(row.field);
    commands->addStretch();

    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok_button);
    buttons->addWidget(cancel_button);
    buttons->addWidget(help_button);
    buttons->addStretch();

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(commands, 1);
    layout->addSpacing(8);
    layout->addLayout(buttons);
    setMinimumSize(410, 274);
    // OK leads to Cancel and Cancel to Help. The chain below starts at Help, because tab_order
    // begins with help_button.
    setTabOrder(ok_button, cancel_button);
    setTabOrder(cancel_button, help_button);
    for (std::size_t i = 1; i < tab_order.size(); ++i)
        setTabOrder(tab_order[i - 1], tab_order[i]);
    // Starting to use a field chooses its command: focus entering the name
    // field, a list dropping down.
    new_name_field->installEventFilter(this);
    connect(overwrite_combo, &D_preset_combo_box::dropped_down, this, [this] { choose(2); });
    connect(remove_combo, &D_preset_combo_box::dropped_down, this, [this] { choose(3); });

    trace_location(QM_HERE);
    // The flags true, false give the user-defined presets, the only ones that may be overwritten
    // or removed.
    if (!context.g_prefs->list_presets(true, false).empty()) {
        for (D_preset_combo_box* combo : {overwrite_combo, remove_combo}) {
            combo->init(true, false, false);
            // With no item selected after init, the first one is selected, so get_selected_name
            // has a name to return.
            if (combo->currentIndex() < 0)
                combo->setCurrentIndex(0);
        }
    } else {
        // With no user presets, each list shows a placeholder, and both commands and their lists
        // are disabled, which leaves only the new-preset command open.
        for (D_preset_combo_box* combo : {overwrite_combo, remove_combo}) {
            combo->addItem(tr("(No user-defined presets exist.)"));
            combo->setCurrentIndex(0);
        }
        for (Control_id id : {overwrite_button, overwrite_preset_choice, remove_button, remove_preset_choice})
            disable_control(*this, id);
    }
    // Focus starts on OK: if it started in the name field, the event filter would choose command 1
    // before the user had chosen anything.
    ok_button->setFocus();
    name_fields_by_labels(*this);
    assign_mnemonics(*this);
}

void D_preset_comms::choose(int command)
{
    // Exactly one field ends up enabled: the chosen command's field; the other two are greyed.
    chosen_command = command;
    constexpr Control_id fields[] = {new_preset_name_field, overwrite_preset_choice, remove_preset_choice};
    for (int i = 0; i < 3; ++i) {
        if (i + 1 == command) {
            enable_control(*this, fields[i]);
            // Checking the button here keeps the radio buttons in step when the command is chosen
            // from a field instead of a button.
            command_buttons[i]->setChecked(true);
        } else {
            disable_control(*this, fields[i]);
        }
    }
}

bool D_preset_comms::eventFilter(QObject* watched, QEvent* event)
{
    // The base class's result is still returned, so the focus event still reaches the field.
    if (watched == new_name_field && event->type() == QEvent::FocusIn)
        choose(1);
    return QDialog::eventFilter(watched, event);
}

void D_preset_comms::accept()
{
    trace_location(QM_HERE);
    // The name is read whatever command is chosen; only save_to_new_preset uses it.
    Dialog_data(*this, Dialog_data::save).text(new_preset_name_field, new_name, longest_name);
    switch (chosen_command) {
    case 1:
        save_to_new_preset();
        break;
    case 2:
        save_to_existing_preset();
        break;
    case 3:
        remove_a_preset();
        break;
    // chosen_command is still 0 when no button has been clicked and no field used; the dialog
    // stays open.
    default:
        report_error(QM_TEXT("D_preset_comms", "Please select a command.  (Click on one of the circles on the left.)"));
        break;
    }
    trace_location(QM_HERE);
}

void D_preset_comms::save_to_new_preset()
{
    std::string name = new_name;
    // An empty name is refused and the dialog stays open.
    if (name.empty()) {
        report_error(QM_TEXT("D_preset_comms", "No name was given for the new preset.\n"));
        return;
    }
    const std::vector<std::string> builtin = context.g_prefs->list_presets(false, true);
    // The match with built-in names is exact, unlike the case-blind match with user presets below.
    if (std::find(builtin.begin(), builtin.end(), name) != builtin.end()) {
        report_error(QM_TEXT("D_preset_comms", "The name of the new preset (\"%1\") matches the name of a predefined "
                                               "preset.  Please choose a different name.")
                         .arg(name));
        return;
    }
    // The store files a preset under a key path, where a backslash would
    // start a further key and the preset would be lost at the next start.
    if (name.find('\\') != std::string::npos) {
        report_error(QM_TEXT("D_preset_comms",
                             "The name of the new preset (\"%1\") contains a backslash ( \\ ).  Please choose a name "
                             "without one.")
                         .arg(name));
        return;
    }
    // strcasecmp ignores case: a new name "draft" matches a user preset "Draft". name then takes
    // the stored spelling, so the existing preset is overwritten instead of a second one being
    // made that differs only in case.
    for (const std::string& user_preset : context.g_prefs->list_presets(true, false)) {
        if (::strcasecmp(user_preset.c_str(), name.c_str()) != 0)
            continue;
        name = user_preset;
        // No is the default here, so pressing Enter keeps the existing preset; a No leaves the
        // dialog open.
        if (!ask(tr("Replace existing preset?"),
                 tr("Would you like to overwrite the existing preset named \"%1\"?").arg(QString::fromStdString(name)),
                 false))
            return;
        break;
    }
    // The working copy is saved under the name, and that name becomes the current preset's name.
    context.g_prefs->copy_temp_to_preset(name);
    context.g_temp_preset_name = name;
    QDialog::accept();
}

void D_preset_comms::save_to_existing_preset()
{
    // The list holds only user presets, so a built-in preset cannot be chosen here.
    const std::string name = overwrite_combo->get_selected_name();
    context.g_prefs->copy_temp_to_preset(name);
    context.g_temp_preset_name = name;
    QDialog::accept();
}

void D_preset_comms::remove_a_preset()
{
    const std::string name = remove_combo->get_selected_name();
    // Yes is the default for this question (true); a No leaves the dialog open and the preset in
    // place.
    if (!ask(tr("Are you sure?"),
             tr("Are you sure you want to delete the preset named \"%1\"?  Once deleted, it cannot be recovered.")
                 .arg(QString::fromStdString(name)),
             true))
        return;
    context.g_prefs->remove_preset(name);
    // When the removed preset was the current one, the current name falls back to no_preset_name,
    // so nothing refers to a preset that is gone.
    if (context.g_temp_preset_name == name)
        context.g_temp_preset_name = no_preset_name;
    QDialog::accept();
}

bool D_preset_comms::ask(const QString& caption, const QString& question, bool yes_is_default)
{
    QMessageBox box(QMessageBox::Question, caption, question, QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(yes_is_default ? QMessageBox::Yes : QMessageBox::No);
    // exec runs the box modally; any answer other than Yes, closing the box included, counts as
    // No.
    return box.exec() == QMessageBox::Yes;
}
