// SPDX-License-Identifier: GPL-3.0-or-later
// What the pages of the Cleaning Options dialog share: each edits a
// group of settings of the working copy (context.g_prefs->temp_prefs), shows the
// working copy's preset in its "Current Preset:" box with the "Presets..."
// button below its own controls, renames the working copy
// to "(no preset)" at any change the user makes, and refuses to be left
// while one of its values makes no sense.
//
// A page lays out its controls and describes them in a table (Page_control)
// with its enabling rules (Enabling_rule); the page's values are loaded,
// stored, exchanged with the controls, enabled and checked by the table, and
// a page may add checks of its own.
#pragma once

#include "Enabling_rule.h"
#include "Page_control.h"

#include <QWidget>

#include <span>
#include <string>
#include <vector>

class D_preset_combo_box;
class Message;
class Program_context;
class Dialog_data;
class QCheckBox;
class QComboBox;
class QLabel;
class QLayout;
class QLineEdit;
class QRadioButton;
enum Picture_id : int;

class D_opt_page : public QWidget {
    Q_OBJECT

public:
    // The preset strip's controls, the same on every page.
    enum Control_id : int { preset_choice = 1018, preset_commands_button = 1019 };

    // title: the page's tab.
    D_opt_page(Program_context& context, const QString& title);

    // The page comes to the front: shows the working copy and its preset
    // name as they are now, whatever another page did to them.
    bool OnSetActive();
    // The page is left for another one, or OK is pressed: false, with the
    // reason shown and the focus on the field, when a value is refused;
    // otherwise the page's values are stored in the working copy.
    bool OnKillActive();

    // The help page (in the help folder) that F1 opens while the page is in front.
    virtual const char* help_page() const { return "cleaning-options.html"; }

    // At least the page size of the program's option pages, and whatever its controls need.
    QSize minimumSizeHint() const override;

    D_preset_combo_box* preset_combo = nullptr;

protected:
    // The checks of the values already read from the controls: every empty
    // number field first, then every number too small; false after refuse().
    // A page adds its own after these.
    virtual bool check_values();

    // Ends the page's constructor: lays out controls above the preset strip,
    // takes the page's table and rules (kept for the page's life) and shows
    // the working copy.
    void finish_page(QLayout* controls, std::span<const Page_control> table, std::span<const Enabling_rule> rules = {});

    // The value of the table's control id: a check box's 0 or 1, a choice's
    // item, a radio group's button; a field's text.
    int& number_value(int id);
    std::string& text_value(int id);

    // Moves the values into the controls (false) or the controls into the values (true).
    void UpdateData(bool save);
    void update_controls();
    bool validate_page();
    void save_to_prefs();
    // A user change of a setting.
    void on_setting_changed();
    // The user picked a preset in the "Current Preset:" box.
    void on_preset_selected();
    // "Presets...": the working copy as the page shows it goes to Preset Commands.
    void on_presets_button();

    // Shows message, puts the focus on control id; false.
    bool refuse(const Message& message, int id);

    // Controls named by their id (0: no id), wired so that the user's
    // changes count as setting changes.
    QCheckBox* check_box(int id, const QString& text, int wrap_width = 0);
    // Wired by the table's radio group.
    QRadioButton* radio_button(int id, const QString& text, int wrap_width = 0);
    // Digits only; width for `characters` digits.
    QLineEdit* number_field(int id, int characters);
    QLineEdit* text_field(int id);
    QComboBox* choice_box(int id, const QStringList& items);
    QLabel* label(int id, const QString& text);
    QLabel* picture(Picture_id id);
    QWidget* control(int id);

    Program_context& context;

private:
    // The values from and to the working copy, to and from the controls,
    // and the enabling rules applied to the values read from the controls.
    void load_from_prefs();
    void store_to_prefs();
    void DoDataExchange(Dialog_data& data);
    void enable_controls();

    struct Value {
        int number = 0;
        std::string text;
    };

    // An empty field is refused with message while it is enabled, else taken as "0".
    bool require_number(std::string& field, int id, const Message& message);
    // The row of the table's control id.
    std::size_t row(int id) const;
    // Whether the check box or radio button id, a source of a rule, is ticked.
    bool is_ticked(int id) const;
    // Whether a switch box of the table switches field off.
    bool is_switched_off(const Page_control& field) const;
    // Wires the radio buttons of group to tick themselves.
    void wire_radio_group(std::size_t group);

    std::span<const Page_control> table;
    std::span<const Enabling_rule> rules;
    std::vector<Value> values; // one per row of table
};
