// The program's icon in the system tray, owned by the main frame: its
// clicks go to CMainFrame::OnTrayNotify.
#pragma once

class QSystemTrayIcon;

// The tray icon while it is added, else none.
extern QSystemTrayIcon* g_tray_icon;

// Adds the icon; warns "Can't place icon in system tray." when the desktop
// has no tray (the icon is kept and appears if a tray starts later).
void add_tray_icon();
// Removes the icon at once and deletes it from the event loop, so that it
// may be called from the icon's own menu; nothing happens when there is none.
void remove_tray_icon();
