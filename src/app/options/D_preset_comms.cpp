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
#include "registry_paths.h"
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

namespace {

// The most characters either name field accepts. accept() also reads at most this many characters
// from each field.
constexpr int longest_name = 80;

} // namespace

D_preset_comms::D_preset_comms(Program_context& context, QWidget* parent)
    : QDialog(parent), context(context), overwrite_combo(new D_preset_combo_box(context)),
      remove_combo(new D_preset_combo_box(context)), rename_combo(new D_preset_combo_box(context)),
      new_name_field(new QLineEdit), rename_field(new QLineEdit)
{
    setWindowTitle(tr("Preset Commands"));
    // Each widget is given its Control_id as a decimal object name, for example "1024" for the
    // overwrite list. The calls below that take a Control_id use these same ids.
    overwrite_combo->setObjectName(QString::number(overwrite_preset_choice));
    remove_combo->setObjectName(QString::number(remove_preset_choice));
    rename_combo->setObjectName(QString::number(rename_preset_choice));
    new_name_field->setObjectName(QString::number(new_preset_name_field));
    rename_field->setObjectName(QString::number(rename_to_field));
    for (QLineEdit* field : {new_name_field, rename_field})
        field->setMaxLength(longest_name);

    // Help does not open a page here; it emits help_requested for whoever created the dialog.
    const auto [ok_button, cancel_button, help_button] = make_dialog_buttons(*this, [this] { emit help_requested(); });

    struct Command_row {
        int command;
        Control_id id;
        QString text;
        QWidget* field;
    };
    // The command numbers 1 to 4 are the values chosen_command takes, and command - 1 is the index
    // into command_buttons.
    const Command_row rows[] = {
        {1, new_preset_button, tr("Save the current cleaning options to a new preset with this name:"), new_name_field},
        {2, overwrite_button, tr("Save the current cleaning options to this existing preset:"), overwrite_combo},
        {3, remove_button, tr("Remove this preset:"), remove_combo},
        {4, rename_button, tr("Rename this preset:"), rename_combo},
    };
    auto* commands = new QVBoxLayout;
    commands->addWidget(new QLabel(tr("What would you like to do?  (Choose one)")));
    // Help, the four commands, their fields; set once all are in this window.
    std::vector<QWidget*> tab_order{help_button};
    for (const Command_row& row : rows) {
        auto* radio = new Wrapping_button<QRadioButton>(row.text, 260);
        command_buttons[row.command - 1] = radio;
        radio->setObjectName(QString::number(row.id));
        // row is captured by value because rows is a local array that is gone once the constructor
        // returns.
        connect(radio, &QRadioButton::clicked, this, [this, row] { choose(row.command); });
        tab_order.push_back(radio);
        // Named by its command, ":" aside; a screen reader names a combo box
        // by its value and reads the description with it.
        row.field->setAccessibleName(row.text.chopped(1));
        row.field->setAccessibleDescription(row.field->accessibleName());
        auto* field_row = new QHBoxLayout;
        field_row->addSpacing(20);
        field_row->addWidget(row.field);
        // Only the rename command has two fields: the preset to rename, then the name it takes.
        if (row.command == 4) {
            // The preset, then its new name.
            field_row->addWidget(new QLabel(tr("New name:")));
            field_row->addWidget(rename_field);
        }
        commands->addSpacing(6);
        commands->addWidget(radio);
        commands->addLayout(field_row);
    }
    // The fields come after all four buttons, in command order, with the rename-to field last.
    for (const Command_row& row : rows)
        tab_order.push_back(row.field);
    tab_order.push_back(rename_field);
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
    setTabOrder(ok_button, cancel_button);
    setTabOrder(cancel_button, help_button);
    // Chains Help, the buttons and the fields, so focus moves OK, Cancel, Help, the four commands,
    // then the fields.
    for (std::size_t i = 1; i < tab_order.size(); ++i)
        setTabOrder(tab_order[i - 1], tab_order[i]);
    // Starting to use a field chooses its command: focus entering a name
    // field, a list dropping down.
    new_name_field->installEventFilter(this);
    rename_field->installEventFilter(this);
    connect(overwrite_combo, &D_preset_combo_box::dropped_down, this, [this] { choose(2); });
    connect(remove_combo, &D_preset_combo_box::dropped_down, this, [this] { choose(3); });
    connect(rename_combo, &D_preset_combo_box::dropped_down, this, [this] { choose(4); });

    trace_location(QM_HERE);
    // With no user presets, each list shows only a placeholder, and the overwrite, remove and
    // rename commands and their fields are disabled. New preset is the one command left.
    if (!context.g_prefs->list_presets(true, false).empty()) {
        for (D_preset_combo_box* combo : {overwrite_combo, remove_combo, rename_combo}) {
            combo->init(true, false, false);
            // Selects the first preset when init leaves none selected, so that each command that
            // is offered has a preset to act on.
            if (combo->currentIndex() < 0)
                combo->setCurrentIndex(0);
        }
    } else {
        for (D_preset_combo_box* combo : {overwrite_combo, remove_combo, rename_combo}) {
            combo->addItem(tr("(No user-defined presets exist.)"));
            combo->setCurrentIndex(0);
        }
        for (Control_id id : {overwrite_button, overwrite_preset_choice, remove_button, remove_preset_choice,
                              rename_button, rename_preset_choice, rename_to_field})
            disable_control(*this, id);
    }
    ok_button->setFocus();
    name_fields_by_labels(*this);
    assign_mnemonics(*this);
}

// Records the command, ticks its button, and enables its fields while disabling those of the other
// three. For example, choose(4) ticks command_buttons[3] and enables the rename list and the
// new-name field.
void D_preset_comms::choose(int command)
{
    chosen_command = command;
    // The fields of each command, in the order of the commands.
    const std::vector<Control_id> fields[] = {{new_preset_name_field},
                                              {overwrite_preset_choice},
                                              {remove_preset_choice},
                                              {rename_preset_choice, rename_to_field}};
    // i counts from 0 and the commands from 1, so i + 1 is the command being compared.
    for (int i = 0; i < 4; ++i) {
        const bool chosen = i + 1 == command;
        if (chosen)
            command_buttons[i]->setChecked(true);
        for (Control_id id : fields[i]) {
            if (chosen)
                enable_control(*this, id);
            else
                disable_control(*this, id);
        }
    }
}

bool D_preset_comms::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        if (watched == new_name_field)
            choose(1);
        else if (watched == rename_field)
            choose(4);
    }
    // Returning the base class result lets the focus event go on to the field as usual.
    return QDialog::eventFilter(watched, event);
}

void D_preset_comms::accept()
{
    trace_location(QM_HERE);
    // Both fields are read before the switch, whatever the command, so the handlers work from
    // new_name and rename_name rather than from the widgets.
    Dialog_data data(*this, Dialog_data::save);
    data.text(new_preset_name_field, new_name, longest_name);
    data.text(rename_to_field, rename_name, longest_name);
    // Each handler closes the dialog only when its command is carried out. A refused name, a No
    // answer or a failed rename returns and leaves the dialog open for another try.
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
    case 4:
        rename_a_preset();
        break;
    // chosen_command is still 0 when no command was ever chosen.
    default:
        report_error(QM_TEXT("D_preset_comms", "Please select a command.  (Click on one of the circles on the left.)"));
        break;
    }
    trace_location(QM_HERE);
}

bool D_preset_comms::name_is_usable(const std::string& name)
{
    // Only Preset_name_fault::none passes. Every other fault shows its message and falls through
    // to false. The messages speak of the new preset even when the name came from a rename.
    switch (Cleaning_prefs::preset_name_fault(name)) {
    case Preset_name_fault::none:
        return true;
    case Preset_name_fault::empty:
        report_error(QM_TEXT("D_preset_comms", "No name was given for the new preset.\n"));
        break;
    case Preset_name_fault::builtin:
        report_error(QM_TEXT("D_preset_comms", "The name of the new preset (\"%1\") matches the name of a predefined "
                                               "preset.  Please choose a different name.")
                         .arg(name));
        break;
    case Preset_name_fault::backslash:
        // The store files a preset under a key path, where a backslash would
        // start a further key and the preset would be lost at the next start.
        report_error(QM_TEXT("D_preset_comms",
                             "The name of the new preset (\"%1\") contains a backslash ( \\ ).  Please choose a name "
                             "without one.")
                         .arg(name));
        break;
    case Preset_name_fault::too_long:
        report_error(QM_TEXT("D_preset_comms",
                             "The name of the new preset (\"%1\") is too long to be stored.  Please choose a shorter "
                             "name.")
                         .arg(name));
        break;
    }
    return false;
}

void D_preset_comms::save_to_new_preset()
{
    // A copy, because a match below replaces it with the existing preset's spelling.
    std::string name = new_name;
    if (!name_is_usable(name))
        return;
    for (const std::string& user_preset : context.g_prefs->list_presets(true, false)) {
        // A preset whose name matches but is spelled differently (for example "notes" typed when
        // "Notes" exists) is overwritten under its own spelling "Notes", after a question whose
        // default is No.
        if (!same_name(user_preset, name))
            continue;
        name = user_preset;
        if (!ask(tr("Replace existing preset?"),
                 tr("Would you like to overwrite the existing preset named \"%1\"?").arg(QString::fromStdString(name)),
                 false))
            return;
        break;
    }
    context.g_prefs->copy_temp_to_preset(name);
    // The working copy now belongs to this preset. If the Cleaning Options dialog is confirmed,
    // the settings are stored under this name.
    context.g_temp_preset_name = name;
    QDialog::accept();
}

void D_preset_comms::save_to_existing_preset()
{
    // The name comes from the list of existing presets, so it is neither checked nor confirmed
    // before the preset is overwritten.
    const std::string name = overwrite_combo->get_selected_name();
    context.g_prefs->copy_temp_to_preset(name);
    context.g_temp_preset_name = name;
    QDialog::accept();
}

void D_preset_comms::remove_a_preset()
{
    const std::string name = remove_combo->get_selected_name();
    // Here Yes is the default button, unlike the overwrite question.
    if (!ask(tr("Are you sure?"),
             tr("Are you sure you want to delete the preset named \"%1\"?  Once deleted, it cannot be recovered.")
                 .arg(QString::fromStdString(name)),
             true))
        return;
    context.g_prefs->remove_preset(name);
    // A working copy that came from the removed preset no longer names any preset.
    if (context.g_temp_preset_name == name)
        context.g_temp_preset_name = no_preset_name;
    QDialog::accept();
}

void D_preset_comms::rename_a_preset()
{
    const std::string old_name = rename_combo->get_selected_name();
    const std::string& name = rename_name;
    if (!name_is_usable(name))
        return;
    // Another user preset of that name, in any letter case, would be lost:
    // the store's keys ignore case.
    for (const std::string& user_preset : context.g_prefs->list_presets(true, false)) {
        // The preset being renamed is skipped, so a change of letter case only, such as "notes" to
        // "Notes", passes the check and is stored.
        if (user_preset != old_name && same_name(user_preset, name)) {
            report_error(
                QM_TEXT("D_preset_comms", "A preset named \"%1\" already exists.  Please choose a different name.")
                    .arg(user_preset));
            return;
        }
    }
    // A failed store has been reported; the preset keeps its name.
    if (name != old_name && !context.g_prefs->rename_preset(old_name, name))
        return;
    // Both the working copy's preset name and the current preset's name follow the rename, so
    // neither keeps pointing at the old name.
    if (context.g_temp_preset_name == old_name)
        context.g_temp_preset_name = name;
    if (context.g_current_preset_name == old_name)
        context.g_current_preset_name.set(name);
    QDialog::accept();
}

// True only for Yes. The No button, and any other way of closing the box, gives false.
bool D_preset_comms::ask(const QString& caption, const QString& question, bool yes_is_default)
{
    QMessageBox box(QMessageBox::Question, caption, question, QMessageBox::Yes | QMessageBox::No, this);
    box.setDefaultButton(yes_is_default ? QMessageBox::Yes : QMessageBox::No);
    const bool yes = box.exec() == QMessageBox::Yes;
    // Some window managers make no window active when the box closes: the
    // keys go to this dialog again.
    activateWindow();
    return yes;
}
