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
    delete g_tray_icon;
    g_tray_icon = nullptr;
}
