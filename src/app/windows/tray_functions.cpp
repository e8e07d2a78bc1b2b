// SPDX-License-Identifier: GPL-3.0-or-later
#include "tray_functions.h"

#include "CMainFrame.h"
#include "Program_context.h"
#include "command_ids.h"
#include "diagnostics.h"
#include "tray_menu.h"

#include <QApplication>
#include <QMenu>
#include <QSystemTrayIcon>

bool (*tray_available)() = &QSystemTrayIcon::isSystemTrayAvailable;

void add_tray_icon(CMainFrame& frame)
{
    trace_location(QM_HERE);
    QPointer<QSystemTrayIcon>& tray_icon = frame.program_context().tray_icon;
    if (!tray_icon) {
        tray_icon = new QSystemTrayIcon(QApplication::windowIcon(), &frame);
        tray_icon->setToolTip(QStringLiteral("Quillmend"));
        QObject::connect(tray_icon, &QSystemTrayIcon::activated, &frame, &CMainFrame::OnTrayNotify);
        // The tray shows the menu itself (natively where it can): filled
        // now for a tray that never says it is about to show it, and
        // again each time one does.
        QMenu* menu = build_tray_menu(frame, frame.action(options_auto_clean)->isChecked()).release();
        menu->setParent(&frame, menu->windowFlags());
        QObject::connect(menu, &QMenu::aboutToShow, &frame, [&frame, menu] { frame.OnTrayMenuAboutToShow(*menu); });
        tray_icon->setContextMenu(menu);
    }
    tray_icon->show();
    trace_location(QM_HERE);
}

void remove_tray_icon(const Program_context& context)
{
    // Only hidden: the icon may be what runs this now (its own menu's
    // Program Options, in a nested event loop, under the icon's mouse
    // handler), and a deferred deletion would run in that nested loop too.
    // The frame, its parent, deletes it.
    if (context.tray_icon)
        context.tray_icon->hide();
}
