// SPDX-License-Identifier: GPL-3.0-or-later
#include "apply_program_options.h"

#include "Cleaning_service.h"
#include "CMainFrame.h"
#include "Profile.h"
#include "Program_context.h"
#include "Program_options.h"
#include "diagnostics.h"
#include "startup_shortcut.h"
#include "tray_functions.h"

void apply_program_options(const Program_options& chosen, Profile& profile, Cleaning_service& services,
                           CMainFrame& frame)
{
    trace_location(QM_HERE);
    // The old values are read before they are overwritten below. Each action then runs only on a
    // change: a hot key that was on and stays on is not registered again.
    const bool had_hot_key = profile.get(Program_setting::enable_hot_key) != 0;
    const bool had_startup = profile.get(Program_setting::run_at_startup) != 0;
    const bool had_tray_icon = profile.get(Program_setting::sys_tray_icon) != 0;

    profile.set(Program_setting::unsaved_doc_warning, chosen.unsaved_warning);
    profile.set(Program_setting::enable_hot_key, chosen.enable_hot_key);
    profile.set(Program_setting::run_at_startup, chosen.run_at_startup);
    profile.set(Program_setting::sys_tray_icon, chosen.tray_icon);
    profile.set(Program_setting::hide_editor, chosen.hide_editor);
    profile.set(Program_setting::auto_paste_to_editor, chosen.auto_paste);
    profile.set(Program_setting::cleaning_sound, chosen.cleaning_sound);
    // This call comes after all seven settings are stored, so the services see only the new
    // values.
    services.read_program_settings();

    // The chosen values are ints, and any nonzero value counts as on.
    if (had_hot_key && !chosen.enable_hot_key) {
        services.hot_key().unregister_key();
        console_print("Hotkey un-registered.\n");
    } else if (!had_hot_key && chosen.enable_hot_key) {
        services.hot_key().register_key(); // the services report the outcome
    }

    // When the start-up choice is unchanged, the existing shortcut is left as it is, whether it is
    // there or not.
    if (!had_startup && chosen.run_at_startup)
        create_startup_shortcut();
    else if (had_startup && !chosen.run_at_startup)
        delete_startup_shortcut();

    // Adding and removing the tray icon are each tied to a change. Turning the icon off also shows
    // and repaints the main window.
    if (!had_tray_icon && chosen.tray_icon) {
        add_tray_icon(frame);
        frame.warn_once_without_tray();
    } else if (had_tray_icon && !chosen.tray_icon) {
        remove_tray_icon(frame.program_context());
        // A window hidden in the tray could not be brought back otherwise.
        frame.show();
        frame.update();
    }
}
