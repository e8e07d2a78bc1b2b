// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray_menu.h"

#include "Cleaning_prefs.h"
#include "CMainFrame.h"
#include "command_ids.h"
#include "diagnostics.h"
#include "mnemonics.h"
#include "Program_context.h"

#include <QCoreApplication>
#include <QMenu>

namespace {

// An item of the tray menu that runs the frame's command id.
void add_command(QMenu& menu, CMainFrame& frame, Command_id id, const QString& text)
{
    // The item is a separate action that only triggers the frame's action for id, so the frame's
    // handler runs as it does from the frame's own menus; the object name carries the id as
    // decimal text.
    QAction* item = menu.addAction(text);
    item->setObjectName(QString::number(id));
    QObject::connect(item, &QAction::triggered, frame.action(id), &QAction::trigger);
}

void add_presets(QMenu& menu, CMainFrame& frame)
{
    const Program_context& context = frame.program_context();
    const std::vector<std::string> names = context.g_prefs->list_presets(true, true);
    // The submenu needs at least one preset, so an empty list is treated as an internal error.
    if (names.empty())
        internal_error(QM_HERE);
    QMenu* presets = menu.addMenu(QCoreApplication::translate("tray_menu", "Current Preset"));
    for (std::size_t i = 0; i < names.size(); ++i) {
        // Presets are numbered in list order from tray_first_preset: the third name gets
        // tray_first_preset + 2, and that id is what OnPresetCommand receives.
        const int id = tray_first_preset + int(i);
        // A name is shown as it is: an "&" in it marks no mnemonic.
        QAction* item = presets->addAction(QString::fromStdString(names[i]).replace(u'&', QStringLiteral("&&")));
        item->setObjectName(QString::number(id));
        item->setCheckable(true);
        // Only an item whose name equals the current preset name exactly is checked.
        item->setChecked(context.g_current_preset_name == names[i]);
        // The id is captured by value and the frame by reference, so the frame must outlive the
        // item; add_tray_icon parents the menu to the frame.
        QObject::connect(item, &QAction::triggered, &frame, [&frame, id] { frame.OnPresetCommand(id); });
    }
}

} // namespace

std::unique_ptr<QMenu> build_tray_menu(CMainFrame& frame, bool auto_clean)
{
    // The caller owns the new menu; add_tray_icon releases it and hands it to the frame as parent.
    auto menu = std::make_unique<QMenu>();
    fill_tray_menu(*menu, frame, auto_clean);
    return menu;
}

void fill_tray_menu(QMenu& menu, CMainFrame& frame, bool auto_clean)
{
    // The preset submenu is a child of the menu, which clear() leaves.
    qDeleteAll(menu.findChildren<QMenu*>(Qt::FindDirectChildrenOnly));
    // The frame calls this again each time the tray menu is about to show, so without deleting the
    // submenus above, a hidden "Current Preset" menu would pile up for every opening.
    menu.clear();
    QAction* restore = menu.addAction(QCoreApplication::translate("tray_menu", "Open/Restore Editor"));
    restore->setObjectName(QString::number(tray_open_restore_editor));
    restore->setStatusTip(QCoreApplication::translate("tray_menu", "Opens the text editor window"));
    QObject::connect(restore, &QAction::triggered, &frame, &CMainFrame::OnOpenRestore);
    menu.addSeparator();
    add_command(menu, frame, options_cleaning, QCoreApplication::translate("tray_menu", "Cleaning Options..."));
    add_command(menu, frame, options_program, QCoreApplication::translate("tray_menu", "Program Options..."));
    add_presets(menu, frame);
    menu.addSeparator();
    add_command(menu, frame, options_auto_clean, QCoreApplication::translate("tray_menu", "Auto Clean on Cut/Copy"));
    // add_command appends at the end, so the last action is the item just added; its check mark is
    // set from auto_clean here, since it does not share the frame action's checked state.
    QAction* auto_clean_item = menu.actions().constLast();
    auto_clean_item->setCheckable(true);
    auto_clean_item->setChecked(auto_clean);
    add_command(menu, frame, edit_clean_clipboard_text,
                QCoreApplication::translate("tray_menu", "Clean Clipboard Text\tCtrl+Alt+C"));
    menu.addSeparator();
    add_command(menu, frame, help_topics, QCoreApplication::translate("tray_menu", "Help"));
    menu.addSeparator();
    add_command(menu, frame, file_exit, QCoreApplication::translate("tray_menu", "Exit"));
    // Mnemonics are assigned only once every item is in place, so assign_mnemonics sees the
    // finished menu.
    assign_mnemonics(menu);
}
