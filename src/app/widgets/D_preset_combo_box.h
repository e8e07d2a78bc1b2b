// SPDX-License-Identifier: GPL-3.0-or-later
// A drop-down list of preset names, always in alphabetical order: the
// "Current Preset:" box of the option pages, the two lists of Preset
// Commands and the toolbar's preset selector.
#pragma once

#include <QComboBox>

#include <string>

class Program_context;

class D_preset_combo_box : public QComboBox {
    Q_OBJECT

public:
    explicit D_preset_combo_box(Program_context& context, QWidget* parent = nullptr);

    // Refills the list with the user and/or built-in presets, and "(no
    // preset)" when add_no_preset is set (shown when selected, never offered),
    // then selects the context's g_temp_preset_name.
    // A font, when given, is used for the box and its drop-down list from now on.
    void init(bool include_user, bool include_builtin, bool add_no_preset, const QFont* font = nullptr);

    // The selected item's text; a box without a selection is an internal error.
    std::string get_selected_name() const;

    // Selects name's item; without one, the first item that begins with name,
    // ignoring case; without that either, the selection stays as it is.
    void select_name(const std::string& name);

    void showPopup() override;

    // Adds text at its place in alphabetical order (ignoring case, then with
    // case) and returns that place.
    int add_sorted(const QString& text);

signals:
    // The list is about to drop down.
    void dropped_down();

private:
    Program_context& context;
};
