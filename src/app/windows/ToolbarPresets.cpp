// SPDX-License-Identifier: GPL-3.0-or-later
#include "ToolbarPresets.h"

#include "D_preset_combo_box.h"
#include "command_ids.h"
#include "diagnostics.h"
#include "Program_context.h"
#include "toolbar_icons.h"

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

// The preset selector's fixed width in pixels.
constexpr int selector_width = 200;

} // namespace

// Each entry of toolbar_buttons becomes a separator or the callback's action with a drawn icon.
// action(id) is called twice, so it must give the same QAction both times; otherwise the icon goes
// to one action and another is added.
ToolbarPresets::ToolbarPresets(Program_context& context, const std::function<QAction*(int)>& action, QWidget* parent)
    : QToolBar(tr("Toolbar"), parent), preset_combo(new D_preset_combo_box(context)), context(context)
{
    trace_location(QM_HERE);
    setObjectName("toolbar");
    setMovable(false);
    setFloatable(false);
    setIconSize(QSize(16, 16));
    for (Command_id id : toolbar_buttons) {
        if (id == no_command) {
            addSeparator();
            continue;
        }
        action(id)->setIcon(toolbar_icon(id));
        addAction(action(id));
    }

    // The selector's object name is its control id, 1074, as text.
    preset_combo->setObjectName(QString::number(preset_selector));
    preset_combo->setFixedWidth(selector_width);
    preset_combo->setToolTip(tr("Current Preset"));
    preset_combo->setStatusTip(tr("Change the preset used when cleaning text"));
    // Only the first init is given this font; show_presets calls init without one.
    QFont font("MS Sans Serif");
    font.setStyleHint(QFont::SansSerif);
    font.setPointSize(8);
    preset_combo->init(true, true, true, &font);
    preset_combo->select_name(context.g_current_preset_name.value());
    // activated comes only from a choice made in the combo box, not from select_name. Following
    // the context's name therefore never leads back into select_preset.
    connect(preset_combo, &QComboBox::activated, this, &ToolbarPresets::on_preset_chosen);
    connect(&context.g_current_preset_name, &Preset_name::changed, preset_combo, &D_preset_combo_box::select_name);
    addWidget(preset_combo);
    trace_location(QM_HERE);
}

void ToolbarPresets::show_presets()
{
    // init builds the list anew, and the current name is selected again after it.
    preset_combo->init(true, true, true);
    preset_combo->select_name(context.g_current_preset_name.value());
}

void ToolbarPresets::on_preset_chosen()
{
    trace_location(QM_HERE);
    context.select_preset(preset_combo->get_selected_name());
    trace_location(QM_HERE);
}
