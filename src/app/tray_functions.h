// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon in the system tray, owned by the main frame and held by
// the program context (tray_icon): its clicks go to CMainFrame::OnTrayNotify,
// and its menu is the tray menu.
#pragma once

#include "Message.h"

class CMainFrame;
class Program_context;

// Whether the desktop has a tray now (tests put their own answer here).
extern bool (*tray_available)();

// Adds the icon with its menu; warns "Can't place icon in system tray." the
// first time the desktop has no tray (the icon is kept and appears if a tray
// starts later).
void add_tray_icon(CMainFrame& frame);
// Shows message as a warning balloon of the tray icon, which takes no focus
// from the program the user is working in, and writes it (English) to the log; false
// (and nothing shown) when there is no icon that can show one.
bool show_tray_warning(const Program_context& context, const Message& message);
// Removes the icon from the tray; it may be called from the icon's own menu.
void remove_tray_icon(const Program_context& context);
