// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolbarPresets.h"

#include "D_preset_combo_box.h"
#include "diagnostics.h"
#include "program_state.h"
#include "toolbar_icons.h"

D_preset_combo_box* g_preset_combo = nullptr;

namespace {

// Toolbar 128, left to right; 0 is a separator.
const int toolbar_buttons[] = {32775, 0,     57600, 57601, 57603, 57607, 0,     57643, 57635, 57634,
                               57637, 0,     32774, 32772, 32801, 0,     57667, 57669, 0};

constexpr int selector_id = 1074;
constexpr int selector_width = 200;

} // namespace

ToolbarPresets::ToolbarPresets(const std::function<QAction*(int)>& action, QWidget* parent)
    : QToolBar("Toolbar", parent), preset_combo(new D_preset_combo_box)
{
    trace_location(QM_HERE);
    g_preset_combo = preset_combo;
    setObjectName("toolbar");
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    for (int id : toolbar_buttons) {
        if (id == 0) {
            addSeparator();
            continue;
        }
        action(id)->setIcon(toolbar_icon(id));
        addAction(action(id));
    }

    preset_combo->setObjectName(QString::number(selector_id));
    preset_combo->setFixedWidth(selector_width);
    preset_combo->setToolTip("Current Preset");
    preset_combo->setStatusTip("Change the preset used when cleaning text");
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    preset_combo->init(true, true, true, &font);
    connect(preset_combo, &QComboBox::activated, this, &ToolbarPresets::on_preset_chosen);
    addWidget(preset_combo);
    trace_location(QM_HERE);
}

ToolbarPresets::~ToolbarPresets()
{
    if (g_preset_combo == preset_combo)
        g_preset_combo = nullptr;
}

void ToolbarPresets::on_preset_chosen()
{
    trace_location(QM_HERE);
    select_preset(preset_combo->get_selected_name());
    trace_location(QM_HERE);
}
