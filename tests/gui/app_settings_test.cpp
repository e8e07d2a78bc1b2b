// SPDX-License-Identifier: GPL-3.0-or-later
// What the desktop program stores of its own at exit, and how it shares the
// store with another running copy.
#include "app_fixture.h"
#include "CMainFrame.h"
#include "store_holder.h"

#include <QRect>

namespace {

class App_settings : public App_fixture {};

// Copy A switched to "Light Cleaning" and exited; copy B exited later with
// "Full Cleaning" as its name: the next start showed a name the settings
// were not.
TEST_F(App_settings, ThePresetsNameStaysWithTheCurrentSettingsWhenTwoCopiesRun)
{
    ASSERT_EQ(context.g_current_preset_name.value(), "Full Cleaning");
    {
        // The other copy makes "Light Cleaning" current, as its tray menu does.
        std::unique_ptr<Sqlite_registry> other_store;
        ASSERT_EQ(Sqlite_registry::open(registry_path(), other_store), 0);
        Cleaning_prefs other(*other_store, "Corvanta");
        other.copy_prefs(other.get_preset("Light Cleaning"), other.current_prefs);
        ASSERT_TRUE(other.write_current_prefs("Light Cleaning"));
    }
    app.ExitInstance();
    const Cleaning_prefs& now = stored();
    Settings_record light;
    now.copy_prefs(now.get_preset("Light Cleaning"), light);
    EXPECT_EQ(now.stored_preset_name(), "Light Cleaning");
    EXPECT_EQ(now.current_prefs, light);
    EXPECT_TRUE(reports.empty());
}

// At exit each window's settings waited for the busy store on its own, then
// "Device or resource busy" warnings came, and some settings were not saved
// without a word.
TEST_F(App_settings, ABusyStoreAtExitIsNamedOnceAndNoneOfTheSettingsIsSaved)
{
    app.main_frame()->setGeometry(QRect(40, 30, 500, 300));
    Store_holder holder(registry_path());
    ASSERT_TRUE(holder.held);
    app.main_frame()->close();
    app.ExitInstance();
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], "Unable to save the program settings: the settings file \"" + registry_path() +
                              "\" is in use by another program.");
    holder.release();

    std::unique_ptr<Sqlite_registry> store;
    ASSERT_EQ(Sqlite_registry::open(registry_path(), store), 0);
    Profile profile(*store, "Corvanta");
    for (const char* entry : {"Window X", "Window Width", "Font Size", "AutoClean", "Show Toolbar"})
        EXPECT_EQ(profile.GetProfileInt("Settings", entry, -1), -1) << entry;
}

TEST_F(App_settings, TheSettingsOfTheWindowsAreSavedAtExit)
{
    app.main_frame()->setGeometry(QRect(40, 30, 500, 300));
    app.main_frame()->close();
    app.ExitInstance();
    EXPECT_TRUE(reports.empty());
    std::unique_ptr<Sqlite_registry> store;
    ASSERT_EQ(Sqlite_registry::open(registry_path(), store), 0);
    Profile profile(*store, "Corvanta");
    EXPECT_EQ(profile.GetProfileInt("Settings", "Window Width", -1), 500);
    for (const char* entry : {"Window X", "Font Size", "AutoClean", "Show Toolbar"})
        EXPECT_NE(profile.GetProfileInt("Settings", entry, -1), -1) << entry;
}

} // namespace
