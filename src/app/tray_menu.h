// The tray icon's context menu, built anew each time it opens so its
// "Current Preset" submenu lists the presets as they are now, the current
// one checked.
#pragma once

#include <memory>

class CMainFrame;
class QMenu;

std::unique_ptr<QMenu> build_tray_menu(CMainFrame& frame, bool auto_clean);
// Builds the menu and runs it at the mouse pointer.
void show_tray_menu(CMainFrame& frame, bool auto_clean);
