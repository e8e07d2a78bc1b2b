#include "tray_functions.h"

#include "MainFrm.h"
#include "diagnostics.h"
#include "program_state.h"

#include <QApplication>
#include <QSystemTrayIcon>

QSystemTrayIcon* g_tray_icon = nullptr;

void add_tray_icon()
{
    trace_location(QM_HERE);
    if (!g_tray_icon) {
        g_tray_icon = new QSystemTrayIcon(QApplication::windowIcon(), g_main_frame);
        g_tray_icon->setToolTip(QStringLiteral("Quillmend"));
        if (g_main_frame)
            QObject::connect(g_tray_icon, &QSystemTrayIcon::activated, g_main_frame, &CMainFrame::OnTrayNotify);
    }
    g_tray_icon->show();
    if (!QSystemTrayIcon::isSystemTrayAvailable())
        report_warning("Can't place icon in system tray.");
    trace_location(QM_HERE);
}

void remove_tray_icon()
{
    if (!g_tray_icon)
        return;
    // The icon may be the sender of what is running now (its own menu's
    // Program Options): it goes once control is back in the event loop.
    g_tray_icon->hide();
    g_tray_icon->deleteLater();
    g_tray_icon = nullptr;
}
