// SPDX-License-Identifier: GPL-3.0-or-later
// Preset Commands: saving the working copy as a new or an existing user
// preset and removing one, with the questions answered both ways; and what
// the option pages show afterwards.
#include "D_preset_comms.h"
#include "app_fixture.h"
#include "option_helpers.h"

#include <QMessageBox>
#include <QPushButton>

namespace {

class Preset_commands : public App_fixture {
protected:
    // Saves the working copy, changed so it is told apart, as the user preset name.
    static void add_user_preset(const std::string& name, int tab_stops)
    {
        g_prefs->set_temp_num(Number_key::spac_tab_stops, tab_stops);
        g_prefs->copy_temp_to_preset(name);
    }
    static int preset_tab_stops(const Cleaning_prefs& prefs, const std::string& name)
    {
        const std::int32_t* tab_stops = prefs.get_preset(name).find_num("spac-tab stops");
        return tab_stops ? *tab_stops : -1;
    }
    std::vector<std::string> stored_user_presets() { return stored().list_presets(true, false); }
};

// Answers the next question box with button and keeps its text.
void answer_question(QMessageBox::StandardButton button, QString* asked, QString* caption)
{
    when_modal_opens([=](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        ASSERT_NE(box, nullptr);
        *asked = box->text();
        *caption = box->windowTitle();
        box->button(button)->click();
    });
}

TEST_F(Preset_commands, WithoutUserPresetsOnlyANewPresetCanBeSavedAndACommandMustBeChosen)
{
    D_preset_comms dialog;
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Preset Commands");
    for (int id : {1024, 1019})
        EXPECT_EQ(items(&dialog, id), "(No user-defined presets exist.)");
    for (int id : {1023, 1024, 1025, 1019})
        EXPECT_FALSE(control(&dialog, id)->isEnabled()) << id;
    for (int id : {1021, 1022})
        EXPECT_TRUE(control(&dialog, id)->isEnabled()) << id;
    for (int id : {1021, 1023, 1025})
        EXPECT_EQ(shown(&dialog, id), "[ ]");

    click(&dialog, 1);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(reports, std::vector<std::string>{"Please select a command.  (Click on one of the circles on the left.)"});
}

TEST_F(Preset_commands, UsingAFieldChoosesItsCommandAndDisablesTheOtherFields)
{
    add_user_preset("Mine", 8);
    D_preset_comms dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    control(&dialog, 1022)->setFocus();
    EXPECT_EQ(shown(&dialog, 1021), "[x]");
    EXPECT_FALSE(control(&dialog, 1024)->isEnabled());
    EXPECT_FALSE(control(&dialog, 1019)->isEnabled());

    click(&dialog, 1023);
    control<QComboBox>(&dialog, 1024)->showPopup();
    control<QComboBox>(&dialog, 1024)->hidePopup();
    EXPECT_EQ(shown(&dialog, 1023), "[x]");
    EXPECT_TRUE(control(&dialog, 1024)->isEnabled());
    EXPECT_FALSE(control(&dialog, 1022)->isEnabled());
    EXPECT_FALSE(control(&dialog, 1019)->isEnabled());

    click(&dialog, 1025);
    control<QComboBox>(&dialog, 1019)->showPopup();
    control<QComboBox>(&dialog, 1019)->hidePopup();
    EXPECT_EQ(shown(&dialog, 1025), "[x]");
    EXPECT_FALSE(control(&dialog, 1022)->isEnabled());
    EXPECT_FALSE(control(&dialog, 1024)->isEnabled());
}

struct New_name_case {
    const char* what;
    QString typed;
    const char* refusal; // "" when the name is taken
    std::string saved_as;
};

TEST_F(Preset_commands, NewPresetNameIsRefusedWhenEmptyBuiltInOrWithABackslashAndOtherwiseKeptAsTyped)
{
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
        {"built-in in small letters", "full cleaning", "", "full cleaning"},
        {"blanks around it", " Mine ", "", " Mine "},
        {"81 characters typed", eighty + "x", "", eighty.toStdString()},
    };
    for (const New_name_case& c : cases) {
        SCOPED_TRACE(c.what);
        reports.clear();
        g_temp_preset_name = "(no preset)";
        g_prefs->set_temp_num(Number_key::spac_tab_stops, 7);
        D_preset_comms dialog;
        dialog.show();
        click(&dialog, 1021);
        QTest::keyClicks(control(&dialog, 1022), c.typed);
        click(&dialog, 1);
        if (*c.refusal) {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(reports, std::vector<std::string>{c.refusal});
            EXPECT_EQ(g_temp_preset_name, "(no preset)");
            continue;
        }
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(g_temp_preset_name, c.saved_as);
        EXPECT_EQ(preset_tab_stops(*g_prefs, c.saved_as), 7);
        EXPECT_EQ(preset_tab_stops(stored(), c.saved_as), 7) << "after a restart";
    }
    EXPECT_EQ(g_prefs->list_presets(true, false).size(), 3u);
}

TEST_F(Preset_commands, NameDifferingOnlyInCaseIsTheStoredPresetAndIsOverwrittenOnlyAfterYes)
{
    add_user_preset("My Mail", 8);
    g_prefs->set_temp_num(Number_key::spac_tab_stops, 2);
    for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
        D_preset_comms dialog;
        dialog.show();
        click(&dialog, 1021);
        QTest::keyClicks(control(&dialog, 1022), "MY MAIL");
        QString asked;
        QString caption;
        answer_question(answer, &asked, &caption);
        click(&dialog, 1);
        EXPECT_EQ(asked, "Would you like to overwrite the existing preset named \"My Mail\"?");
        EXPECT_EQ(caption, "Replace existing preset?");
        if (answer == QMessageBox::No) {
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(shown(&dialog, 1022), "MY MAIL");
            EXPECT_EQ(preset_tab_stops(*g_prefs, "My Mail"), 8);
        } else {
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(g_temp_preset_name, "My Mail");
            EXPECT_EQ(preset_tab_stops(stored(), "My Mail"), 2);
        }
    }
    EXPECT_EQ(stored_user_presets(), std::vector<std::string>{"My Mail"});
}

TEST_F(Preset_commands, SavingToAnExistingPresetOverwritesItWithoutAsking)
{
    add_user_preset("Alpha", 8);
    add_user_preset("Beta", 8);
    g_temp_preset_name = "Beta";
    g_prefs->set_temp_num(Number_key::spac_tab_stops, 3);
    D_preset_comms dialog;
    dialog.show();
    EXPECT_EQ(items(&dialog, 1024), "Alpha|Beta");
    EXPECT_EQ(shown(&dialog, 1024), "Beta");
    click(&dialog, 1023);
    choose(&dialog, 1024, "Alpha");
    click(&dialog, 1);
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(g_temp_preset_name, "Alpha");
    EXPECT_EQ(preset_tab_stops(stored(), "Alpha"), 3);
    EXPECT_EQ(preset_tab_stops(stored(), "Beta"), 8);
}

TEST_F(Preset_commands, RemovingAPresetAsksFirstAndRenamesTheWorkingCopyOnlyWhenItCameFromIt)
{
    add_user_preset("Alpha", 8);
    add_user_preset("Beta", 8);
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
        g_temp_preset_name = "Beta";
        D_preset_comms dialog;
        dialog.show();
        click(&dialog, 1025);
        choose(&dialog, 1019, c.removed);
        QString asked;
        QString caption;
        answer_question(c.answer, &asked, &caption);
        click(&dialog, 1);
        EXPECT_EQ(asked, QString("Are you sure you want to delete the preset named \"%1\"?  Once deleted, it cannot "
                                 "be recovered.")
                             .arg(c.removed));
        EXPECT_EQ(caption, "Are you sure?");
        EXPECT_EQ(dialog.isVisible(), c.answer == QMessageBox::No);
        EXPECT_EQ(g_prefs->preset_exists(c.removed), c.answer == QMessageBox::No);
        EXPECT_EQ(stored().preset_exists(c.removed), c.answer == QMessageBox::No);
        EXPECT_EQ(g_temp_preset_name, c.temp_name_after);
    }
}

TEST_F(Preset_commands, RemovingThePresetThePagesShowLeavesThemOnNoPresetWithTheirValues)
{
    add_user_preset("Mine", 6);
    g_prefs->copy_prefs(g_prefs->get_preset("Mine"), g_prefs->temp_prefs);
    g_temp_preset_name = "Mine";
    const auto sheet = make_sheet();
    sheet->show();
    sheet->tabs()->setCurrentIndex(spacing);
    QWidget* page = sheet->tabs()->currentWidget();
    EXPECT_EQ(shown(page, 1018), "Mine");

    when_modal_opens([](QWidget* commands) {
        click(commands, 1025);
        choose(commands, 1019, "Mine");
        QString asked;
        QString caption;
        answer_question(QMessageBox::Yes, &asked, &caption);
        click(commands, 1);
    });
    click(page, 1019);
    EXPECT_EQ(shown(page, 1018), "(no preset)");
    EXPECT_EQ(shown(page, 1063), "6");
    sheet->tabs()->setCurrentIndex(lists);
    EXPECT_EQ(shown(sheet->tabs()->currentWidget(), 1018), "(no preset)");
    EXPECT_FALSE(g_prefs->preset_exists("Mine"));
}

TEST_F(Preset_commands, NewPresetSavesWhatThePageShowsAndThePageShowsItsName)
{
    g_prefs->copy_prefs(g_prefs->get_preset("Full Cleaning"), g_prefs->temp_prefs);
    g_temp_preset_name = "Full Cleaning";
    const auto sheet = make_sheet();
    sheet->show();
    sheet->tabs()->setCurrentIndex(spacing);
    QWidget* page = sheet->tabs()->currentWidget();
    type(page, 1063, "5"); // not yet stored in the working copy: the button stores it first
    when_modal_opens([](QWidget* commands) {
        click(commands, 1021);
        QTest::keyClicks(control(commands, 1022), "Five");
        click(commands, 1);
    });
    click(page, 1019);
    EXPECT_EQ(shown(page, 1018), "Five");
    EXPECT_EQ(g_temp_preset_name, "Five");
    EXPECT_EQ(preset_tab_stops(stored(), "Five"), 5);
}

} // namespace
