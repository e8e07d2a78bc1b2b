// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon's context menu, filled anew each time it opens so its
// "Current Preset" submenu lists the presets as they are now, the current
// one checked.
#pragma once

#include <memory>

class CMainFrame;
class QMenu;

std::unique_ptr<QMenu> build_tray_menu(CMainFrame& frame, bool auto_clean);
// Empties menu and fills it with the tray menu's items.
void fill_tray_menu(QMenu& menu, CMainFrame& frame, bool auto_clean);
