// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's toolbar: the command buttons, then the preset selector,
// a list of every preset where choosing one makes it the current settings.
#pragma once

#include <QToolBar>

#include <functional>

class D_preset_combo_box;

class ToolbarPresets : public QToolBar {
    Q_OBJECT

public:
    enum Control_id : int { preset_selector = 1074 };

    // action gives the command of each button by its id. Sets g_preset_combo.
    ToolbarPresets(const std::function<QAction*(int)>& action, QWidget* parent);
    ~ToolbarPresets() override;

    D_preset_combo_box* preset_combo;

private:
    void on_preset_chosen();
};
