// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolbarPresets.h"

#include "D_preset_combo_box.h"
#include "command_ids.h"
#include "diagnostics.h"
#include "program_state.h"
#include "toolbar_icons.h"

// Builds the main window's fixed toolbar: the command buttons in the order of the table below,
// with separators where it says, then a preset selector box. The selector is published through
// g_preset_combo, which other code uses to refill the box and select a name in it. Choosing an
// entry hands the selected name to select_preset.
D_preset_combo_box* g_preset_combo = nullptr;

namespace {

// Toolbar 128, left to right; no_command is a separator.
const Command_id toolbar_buttons[] = {options_auto_clean,
                                      no_command,
                                      file_new,
                                      file_open,
                                      file_save,
                                      file_print,
                                      no_command,
                                      edit_undo,
                                      edit_cut,
                                      edit_copy,
                                      edit_paste,
                                      no_command,
                                      edit_clean_everything,
                                      edit_clean_selected,
                                      edit_clean_clipboard_text,
                                      no_command,
                                      help_topics,
                                      help_context_sensitive,
                                      no_command};

constexpr int selector_width = 200;

} // namespace

// action maps a command id to its QAction. Every id in the table other than no_command must give a
// non-null action, because the result is used without a check.
ToolbarPresets::ToolbarPresets(const std::function<QAction*(int)>& action, QWidget* parent)
    : QToolBar(tr("Toolbar"), parent), preset_combo(new D_preset_combo_box)
{
    trace_location(QM_HERE);
    g_preset_combo = preset_combo;
    setObjectName("toolbar");
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    for (Command_id id : toolbar_buttons) {
        // Separator entries add a separator and never ask action() for a QAction.
        if (id == no_command) {
            addSeparator();
            continue;
        }
        action(id)->setIcon(toolbar_icon(id));
        addAction(action(id));
    }

    preset_combo->setObjectName(QString::number(preset_selector));
    preset_combo->setFixedWidth(selector_width);
    preset_combo->setToolTip(tr("Current Preset"));
    preset_combo->setStatusTip(tr("Change the preset used when cleaning text"));
    // The SansSerif style hint lets Qt pick a sans-serif substitute where this family is not
    // installed.
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    preset_combo->init(true, true, true, &font);
    // activated is emitted only when the user chooses an entry. When init or select_name change
    // the selection from code, select_preset is not run again.
    connect(preset_combo, &QComboBox::activated, this, &ToolbarPresets::on_preset_chosen);
    addWidget(preset_combo);
    trace_location(QM_HERE);
}

ToolbarPresets::~ToolbarPresets()
{
    // Clears the pointer only while it still points at this toolbar's box, so a pointer to a newer
    // box is kept.
    if (g_preset_combo == preset_combo)
        g_preset_combo = nullptr;
}

void ToolbarPresets::on_preset_chosen()
{
    trace_location(QM_HERE);
    select_preset(preset_combo->get_selected_name());
    trace_location(QM_HERE);
}
