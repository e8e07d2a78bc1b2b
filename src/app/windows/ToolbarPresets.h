// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's toolbar: the command buttons, then the preset selector,
// a list of every preset where choosing one makes it the current settings.
#pragma once

#include <QToolBar>

#include <functional>

class D_preset_combo_box;
class Program_context;

class ToolbarPresets : public QToolBar {
    Q_OBJECT

public:
    enum Control_id : int { preset_selector = 1074 };

    // action gives the command of each button by its id. The preset
    // selector follows the context's current preset name.
    ToolbarPresets(Program_context& context, const std::function<QAction*(int)>& action, QWidget* parent);

    // Lists the presets anew (some may have been made or removed) and selects the current one.
    void show_presets();

    D_preset_combo_box* preset_combo;

private:
    void on_preset_chosen();

    Program_context& context;
};
