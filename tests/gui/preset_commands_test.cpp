// SPDX-License-Identifier: GPL-3.0-or-later
// Preset Commands: saving the working copy as a new or an existing user
// preset and removing one, with the questions answered both ways; and what
// the option pages show afterwards.
#include "D_preset_comms.h"
#include "app_fixture.h"
#include "option_helpers.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <algorithm>

namespace {

using Commands = D_preset_comms;

// Each test gets the App_fixture's context, its report list and stored(), which the checks here
// use as the presets read back from the store as at a restart. The helpers below seed user presets
// and open the options sheet on one of them.
class Preset_commands : public App_fixture {
protected:
    // Saves the working copy, changed so it is told apart, as the user preset name.
    void add_user_preset(const std::string& name, int tab_stops)
    {
        // The tab stops are set on the working copy before it is copied, so each preset carries a
        // value of its own. preset_tab_stops can then tell which values ended up under which name,
        // e.g. 6 for "Mine" against 4 for "Other".
        context.g_prefs->set_temp_num(Number_key::spac_tab_stops, tab_stops);
        context.g_prefs->copy_temp_to_preset(name);
    }
    // Cleaning Options shown on its Spacing page, with the user preset "Mine"
    // (6 tab stops) as the working copy's preset.
    std::unique_ptr<D_opt_prop_sheet> sheet_on_mine()
    {
        add_user_preset("Mine", 6);
        // The preset's values become the working copy and its name becomes the working copy's
        // preset name. Without both, the pages would show "(no preset)" instead of "Mine".
        context.g_prefs->copy_prefs(context.g_prefs->get_preset("Mine"), context.g_prefs->temp_prefs);
        context.g_temp_preset_name = "Mine";
        auto sheet = make_sheet(context);
        sheet->show();
        // The Spacing page is the one that shows the tab stops field the later checks read.
        sheet->tabs()->setCurrentIndex(spacing);
        return sheet;
    }
    // Reads the number by its stored name rather than through Number_key, so it sees what the
    // store itself holds. It gives -1 when the preset has no such number, so a missing preset
    // fails any check expecting a real count such as 6 or 7.
    static int preset_tab_stops(const Cleaning_prefs& prefs, const std::string& name)
    {
        const std::int32_t* tab_stops = prefs.get_preset(name).find_num("spac-tab stops");
        return tab_stops ? *tab_stops : -1;
    }
    // These are the same two flags the tests pass wherever they want the user presets alone.
    // Comparisons against a vector make the listed order part of the check.
    std::vector<std::string> stored_user_presets() { return stored().list_presets(true, false); }
};

// The user types text into field; the test's keyboard has no keys for
// letters beyond ASCII, which are entered as an input method would.
void type_name(QLineEdit* field, const QString& text)
{
    // ASCII text is typed key by key, so the field's own input handling runs. Any other text goes
    // in as one insert, e.g. the 41 copies of U+00E4 that QTest::keyClicks could not type here.
    if (std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; }))
        QTest::keyClicks(field, text);
    else
        field->insert(text);
}

// Answers the next question box with button and keeps its text.
void answer_question(QMessageBox::StandardButton button, QString* asked, QString* caption)
{
    // This only arranges the answer for the next modal to open. It must therefore be called before
    // the click that brings the question up, since that click does not return until the box is
    // answered.
    when_modal_opens([=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        // If the modal is not a message box, the check fails and leaves the callback before the
        // box pointer is used.
        ASSERT_NE(box, nullptr);
        *asked = box->text();
        *caption = box->windowTitle();
        // Clicking the chosen standard button closes the box and hands that answer to the dialog
        // that asked.
        box->button(button)->click();
    });
}

// With no user presets, only the new-preset command has anything to act on. No command starts out
// chosen, so OK is refused and the dialog stays open.
TEST_F(Preset_commands, WithoutUserPresetsOnlyANewPresetCanBeSavedAndACommandMustBeChosen)
{
    D_preset_comms dialog(context);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Preset Commands");
    for (int id : {Commands::overwrite_preset_choice, Commands::remove_preset_choice})
        EXPECT_EQ(items(&dialog, id), "(No user-defined presets exist.)");
    for (int id : {Commands::overwrite_button, Commands::overwrite_preset_choice, Commands::remove_button,
                   Commands::remove_preset_choice, Commands::rename_button, Commands::rename_preset_choice,
                   Commands::rename_to_field})
        EXPECT_FALSE(control(&dialog, id)->isEnabled()) << id;
    for (int id : {Commands::new_preset_button, Commands::new_preset_name_field})
        EXPECT_TRUE(control(&dialog, id)->isEnabled()) << id;
    // "[ ]" is how shown() renders an unchecked choice button; "[x]" marks a checked one.
    for (int id : {Commands::new_preset_button, Commands::overwrite_button, Commands::remove_button})
        EXPECT_EQ(shown(&dialog, id), "[ ]");

    // OK with no command chosen gives one report and does not close the dialog.
    click(&dialog, ok_id);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(reports,
              std::vector<std::string>{"Please select a command.  (Click on one of the circles on the left.)"});
}

TEST_F(Preset_commands, UsingAFieldChoosesItsCommandAndDisablesTheOtherFields)
{
    add_user_preset("Mine", 8);
    D_preset_comms dialog(context);
    dialog.show();
    // The dialog is made the active window so that setFocus really moves the focus, which is what
    // selects the new-preset command.
    QApplication::setActiveWindow(&dialog);
    control(&dialog, Commands::new_preset_name_field)->setFocus();
    EXPECT_EQ(shown(&dialog, Commands::new_preset_button), "[x]");
    EXPECT_FALSE(control(&dialog, Commands::overwrite_preset_choice)->isEnabled());
    EXPECT_FALSE(control(&dialog, Commands::remove_preset_choice)->isEnabled());

    click(&dialog, Commands::overwrite_button);
    // Opening and closing the list's popup stands for the user's use of the field. The checks
    // after it confirm that the field's command stays chosen and the other fields stay disabled.
    control<QComboBox>(&dialog, Commands::overwrite_preset_choice)->showPopup();
    control<QComboBox>(&dialog, Commands::overwrite_preset_choice)->hidePopup();
    EXPECT_EQ(shown(&dialog, Commands::overwrite_button), "[x]");
    EXPECT_TRUE(control(&dialog, Commands::overwrite_preset_choice)->isEnabled());
    EXPECT_FALSE(control(&dialog, Commands::new_preset_name_field)->isEnabled());
    EXPECT_FALSE(control(&dialog, Commands::remove_preset_choice)->isEnabled());

    click(&dialog, Commands::remove_button);
    control<QComboBox>(&dialog, Commands::remove_preset_choice)->showPopup();
    control<QComboBox>(&dialog, Commands::remove_preset_choice)->hidePopup();
    EXPECT_EQ(shown(&dialog, Commands::remove_button), "[x]");
    EXPECT_FALSE(control(&dialog, Commands::new_preset_name_field)->isEnabled());
    EXPECT_FALSE(control(&dialog, Commands::overwrite_preset_choice)->isEnabled());
}

// One attempt to save the working copy under a new name. The refusal is the whole report expected,
// and saved_as is the name the preset should be stored under when it is taken.
struct New_name_case {
    const char* what;
    QString typed;
    std::string refusal; // "" when the name is taken
    std::string saved_as;
};

TEST_F(Preset_commands, NewPresetNameIsRefusedWhenEmptyBuiltInOrWithABackslashAndOtherwiseKeptAsTyped)
{
    // Eighty ASCII letters fill 80 bytes. In the last case the 81st typed character is dropped, so
    // the preset is saved as the 80 letters alone. The 41 copies of U+00E4 are only 41 characters,
    // but they take 82 bytes in UTF-8, so that name is refused for its bytes.
    const QString eighty(80, 'n');
    const New_name_case cases[] = {
        {"empty", "", "No name was given for the new preset.\n", ""},
        {"built-in", "Full Cleaning",
         "The name of the new preset (\"Full Cleaning\") matches the name of a predefined preset.  Please choose a "
         "different name.",
         ""},
        // The store would file it as a key inside a key and lose it at the next start.
        {"backslash", "Work\\Mail",
         "The name of the new preset (\"Work\\Mail\") contains a backslash ( \\ ).  Please choose a name without "
         "one.",
         ""},
        // Regression: it was taken, and the store, whose keys ignore case, then
        // held a second "Full Cleaning".
        {"built-in in small letters", "full cleaning",
         "The name of the new preset (\"full cleaning\") matches the name of a predefined preset.  Please choose a "
         "different name.",
         ""},
        {"the name for no preset", "(no preset)",
         "The name of the new preset (\"(no preset)\") matches the name of a predefined preset.  Please choose a "
         "different name.",
         ""},
        // Regression: taken, it ended the reading of the presets at the next start.
        {"more than 80 bytes", QString(41, u'\u00e4'),
         "The name of the new preset (\"" + QString(41, u'\u00e4').toStdString() +
             "\") is too long to be stored.  Please choose a shorter name.",
         ""},
        {"blanks around it", " Mine ", "", " Mine "},
        {"81 characters typed", eighty + "x", "", eighty.toStdString()},
    };
    // Every case starts from the same working copy: no preset and 7 tab stops. Each accepted case
    // can then be recognised by the 7 under its name, and each refused one by the unchanged "(no
    // preset)".
    for (const New_name_case& c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        context.g_temp_preset_name = "(no preset)";
        context.g_prefs->set_temp_num(Number_key::spac_tab_stops, 7);
        D_preset_comms dialog(context);
        dialog.show();
        click(&dialog, Commands::new_preset_button);
        type_name(control<QLineEdit>(&dialog, Commands::new_preset_name_field), c.typed);
        click(&dialog, ok_id);
        // A refused name leaves the dialog open and the working copy's preset name unchanged, and
        // the loop goes on with the next case.
        if (!c.refusal.empty()) {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(reports, std::vector<std::string>{c.refusal});
            EXPECT_EQ(context.g_temp_preset_name, "(no preset)");
            continue;
        }
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(reports.empty());
        // Accepted names are kept exactly as typed, surrounding blanks included, and become the
        // working copy's preset.
        EXPECT_EQ(context.g_temp_preset_name, c.saved_as);
        EXPECT_EQ(preset_tab_stops(*context.g_prefs, c.saved_as), 7);
        EXPECT_EQ(preset_tab_stops(stored(), c.saved_as), 7) << "after a restart";
    }
    // Of all the cases, only " Mine " and the 80-letter name are saved, so exactly two user
    // presets exist at the end.
    EXPECT_EQ(context.g_prefs->list_presets(true, false).size(), 2u);
}

// "MY MAIL" is the stored "My Mail" in other letters. The question names the stored spelling, and
// after Yes the preset keeps that spelling instead of gaining a second entry.
TEST_F(Preset_commands, NameDifferingOnlyInCaseIsTheStoredPresetAndIsOverwrittenOnlyAfterYes)
{
    add_user_preset("My Mail", 8);
    context.g_prefs->set_temp_num(Number_key::spac_tab_stops, 2);
    // No is answered first: the dialog stays open with the typed text and the preset keeps its 8.
    // Yes then overwrites it with the working copy's 2.
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        D_preset_comms dialog(context);
        dialog.show();
        click(&dialog, Commands::new_preset_button);
        QTest::keyClicks(control(&dialog, Commands::new_preset_name_field), "MY MAIL");
        QString asked;
        QString caption;
        answer_question(answer, &asked, &caption);
        click(&dialog, ok_id);
        EXPECT_EQ(asked, "Would you like to overwrite the existing preset named \"My Mail\"?");
        EXPECT_EQ(caption, "Replace existing preset?");
        if (answer == QMessageBox::No) {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(shown(&dialog, Commands::new_preset_name_field), "MY MAIL");
            EXPECT_EQ(preset_tab_stops(*context.g_prefs, "My Mail"), 8);
        } else {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(context.g_temp_preset_name, "My Mail");
            EXPECT_EQ(preset_tab_stops(stored(), "My Mail"), 2);
        }
    }
    // Whichever answer is given, the store still holds a single user preset.
    EXPECT_EQ(stored_user_presets(), std::vector<std::string>{"My Mail"});
}

TEST_F(Preset_commands, SavingToAnExistingPresetOverwritesItWithoutAsking)
{
    add_user_preset("Alpha", 8);
    add_user_preset("Beta", 8);
    context.g_temp_preset_name = "Beta";
    context.g_prefs->set_temp_num(Number_key::spac_tab_stops, 3);
    D_preset_comms dialog(context);
    dialog.show();
    // The overwrite list holds the user presets in order. It starts on the working copy's preset,
    // "Beta".
    EXPECT_EQ(items(&dialog, Commands::overwrite_preset_choice), "Alpha|Beta");
    EXPECT_EQ(shown(&dialog, Commands::overwrite_preset_choice), "Beta");
    click(&dialog, Commands::overwrite_button);
    // After picking "Alpha", OK writes the working copy (3 tab stops) into Alpha and leaves Beta's
    // 8 alone. It also makes Alpha the working copy's preset.
    choose(&dialog, Commands::overwrite_preset_choice, "Alpha");
    click(&dialog, ok_id);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(context.g_temp_preset_name, "Alpha");
    EXPECT_EQ(preset_tab_stops(stored(), "Alpha"), 3);
    EXPECT_EQ(preset_tab_stops(stored(), "Beta"), 8);
}

TEST_F(Preset_commands, RemovingAPresetAsksFirstAndRenamesTheWorkingCopyOnlyWhenItCameFromIt)
{
    add_user_preset("Alpha", 8);
    add_user_preset("Beta", 8);
    // The cases run in order on the same presets. Alpha survives the No of the first case, so the
    // second case can still choose it. The third case removes Beta, the working copy's own preset,
    // so the working copy falls back to "(no preset)".
    const struct {
        const char* removed;
        QMessageBox::StandardButton answer;
        const char* temp_name_after;
    } cases[] = {
        {"Alpha", QMessageBox::No, "Beta"},
        {"Alpha", QMessageBox::Yes, "Beta"},
        {"Beta", QMessageBox::Yes, "(no preset)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.removed);
        // The working copy's preset is set to "Beta" again before each case, so only removing Beta
        // itself changes it.
        context.g_temp_preset_name = "Beta";
        D_preset_comms dialog(context);
        dialog.show();
        click(&dialog, Commands::remove_button);
        choose(&dialog, Commands::remove_preset_choice, c.removed);
        QString asked;
        QString caption;
        answer_question(c.answer, &asked, &caption);
        click(&dialog, ok_id);
        EXPECT_EQ(asked, QString("Are you sure you want to delete the preset named \"%1\"?  Once deleted, it cannot "
                                 "be recovered.")
                             .arg(c.removed));
        EXPECT_EQ(caption, "Are you sure?");
        // Only No keeps the dialog open and the preset in both the preferences and the store.
        EXPECT_EQ(dialog.isVisible(), c.answer == QMessageBox::No);
        EXPECT_EQ(context.g_prefs->preset_exists(c.removed), c.answer == QMessageBox::No);
        EXPECT_EQ(stored().preset_exists(c.removed), c.answer == QMessageBox::No);
        EXPECT_EQ(context.g_temp_preset_name, c.temp_name_after);
    }
}

// Regression: a preset could not be renamed. A rename keeps the preset's
// values and, when it was the current preset or the working copy's, that
// place; names the store cannot keep, or that another preset has in any
// letter case, are refused and the dialog stays open.
TEST_F(Preset_commands, RenamingAPresetKeepsItsValuesAndItsPlaceOrIsRefused)
{
    // Each case renames either "Mine", which is both the current preset and the working copy's, or
    // "Other", which is neither. A refusal is the single report expected.
    const struct {
        const char* what;
        const char* renamed;
        QString typed;
        std::string refusal; // "" when the name is taken
    } cases[] = {
        {"new name", "Mine", "Yours", ""},
        {"letter case only", "Mine", "MINE", ""},
        {"another preset's name in other letters", "Mine", "other",
         "A preset named \"Other\" already exists.  Please choose a different name."},
        {"empty", "Mine", "", "No name was given for the new preset.\n"},
        {"built-in in small letters", "Mine", "web text",
         "The name of the new preset (\"web text\") matches the name of a predefined preset.  Please choose a "
         "different name."},
        {"backslash", "Mine", "My\\Mail",
         "The name of the new preset (\"My\\Mail\") contains a backslash ( \\ ).  Please choose a name without "
         "one."},
        {"the other preset", "Other", "Second", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        // Every case starts from the same two user presets, "Mine" (6 tab stops) and "Other" (4).
        // Renames and refusals from earlier cases therefore leave nothing behind.
        for (const std::string& name : context.g_prefs->list_presets(true, false))
            context.g_prefs->remove_preset(name);
        add_user_preset("Mine", 6);
        add_user_preset("Other", 4);
        context.select_preset("Mine");
        context.g_temp_preset_name = "Mine";
        D_preset_comms dialog(context);
        dialog.show();
        click(&dialog, Commands::rename_button);
        // Choosing the rename command disables the new-preset field and enables the new-name
        // field.
        EXPECT_FALSE(control(&dialog, Commands::new_preset_name_field)->isEnabled());
        EXPECT_TRUE(control(&dialog, Commands::rename_to_field)->isEnabled());
        choose(&dialog, Commands::rename_preset_choice, c.renamed);
        QTest::keyClicks(control(&dialog, Commands::rename_to_field), c.typed);
        click(&dialog, ok_id);
        if (!c.refusal.empty()) {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(reports, std::vector<std::string>{c.refusal});
            // A refused name leaves both presets under their old names in the store.
            EXPECT_EQ(stored_user_presets(), (std::vector<std::string>{"Mine", "Other"}));
            continue;
        }
        const std::string new_name = c.typed.toStdString();
        // Renaming "Mine" must carry its place along: the working copy's name, the current preset
        // name and the name kept in the store all follow the new name. Renaming "Other" to
        // "Second" leaves all three on "Mine" and keeps Other's 4 tab stops under "Second".
        const bool current = c.renamed == std::string("Mine");
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(reports.empty());
        EXPECT_FALSE(context.g_prefs->preset_exists(c.renamed));
        EXPECT_EQ(preset_tab_stops(*context.g_prefs, new_name), current ? 6 : 4);
        EXPECT_EQ(preset_tab_stops(stored(), new_name), current ? 6 : 4) << "after a restart";
        // A rename replaces a name and adds no preset, even when only the letter case changes, as
        // in "Mine" to "MINE".
        EXPECT_EQ(stored_user_presets().size(), 2u);
        EXPECT_EQ(context.g_temp_preset_name, current ? new_name : "Mine");
        EXPECT_EQ(context.g_current_preset_name.value(), current ? new_name : "Mine");
        EXPECT_EQ(stored().stored_preset_name(), current ? new_name : "Mine");
    }
}

// Nothing is chosen in the rename list, so the preset renamed is the one the list starts on, the
// working copy's "Mine". The page's list then places "Six" among the built-in presets.
TEST_F(Preset_commands, RenamingThePresetThePagesShowShowsItUnderItsNewName)
{
    const auto sheet = sheet_on_mine();
    QWidget* page = sheet->tabs()->currentWidget();
    // The callback runs while the page's button click is still inside the Preset Commands dialog.
    // The checks after the click therefore see the page after the dialog has closed.
    when_modal_opens([](QWidget* commands) {
        click(commands, Commands::rename_button);
        QTest::keyClicks(control(commands, Commands::rename_to_field), "Six");
        click(commands, ok_id);
    });
    click(page, D_opt_page::preset_commands_button);
    EXPECT_EQ(shown(page, D_opt_page::preset_choice), "Six");
    EXPECT_EQ(items(page, D_opt_page::preset_choice),
              "(no preset)|Acrobat PDF|Full Cleaning|Light Cleaning|PDF Text|Remove Formatting Only|Six|Web Text");
    // The renamed preset keeps its values, so the page still shows 6 tab stops.
    EXPECT_EQ(shown(page, Spacing::tab_stops_field), "6");
}

// Regression: after Preset Commands or its question closed, no window was
// active (openbox), and the keys went nowhere.
TEST_F(Preset_commands, KeysGoBackToTheDialogThatOpenedEachQuestionOrDialog)
{
    add_user_preset("Alpha", 8);
    add_user_preset("Beta", 8);
    const auto sheet = make_sheet(context);
    sheet->show();
    QApplication::setActiveWindow(sheet.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(sheet.get()));
    QWidget* page = sheet->tabs()->currentWidget();
    bool back_after_no = false;
    // Inside Preset Commands, a removal is first answered No, then asked again and answered Yes.
    // The first answer shows whether the keyboard returns to Preset Commands after a question
    // closes. The second shows whether it returns to the sheet after Preset Commands closes.
    when_modal_opens([&](QWidget* commands) {
        click(commands, Commands::remove_button);
        choose(commands, Commands::remove_preset_choice, "Alpha");
        QString asked;
        QString caption;
        answer_question(QMessageBox::No, &asked, &caption);
        click(commands, ok_id);
        // The short wait lets the window activation that follows the closed question arrive before
        // the active window is read.
        QTest::qWait(50);
        back_after_no = QApplication::activeWindow() == commands;
        answer_question(QMessageBox::Yes, &asked, &caption);
        click(commands, ok_id);
    });
    click(page, D_opt_page::preset_commands_button);
    // The same wait lets activation return to the sheet once Preset Commands has closed.
    QTest::qWait(50);
    EXPECT_TRUE(back_after_no);
    EXPECT_EQ(QApplication::activeWindow(), sheet.get());
    EXPECT_FALSE(context.g_prefs->preset_exists("Alpha"));
}

// Removing the working copy's preset leaves the working copy's values in place, so the pages keep
// showing 6 tab stops. Every page, including the Lists page, shows "(no preset)" as the preset.
TEST_F(Preset_commands, RemovingThePresetThePagesShowLeavesThemOnNoPresetWithTheirValues)
{
    const auto sheet = sheet_on_mine();
    QWidget* page = sheet->tabs()->currentWidget();
    EXPECT_EQ(shown(page, D_opt_page::preset_choice), "Mine");

    when_modal_opens([](QWidget* commands) {
        click(commands, Commands::remove_button);
        choose(commands, Commands::remove_preset_choice, "Mine");
        QString asked;
        QString caption;
        answer_question(QMessageBox::Yes, &asked, &caption);
        click(commands, ok_id);
    });
    click(page, D_opt_page::preset_commands_button);
    EXPECT_EQ(shown(page, D_opt_page::preset_choice), "(no preset)");
    // The tab stop count comes from the working copy, not from the removed preset.
    EXPECT_EQ(shown(page, Spacing::tab_stops_field), "6");
    sheet->tabs()->setCurrentIndex(lists);
    EXPECT_EQ(shown(sheet->tabs()->currentWidget(), D_opt_page::preset_choice), "(no preset)");
    EXPECT_FALSE(context.g_prefs->preset_exists("Mine"));
}

TEST_F(Preset_commands, NewPresetSavesWhatThePageShowsAndThePageShowsItsName)
{
    context.g_prefs->copy_prefs(context.g_prefs->get_preset("Full Cleaning"), context.g_prefs->temp_prefs);
    context.g_temp_preset_name = "Full Cleaning";
    const auto sheet = make_sheet(context);
    sheet->show();
    sheet->tabs()->setCurrentIndex(spacing);
    QWidget* page = sheet->tabs()->currentWidget();
    // After this, the button must store the page's 5 into the working copy, and OK must then save
    // 5 as "Five".
    type(page, Spacing::tab_stops_field, "5"); // not yet stored in the working copy: the button stores it first
    when_modal_opens([](QWidget* commands) {
        click(commands, Commands::new_preset_button);
        QTest::keyClicks(control(commands, Commands::new_preset_name_field), "Five");
        click(commands, ok_id);
    });
    click(page, D_opt_page::preset_commands_button);
    // The new preset becomes the one the page shows and the working copy's preset.
    EXPECT_EQ(shown(page, D_opt_page::preset_choice), "Five");
    EXPECT_EQ(context.g_temp_preset_name, "Five");
    EXPECT_EQ(preset_tab_stops(stored(), "Five"), 5);
}

} // namespace
