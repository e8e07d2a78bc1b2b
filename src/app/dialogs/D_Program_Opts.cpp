// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_Program_Opts.h"

#include "Dialog_data.h"
#include "Profile.h"
#include "Program_context.h"
#include "Wrapping_button.h"
#include "capability_texts.h"
#include "cleaning_sound.h"
#include "diagnostics.h"
#include "dialog_buttons.h"
#include "help_pages.h"
#include "mnemonics.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Names box by its numeric control id, which Dialog_data uses to find it, and returns it for use
// inline.
QCheckBox* check_box(QCheckBox* box, int id)
{
    box->setObjectName(QString::number(id));
    return box;
}

// One of the capability texts, in the user's language.
QLabel* capability_label(const char* text, const char* name)
{
    // The English capability line is the lookup key, in the same context the toggled handler below
    // uses.
    auto* label = new QLabel(QCoreApplication::translate("capability_texts", text));
    label->setObjectName(name);
    return label;
}

} // namespace

D_Program_Opts::D_Program_Opts(Program_context& context, Profile& profile, Clipboard_watching clipboard_watching,
                               Hot_key::State hot_key_state, Shell_extension::State shell_extension, QWidget* parent)
    : QDialog(parent), context(context), sound_list(new QComboBox)
{
    setWindowTitle(tr("Program Options"));

    // chosen has to hold the stored values before the load exchange below, which copies them into
    // the controls.
    chosen.auto_paste = profile.get(Program_setting::auto_paste_to_editor);
    chosen.hide_editor = profile.get(Program_setting::hide_editor);
    chosen.enable_hot_key = profile.get(Program_setting::enable_hot_key_in_options);
    chosen.run_at_startup = profile.get(Program_setting::run_at_startup);
    chosen.cleaning_sound = profile.get(Program_setting::cleaning_sound);
    chosen.tray_icon = profile.get(Program_setting::sys_tray_icon);
    chosen.unsaved_warning = profile.get(Program_setting::unsaved_doc_warning_in_options);

    QCheckBox* hot_key_box = check_box(
        new QCheckBox(tr("Clean the text on the clipboard when Control-Alt-C is pressed (works from any program).")),
        enable_hot_key_box);
    // Given the width the one-line hot-key box asks for, taken before either box is in a layout.
    auto* tray_box = new Wrapping_button<QCheckBox>(tr("Minimize to the system tray, instead of the task bar.  (This "
                                                       "allows quick access to common functions using the right mouse "
                                                       "button.)"),
                                                    hot_key_box->sizeHint().width());

    auto* boxes = new QVBoxLayout;
    boxes->addWidget(
        check_box(new QCheckBox(tr("When exiting, warn if the current document is unsaved.")), unsaved_warning_box));
    boxes->addWidget(hot_key_box);
    boxes->addWidget(check_box(new QCheckBox(tr("Start Quillmend when you log in.")), run_at_startup_box));
    boxes->addWidget(check_box(tray_box, tray_icon_box));
    boxes->addWidget(
        check_box(new QCheckBox(tr("Hide the text editor (main window) when starting.")), hide_editor_box));
    boxes->addWidget(
        check_box(new QCheckBox(tr("Automatically paste cleaned text into the text editor.")), auto_paste_box));

    auto* sound_prompt = new QLabel(tr("Play this sound when cleaning from the clipboard is complete:"));
    // The numeric id is how combo_string in exchange finds this list.
    sound_list->setObjectName(QString::number(cleaning_sound_choice));
    // The desktop's names for the sounds, in the user's language; the items
    // keep the stored names.
    for (const Cleaning_sound& sound : cleaning_sounds)
        sound_list->addItem(QCoreApplication::translate("cleaning_sound", sound.shown), QString(sound.name));
    // The buddy lets the prompt's mnemonic move focus to the list.
    sound_prompt->setBuddy(sound_list);
    QPushButton* play_button = id_button(tr("Play"), play_sound_button);
    connect(play_button, &QPushButton::clicked, this, &D_Program_Opts::OnPlay);
    auto* sound_row = new QHBoxLayout;
    sound_row->addWidget(sound_list);
    sound_row->addWidget(play_button);
    sound_row->addStretch();

    // OK, Cancel and Help; Help opens the Program Options help page.
    const Dialog_buttons buttons = make_dialog_buttons(*this, [] { open_help_page("program-options.html"); });

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(boxes);
    layout->addSpacing(10);
    layout->addWidget(sound_prompt);
    layout->addLayout(sound_row);
    layout->addWidget(new QLabel(tr("(On some systems, some sounds will be the same.)")));
    layout->addSpacing(10);
    // What works in this desktop session, as opposed to what is asked for above.
    layout->addWidget(capability_label(auto_clean_capability(clipboard_watching), "auto_clean_capability"));
    QLabel* hot_key_line = capability_label(hot_key_capability(hot_key_state), "hot_key_capability");
    layout->addWidget(hot_key_line);
    // The advice line appears only when shell_extension_advice gives a text; it wraps and can be
    // selected with the mouse.
    if (const char* advice = shell_extension_advice(shell_extension, clipboard_watching, hot_key_state)) {
        QLabel* advice_line = capability_label(advice, "shell_extension_advice");
        advice_line->setWordWrap(true);
        advice_line->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(advice_line);
    }
    layout->addSpacing(10);
    layout->addLayout(button_row(buttons));
    // The dialog is fixed at the size its contents need.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Loads only after every control exists, since exchange finds them by id.
    Dialog_data data(*this, Dialog_data::load);
    exchange(data);
    // The line shows what works now, and once the box changes what OK is going to do.
    connect(hot_key_box, &QCheckBox::toggled, this, [hot_key_line, hot_key_state](bool wanted) {
        // The line is rebuilt from the session's state and the box's new value, translated in the
        // same context.
        hot_key_line->setText(QCoreApplication::translate("capability_texts", hot_key_choice(hot_key_state, wanted)));
    });
    // Run last so they cover every label and control added above.
    name_fields_by_labels(*this);
    assign_mnemonics(*this);
}

// One list of control-to-field pairs serves both directions: Dialog_data's mode (load or save)
// decides which way each value goes.
void D_Program_Opts::exchange(Dialog_data& data)
{
    data.check(auto_paste_box, chosen.auto_paste);
    data.check(hide_editor_box, chosen.hide_editor);
    data.check(enable_hot_key_box, chosen.enable_hot_key);
    data.check(run_at_startup_box, chosen.run_at_startup);
    data.combo_string(cleaning_sound_choice, chosen.cleaning_sound);
    data.check(tray_icon_box, chosen.tray_icon);
    data.check(unsaved_warning_box, chosen.unsaved_warning);
}

// Saves the controls into chosen and hands them on while the dialog is still open; only then does
// it close.
void D_Program_Opts::accept()
{
    Dialog_data data(*this, Dialog_data::save);
    exchange(data);
    emit options_chosen(chosen);
    QDialog::accept();
}

void D_Program_Opts::OnPlay()
{
    trace_location(QM_HERE);
    // Plays by the stored name kept as item data, not by the translated text shown, so the name
    // matches cleaning_sound_event.
    context.play_cleaning_sound(sound_list->currentData().toString().toStdString());
    trace_location(QM_HERE);
}
