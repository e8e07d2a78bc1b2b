// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_Program_Opts.h"

#include "Dialog_data.h"
#include "Hot_key.h"
#include "MainFrm.h"
#include "Profile.h"
#include "QuillmenderEditView.h"
#include "Wrapping_button.h"
#include "autostart_entry.h"
#include "capability_texts.h"
#include "cleaning_sound.h"
#include "diagnostics.h"
#include "dialog_buttons.h"
#include "help_pages.h"
#include "program_paths.h"
#include "tray_functions.h"
#include "mnemonics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Sets the box's object name to its control id in decimal, which is the only link made here
// between an id and its widget, and returns the same box so the call can sit inside addWidget.
QCheckBox* check_box(QCheckBox* box, int id)
{
    box->setObjectName(QString::number(id));
    return box;
}

// Builds one of the two read-only capability lines, giving it a fixed object name instead of a
// numeric id because no setting is exchanged with it.
QLabel* capability_label(const char* text, const char* name)
{
    auto* label = new QLabel(text);
    label->setObjectName(name);
    return label;
}

} // namespace

// The constructor works in three steps: it reads the stored settings into the members, builds
// every control, and only then copies the members into the controls through exchange in load mode.
D_Program_Opts::D_Program_Opts(Profile& profile, CQuillmenderEditView& view, CMainFrame& frame, QWidget* parent)
    : QDialog(parent), profile(profile), view(view), frame(frame), sound_list(new QComboBox)
{
    setWindowTitle("Program Options");

    // The hot-key and unsaved-warning flags are read here from their *_in_options settings, but
    // apply compares and stores them under enable_hot_key and unsaved_doc_warning.
    auto_paste = profile.get(Program_setting::auto_paste_to_editor);
    hide_editor = profile.get(Program_setting::hide_editor);
    enable_hot_key = profile.get(Program_setting::enable_hot_key_in_options);
    run_at_startup = profile.get(Program_setting::run_at_startup);
    cleaning_sound = profile.get(Program_setting::cleaning_sound);
    tray_icon = profile.get(Program_setting::sys_tray_icon);
    unsaved_warning = profile.get(Program_setting::unsaved_doc_warning_in_options);

    // The hot-key box is made before the tray box because its preferred width is passed on as the
    // tray box's wrapping width.
    QCheckBox* hot_key_box = check_box(
        new QCheckBox("Clean the text on the clipboard when Control-Alt-C is pressed (works from any program)."),
        enable_hot_key_box);
    // The long tray text wraps at the hot-key line's width, so it adds height to the dialog
    // instead of width.
    auto* tray_box = new Wrapping_button<QCheckBox>("Minimize to the system tray, instead of the task bar.  (This "
                                                    "allows quick access to common functions using the right mouse "
                                                    "button.)",
                                                    hot_key_box->sizeHint().width());

    auto* boxes = new QVBoxLayout;
    boxes->addWidget(
        check_box(new QCheckBox("When exiting, warn if the current document is unsaved."), unsaved_warning_box));
    boxes->addWidget(hot_key_box);
    boxes->addWidget(check_box(new QCheckBox("Start Quillmend when you log in."), run_at_startup_box));
    boxes->addWidget(check_box(tray_box, tray_icon_box));
    boxes->addWidget(check_box(new QCheckBox("Hide the text editor (main window) when starting."), hide_editor_box));
    boxes->addWidget(
        check_box(new QCheckBox("Automatically paste cleaned text into the text editor."), auto_paste_box));

    auto* sound_prompt = new QLabel("Play this sound when cleaning from the clipboard is complete:");
    // The combo takes its id as its object name so that exchange can find it through
    // cleaning_sound_choice. Its items follow the order of cleaning_sound_names, and the setting
    // is exchanged by item text (combo_string), not by index.
    sound_list->setObjectName(QString::number(cleaning_sound_choice));
    for (const char* name : cleaning_sound_names)
        sound_list->addItem(name);
    sound_prompt->setBuddy(sound_list);
    QPushButton* play_button = id_button("Play", play_sound_button);
    // Play previews the selected sound without storing it. The setting changes only on OK.
    connect(play_button, &QPushButton::clicked, this, &D_Program_Opts::OnPlay);
    auto* sound_row = new QHBoxLayout;
    sound_row->addWidget(sound_list);
    sound_row->addWidget(play_button);
    sound_row->addStretch();

    const Dialog_buttons buttons = make_dialog_buttons(*this, [] { open_help_page("program-options.html"); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addSpacing(10);
    layout->addWidget(sound_prompt);
    layout->addLayout(sound_row);
    layout->addWidget(new QLabel("(On some systems, some sounds will be the same.)"));
    layout->addSpacing(10);
    // What works in this desktop session, as opposed to what is asked for above.
    layout->addWidget(capability_label(auto_clean_capability(view.clipboard_monitor().clipboard().watching()),
                                       "auto_clean_capability"));
    layout->addWidget(capability_label(hot_key_capability(view.hot_key().state()), "hot_key_capability"));
    layout->addSpacing(10);
    layout->addLayout(button_row(buttons));
    // The dialog is held at its layout's size hint, so the user cannot resize it and the wrapped
    // tray text keeps its width.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // This must run after every control exists. Otherwise the load would find no widget for some
    // ids.
    Dialog_data data(*this, Dialog_data::load);
    exchange(data);
    // Both calls take the whole dialog, so they run once every label and control is in place.
    name_fields_by_labels(*this);
    assign_mnemonics(*this);
}

// This is the single map between control ids and members, used in both directions.
// Dialog_data::load fills the controls (in the constructor), and Dialog_data::save reads them back
// (in accept).
void D_Program_Opts::exchange(Dialog_data& data)
{
    data.check(auto_paste_box, auto_paste);
    data.check(hide_editor_box, hide_editor);
    data.check(enable_hot_key_box, enable_hot_key);
    data.check(run_at_startup_box, run_at_startup);
    data.combo_string(cleaning_sound_choice, cleaning_sound);
    data.check(tray_icon_box, tray_icon);
    data.check(unsaved_warning_box, unsaved_warning);
}

// The save has to come before apply, since apply works from the members. Without it, apply would
// store the values the dialog opened with.
void D_Program_Opts::accept()
{
    Dialog_data data(*this, Dialog_data::save);
    exchange(data);
    apply();
    QDialog::accept();
}

void D_Program_Opts::apply()
{
    trace_location(QM_HERE);
    // The previous states are read before the sets below overwrite them, because each action
    // depends on a change from off to on or from on to off.
    const bool had_hot_key = profile.get(Program_setting::enable_hot_key) != 0;
    const bool had_startup = profile.get(Program_setting::run_at_startup) != 0;
    const bool had_tray_icon = profile.get(Program_setting::sys_tray_icon) != 0;

    // All seven settings are written on every OK, whether or not they changed.
    profile.set(Program_setting::unsaved_doc_warning, unsaved_warning);
    profile.set(Program_setting::enable_hot_key, enable_hot_key);
    profile.set(Program_setting::run_at_startup, run_at_startup);
    profile.set(Program_setting::sys_tray_icon, tray_icon);
    profile.set(Program_setting::hide_editor, hide_editor);
    profile.set(Program_setting::auto_paste_to_editor, auto_paste);
    profile.set(Program_setting::cleaning_sound, cleaning_sound);

    // Only a change triggers an action. A flag that was on and stays on does nothing, so pressing
    // OK twice never registers the key twice.
    if (had_hot_key && !enable_hot_key) {
        view.hot_key().unregister_key();
        console_print("Hotkey un-registered.\n");
    } else if (!had_hot_key && enable_hot_key) {
        view.hot_key().register_key(); // the view reports the outcome
    }

    // For example, run_at_startup going from 0 to 1 creates the entry, and going from 1 to 0
    // deletes it.
    if (!had_startup && run_at_startup)
        create_startup_shortcut();
    else if (had_startup && !run_at_startup)
        delete_startup_shortcut();

    if (!had_tray_icon && tray_icon) {
        add_tray_icon(frame);
    } else if (had_tray_icon && !tray_icon) {
        remove_tray_icon();
        // A window hidden in the tray could not be brought back otherwise.
        frame.show();
        // Shows the main window again after the tray icon is removed.
        frame.update();
    }
}

// Plays whatever item is selected in the combo right now. The cleaning_sound member is not
// touched, because exchange has not run.
void D_Program_Opts::OnPlay()
{
    trace_location(QM_HERE);
    play_cleaning_sound(sound_list->currentText().toStdString());
    trace_location(QM_HERE);
}

// When no desktop entry is found, desktop_entry stays empty and autostart_entry_text gets only the
// program file to work with.
void D_Program_Opts::create_startup_shortcut()
{
    trace_location(QM_HERE);
    // Without a desktop entry of the program's, the entry is one of its own.
    const std::string source = find_desktop_entry();
    std::string desktop_entry;
    // An empty folder path means the autostart folder could not be made. In that case the step
    // warns and writes nothing.
    const std::string folder = make_autostart_folder();
    if (folder.empty()) {
        trace_location(QM_HERE);
        report_warning("Unable to get startup folderlocation.");
        return;
    }
    // The || short-circuits. A desktop entry that is found but cannot be read fails before
    // anything is written, and a write failure reports the same warning.
    if ((!source.empty() && !read_entry_file(source, desktop_entry)) ||
        !write_autostart_entry(autostart_entry_text(desktop_entry, program_file()), folder)) {
        report_warning("Unable to create the shortcut in the startup folder.");
        return;
    }
    trace_location(QM_HERE);
}

// remove_autostart_entry returns 0 on success. Any other code is passed to the warning.
void D_Program_Opts::delete_startup_shortcut()
{
    trace_location(QM_HERE);
    if (const int code = remove_autostart_entry())
        report_warning_code("Unable to delete the shortcut in the startup folder.", code);
    trace_location(QM_HERE);
}
