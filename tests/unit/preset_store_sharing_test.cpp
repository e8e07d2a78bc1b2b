// SPDX-License-Identifier: GPL-3.0-or-later
// Two programs on one SQLite store: changes of one never mix with the
// other's, and a store another program holds refuses a change whole.
#include "Profile.h"
#include "Sqlite_registry.h"
#include "preset_store_fixture.h"
#include "store_holder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST_F(Preset_store_test, TwoCopiesOfTheProgramSavingAtOnceLoseNothing)
{
    load(); // the first run's values are in place before the copies start
    prefs.reset();
    constexpr int rounds = 40;
    std::vector<pid_t> children;
    for (int copy = 0; copy < 2; ++copy) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // Each copy saves its own presets and rewrites the current settings.
            std::unique_ptr<Sqlite_registry> own;
            int failures = Sqlite_registry::open(test_store_file(folder), own);
            int reports = 0;
            set_report_presenter([&](Report_level, const std::string&, const std::string&) { ++reports; });
            Cleaning_prefs p(*own, "Corvanta");
            p.copy_prefs(p.current_prefs, p.temp_prefs);
            for (int round = 0; round < rounds; ++round) {
                p.set_temp_num(Number_key::para_max_chars_on_para_line, copy * 1000 + round);
                p.copy_temp_to_preset("copy " + std::to_string(copy) + " round " + std::to_string(round));
                p.copy_prefs(p.temp_prefs, p.current_prefs);
                failures += !p.write_prefs_to_reg(p.current_prefs, p.current_key, std::nullopt);
            }
            ::_exit(failures + reports == 0 ? 0 : 1);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }

    reopen_registry();
    Cleaning_prefs& p = load();
    EXPECT_TRUE(warnings.empty());
    EXPECT_EQ(p.list_presets(true, false).size(), 2u * rounds);
    for (int copy = 0; copy < 2; ++copy)
        for (int round = 0; round < rounds; ++round)
            EXPECT_EQ(*p.get_preset("copy " + std::to_string(copy) + " round " + std::to_string(round))
                           .find_num("para-max chars on para line"),
                      copy * 1000 + round);
    // The current settings are one copy's last complete write, or a mixture of
    // both copies' values, never a damaged record.
    EXPECT_EQ(p.current_prefs.size(), 55u);
}

TEST_F(Preset_store_test, RenameThatTheStoreRefusesChangesNothing)
{
    Cleaning_prefs& p = load();
    p.copy_prefs(p.get_preset("Web Text"), p.temp_prefs);
    p.copy_temp_to_preset("Mine");
    p.select_preset("Mine");
    {
        Store_holder holder(test_store_file(folder));
        ASSERT_TRUE(holder.held);
        EXPECT_FALSE(p.rename_preset("Mine", "Yours"));
    }
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_TRUE(p.preset_exists("Mine"));
    EXPECT_FALSE(p.preset_exists("Yours"));
    reopen_registry();
    Cleaning_prefs& again = load();
    EXPECT_EQ(again.list_presets(true, false), std::vector<std::string>{"Mine"});
    EXPECT_EQ(again.stored_preset_name(), "Mine");
}

// At exit each window saved its settings with a wait of its own for a busy
// store, and gave up on some of them without a word.
TEST_F(Preset_store_test, HeldProgramSettingsAreStoredAsOneChangeOrNotAtAll)
{
    Profile profile(*registry, "Corvanta");
    ASSERT_TRUE(profile.WriteProfileInt("Settings", "Window X", 1));
    profile.hold_writes();
    EXPECT_TRUE(profile.WriteProfileInt("Settings", "Window X", 10));
    EXPECT_TRUE(profile.WriteProfileInt("settings", "window x", 20)); // the same value
    EXPECT_TRUE(profile.WriteProfileString("Settings", "Cleaning Sound", "Hand"));
    EXPECT_EQ(profile.GetProfileInt("Settings", "Window X", 0), 20);
    EXPECT_EQ(profile.GetProfileString("Settings", "Cleaning Sound", ""), "Hand");
    Profile elsewhere(*registry, "Corvanta");
    EXPECT_EQ(elsewhere.GetProfileInt("Settings", "Window X", 0), 1); // not yet stored
    {
        Store_holder holder(test_store_file(folder));
        ASSERT_TRUE(holder.held);
        EXPECT_EQ(profile.write_held(), EBUSY);
    }
    EXPECT_EQ(elsewhere.GetProfileInt("Settings", "Window X", 0), 1);
    EXPECT_EQ(elsewhere.GetProfileString("Settings", "Cleaning Sound", "none"), "none");

    profile.hold_writes();
    EXPECT_TRUE(profile.WriteProfileInt("Settings", "Window X", 30));
    EXPECT_TRUE(profile.WriteProfileString("Settings", "Cleaning Sound", "Asterisk"));
    EXPECT_EQ(profile.write_held(), 0);
    EXPECT_EQ(elsewhere.GetProfileInt("Settings", "Window X", 0), 30);
    EXPECT_EQ(elsewhere.GetProfileString("Settings", "Cleaning Sound", ""), "Asterisk");
    EXPECT_TRUE(profile.WriteProfileInt("Settings", "Window X", 40)); // at once again
    EXPECT_EQ(elsewhere.GetProfileInt("Settings", "Window X", 0), 40);
}

} // namespace
