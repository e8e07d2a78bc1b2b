// SPDX-License-Identifier: GPL-3.0-or-later
// The program's icon in the system tray, owned by the main frame and held by
// the program context (tray_icon): its clicks go to CMainFrame::OnTrayNotify,
// and its menu is the tray menu.
#pragma once

class CMainFrame;
class Program_context;

// Whether the desktop has a tray now (tests put their own answer here).
extern bool (*tray_available)();

// Adds the icon with its menu (kept where the desktop has no tray: it appears
// if a tray starts later; CMainFrame::warn_once_without_tray says so).
void add_tray_icon(CMainFrame& frame);
// Removes the icon from the tray; it may be called from the icon's own menu.
void remove_tray_icon(const Program_context& context);
