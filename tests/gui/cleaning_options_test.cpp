// SPDX-License-Identifier: GPL-3.0-or-later
// The Cleaning Options command as the program runs it, and the toolbar's
// preset selector: what OK and Cancel leave in the current settings, the
// preset name, the editor's tab stops, the store and the selector.
#include "D_preset_combo_box.h"
#include "D_preset_comms.h"
#include "CMainFrame.h"
#include "CQuillmenderEditView.h"
#include "ToolbarPresets.h"
#include "app_fixture.h"
#include "option_helpers.h"
#include "setting_keys.h"

#include <QMessageBox>
#include <QPushButton>
#include <QToolBar>

namespace {

// Each test drives the Cleaning Options sheet through a when_modal_opens callback that runs while
// the sheet's modal loop is inside trigger(), so every answer has to end with OK or Cancel for
// run_options to return.
class Cleaning_options : public App_fixture {
protected:
    // Runs Cleaning Options; answer acts on the open dialog and closes it.
    void run_options(const std::function<void(D_opt_prop_sheet&)>& answer)
    {
        // This runs while the sheet is open, so the flags read here show the state during the
        // dialog, not after it.
        when_modal_opens([this, answer](QWidget* modal) {
            auto* sheet = qobject_cast<D_opt_prop_sheet*>(modal);
            // An ASSERT inside the lambda leaves only the lambda, not the test, so a wrong modal
            // skips answer instead of aborting the test.
            ASSERT_NE(sheet, nullptr);
            EXPECT_EQ(sheet->windowTitle(), "Cleaning Options");
            // The pair is (g_options_open, auto_clean_pauses); the OK test expects (1, 1) here and
            // (0, 0) once the sheet has closed.
            flags_while_open = {context.g_options_open, context.auto_clean_pauses};
            answer(*sheet);
        });
        app.main_frame()->action(options_cleaning)->trigger();
        // No modal may be left once trigger() returns. A nested dialog that an answer forgot to
        // close would show up here.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    // The editor's tab width in characters.
    int editor_tab_stops() const
    {
        // tabStopDistance is in pixels, so dividing by the advance of one space gives characters.
        // For example, 32 px over an 8 px space gives 4; qRound absorbs fractional font widths.
        return qRound(app.view()->tabStopDistance() / app.view()->fontMetrics().horizontalAdvance(u' '));
    }
    D_preset_combo_box& selector() { return *app.main_frame()->toolbar()->preset_combo; }
    // The settings of preset name, without its "preset type".
    Settings_record preset(const char* name)
    {
        // get_preset returns the record with its preset type entry, which current_prefs and
        // temp_prefs lack. Erasing it lets the tests compare the two with ==.
        Settings_record settings = context.g_prefs->get_preset(name);
        settings.erase(preset_type_key);
        return settings;
    }

    std::pair<int, int> flags_while_open;
};

// Buttons are addressed by id, such as ok_id or cancel_id.
void press(D_opt_prop_sheet& sheet, int button) { click(&sheet, button); }

TEST_F(Cleaning_options, OkMakesTheEditedSettingsCurrentStoresThemAndSetsTheEditorsTabStops)
{
    // These are the starting points that make the change to 8 and the new name visible afterwards.
    ASSERT_EQ(context.g_current_preset_name.value(), "Full Cleaning");
    ASSERT_EQ(editor_tab_stops(), 4);
    run_options([](D_opt_prop_sheet& sheet) {
        sheet.tabs()->setCurrentIndex(spacing);
        type(page(sheet, spacing), Spacing::tab_stops_field, "8");
        press(sheet, ok_id);
    });
    // One open dialog gives exactly one pause of Auto Clean.
    EXPECT_EQ(flags_while_open, std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(context.g_options_open, context.auto_clean_pauses), std::make_pair(0, 0));
    EXPECT_EQ(*context.g_prefs->current_prefs.find_num("spac-tab stops"), 8);
    EXPECT_EQ(stored().current_prefs, context.g_prefs->current_prefs);
    // Once a value is edited the settings no longer belong to a preset, so both the name and the
    // toolbar selector fall back to "(no preset)".
    EXPECT_EQ(context.g_current_preset_name.value(), "(no preset)");
    EXPECT_EQ(editor_tab_stops(), 8);
    EXPECT_EQ(selector().currentText(), "(no preset)");
}

TEST_F(Cleaning_options, CancelKeepsTheCurrentSettingsTheirNameTheStoreAndTheTabStops)
{
    // A preset is chosen and a field is edited before Cancel, so every part of the dialog's
    // working state must be undone.
    run_options([](D_opt_prop_sheet& sheet) {
        choose(page(sheet, paragraph), D_opt_page::preset_choice, "Light Cleaning");
        sheet.tabs()->setCurrentIndex(spacing);
        type(page(sheet, spacing), Spacing::tab_stops_field, "8");
        press(sheet, cancel_id);
    });
    EXPECT_EQ(context.g_prefs->current_prefs, preset("Full Cleaning"));
    // The dialog's working copy, temp_prefs, is restored as well, not only current_prefs.
    EXPECT_EQ(context.g_prefs->temp_prefs, preset("Full Cleaning"));
    EXPECT_EQ(stored().current_prefs, preset("Full Cleaning"));
    EXPECT_EQ(context.g_current_preset_name.value(), "Full Cleaning");
    EXPECT_EQ(editor_tab_stops(), 4);
    EXPECT_EQ(selector().currentText(), "Full Cleaning");
}

TEST_F(Cleaning_options, OkKeepsThePresetNameUnlessTheUserChangedASettingEvenBackAgain)
{
    const struct {
        const char* what;
        std::function<void(D_opt_prop_sheet&)> actions;
        const char* name_after;
    } cases[] = {
        {"nothing changed", [](D_opt_prop_sheet&) {}, "Full Cleaning"},
        {"ticked and unticked",
         [](D_opt_prop_sheet& sheet) {
             click(page(sheet, paragraph), Para::blank_lines_separate_paras_box);
             // Ticking twice restores the value, yet the name still becomes "(no preset)": any
             // change the user makes counts, whatever the final values are.
             click(page(sheet, paragraph), Para::blank_lines_separate_paras_box);
         },
         "(no preset)"},
        {"another preset chosen",
         [](D_opt_prop_sheet& sheet) { choose(page(sheet, paragraph), D_opt_page::preset_choice, "Acrobat PDF"); },
         "Acrobat PDF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each round starts from Full Cleaning, so no case depends on the one before it.
        context.select_preset("Full Cleaning");
        run_options([&c](D_opt_prop_sheet& sheet) {
            c.actions(sheet);
            press(sheet, ok_id);
        });
        EXPECT_EQ(context.g_current_preset_name.value(), c.name_after);
        // Only the Acrobat PDF case changes the values. The tick-and-untick case keeps Full
        // Cleaning's values under the "(no preset)" name.
        const char* values = std::string(c.name_after) == "Acrobat PDF" ? "Acrobat PDF" : "Full Cleaning";
        EXPECT_EQ(context.g_prefs->current_prefs, preset(values));
        EXPECT_EQ(stored().current_prefs, preset(values));
        EXPECT_EQ(selector().currentText(), c.name_after);
    }
}

TEST_F(Cleaning_options, PresetSavedInPresetCommandsStaysWhenTheDialogIsCancelled)
{
    run_options([](D_opt_prop_sheet& sheet) {
        QWidget* para = page(sheet, paragraph);
        // Unticking before the save lets the new preset record 0 for this setting, which the
        // assertion on "para-remove line breaks" below checks.
        click(para, Para::remove_line_breaks_box);
        // The nested handler is registered before the click that opens Preset Commands, because
        // that click blocks until the dialog closes.
        when_modal_opens([](QWidget* commands) {
            click(commands, D_preset_comms::new_preset_button);
            QTest::keyClicks(control(commands, D_preset_comms::new_preset_name_field), "Unjoined");
            click(commands, ok_id);
        });
        click(para, D_opt_page::preset_commands_button);
        // The new preset becomes the page's shown choice at once.
        EXPECT_EQ(shown(para, D_opt_page::preset_choice), "Unjoined");
        press(sheet, cancel_id);
    });
    // The saved preset outlives the Cancel, while the current settings and their name stay Full
    // Cleaning; the selector lists it but does not select it.
    EXPECT_TRUE(stored().preset_exists("Unjoined"));
    EXPECT_EQ(*context.g_prefs->get_preset("Unjoined").find_num("para-remove line breaks"), 0);
    EXPECT_EQ(context.g_prefs->current_prefs, preset("Full Cleaning"));
    EXPECT_EQ(context.g_current_preset_name.value(), "Full Cleaning");
    EXPECT_GE(selector().findText("Unjoined"), 0);
    EXPECT_EQ(selector().currentText(), "Full Cleaning");
}

// The current settings' preset was removed and the dialog cancelled: the
// name pointed at no preset, and the next change on a page ended the program.
TEST_F(Cleaning_options, RemovingTheCurrentPresetAndCancellingLeavesNoPresetAsTheName)
{
    // This builds the user preset "Mine" from temp_prefs and makes it current, so that removing it
    // leaves the name pointing at nothing.
    context.g_prefs->copy_temp_to_preset("Mine");
    context.select_preset("Mine");
    run_options([](D_opt_prop_sheet& sheet) {
        QWidget* para = page(sheet, paragraph);
        choose(para, D_opt_page::preset_choice, "Light Cleaning");
        when_modal_opens([](QWidget* commands) {
            click(commands, D_preset_comms::remove_button);
            choose(commands, D_preset_comms::remove_preset_choice, "Mine");
            // This handler is registered before OK so that the removal's Yes/No question is
            // answered Yes.
            when_modal_opens(
                [](QWidget* question) { qobject_cast<QMessageBox*>(question)->button(QMessageBox::Yes)->click(); });
            click(commands, ok_id);
        });
        click(para, D_opt_page::preset_commands_button);
        press(sheet, cancel_id);
    });
    EXPECT_EQ(context.g_current_preset_name.value(), "(no preset)");
    EXPECT_EQ(selector().currentText(), "(no preset)");
    // The second run is the check: a page change after the name lost its preset must reach Cancel
    // without the program ending.
    run_options([](D_opt_prop_sheet& sheet) {
        EXPECT_EQ(shown(page(sheet, paragraph), D_opt_page::preset_choice), "(no preset)");
        click(page(sheet, paragraph), Para::blank_lines_separate_paras_box);
        press(sheet, cancel_id);
    });
}

TEST_F(Cleaning_options, ToolbarSelectorListsEveryPresetSortedAndShowsTheCurrentOne)
{
    // "full cleaning" differs from the built-in preset only in case, which exercises both the sort
    // order and the matching below.
    context.g_prefs->copy_temp_to_preset("mail");
    context.g_prefs->copy_temp_to_preset("full cleaning");
    // The selector is refilled so that it lists the two presets just made.
    selector().init(true, true, true);
    // The list starts with "(no preset)" and is ordered ignoring case; of two names equal but for
    // case, the capitalised one comes first.
    EXPECT_EQ(items(app.main_frame()->toolbar(), ToolbarPresets::preset_selector),
              "(no preset)|Acrobat PDF|Full Cleaning|full cleaning|Light Cleaning|mail|PDF Text|Remove Formatting Only|"
              "Web Text");
    EXPECT_EQ(selector().toolTip(), "Current Preset");
    EXPECT_EQ(selector().statusTip(), "Change the preset used when cleaning text");
    EXPECT_EQ(selector().width(), 200);

    const struct {
        const char* name;
        const char* selected;
    } cases[] = {
        {"full cleaning", "full cleaning"}, // the exact name before one that differs in case
        {"Full Cleaning", "Full Cleaning"},
        {"light", "Light Cleaning"}, // the first that begins with it, ignoring case
        {"MAI", "mail"},
        {"nothing like it", "mail"}, // no match: the selection stays
    };
    // select_name prefers an exact match, then the first name that begins with the text ignoring
    // case; with no match the selection is left unchanged.
    for (const auto& c : cases) {
        selector().select_name(c.name);
        EXPECT_EQ(selector().currentText(), c.selected) << c.name;
    }
}

class Cleaning_options_at_start : public Cleaning_options {
protected:
    Cleaning_options_at_start()
    {
        // What an earlier run leaves: the current settings with their preset's name.
        before_start = [](Profile&) {
            // The Profile argument is unused. The store is opened directly and the current
            // settings are written with their preset's name, as an earlier exit would leave them.
            std::unique_ptr<Sqlite_registry> store;
            ASSERT_EQ(Sqlite_registry::open(registry_path(), store), 0);
            Cleaning_prefs prefs(*store, "Corvanta");
            prefs.copy_prefs(prefs.get_preset("Light Cleaning"), prefs.current_prefs);
            // An ASSERT here leaves only the lambda, not the fixture's constructor.
            ASSERT_TRUE(prefs.write_current_prefs("Light Cleaning"));
        };
    }
};

TEST_F(Cleaning_options_at_start, ToolbarSelectorShowsTheCurrentPresetFromTheStart)
{
    EXPECT_EQ(context.g_current_preset_name.value(), "Light Cleaning");
    EXPECT_EQ(selector().currentText(), "Light Cleaning");
}

TEST_F(Cleaning_options, ChoosingAUserPresetInTheToolbarMakesItCurrentAndStoredAtOnce)
{
    // "Plain" is a user preset holding Remove Formatting Only's values.
    context.g_prefs->copy_prefs(context.g_prefs->get_preset("Remove Formatting Only"), context.g_prefs->temp_prefs);
    context.g_prefs->copy_temp_to_preset("Plain");
    selector().init(true, true, true);
    // This is the baseline under Full Cleaning: spaces are collapsed and the sentence is
    // capitalised.
    app.view()->set_document_text("hello   world.");
    app.view()->OnCleanEverything();
    ASSERT_EQ(app.view()->document_text(), "Hello world.");

    // Choosing in the toolbar applies and stores the preset with no dialog in between.
    choose(app.main_frame()->toolbar(), ToolbarPresets::preset_selector, "Plain");
    EXPECT_EQ(context.g_current_preset_name.value(), "Plain");
    EXPECT_EQ(context.g_prefs->current_prefs, preset("Remove Formatting Only"));
    EXPECT_EQ(stored().current_prefs, preset("Remove Formatting Only"));
    app.view()->set_document_text("hello   world.");
    app.view()->OnCleanEverything();
    // The same text now comes back unchanged, which shows the cleaning uses the newly chosen
    // settings.
    EXPECT_EQ(app.view()->document_text(), "hello   world.");

    // "(no preset)" would only rename: it is not offered.
    EXPECT_FALSE(offered(app.main_frame()->toolbar(), ToolbarPresets::preset_selector, "(no preset)"));
}

} // namespace
