// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cleaning_prefs.h"
#include "setting_keys.h"

#include <gtest/gtest.h>

#include <set>

namespace {

const char* const builtin_names[] = {"Full Cleaning", "Light Cleaning", "Remove Formatting Only", "Acrobat PDF"};

TEST(CleaningPrefs, EveryBuiltinPresetHoldsTheFortyFourKeysAndItsType)
{
    Cleaning_prefs prefs;
    EXPECT_EQ(number_setting_keys.size() + text_setting_keys.size(), 44u);
    std::set<std::string_view> distinct(number_setting_keys.begin(), number_setting_keys.end());
    distinct.insert(text_setting_keys.begin(), text_setting_keys.end());
    EXPECT_EQ(distinct.size(), 44u);

    for (const char* name : builtin_names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(prefs.preset_exists(name));
        const Settings_record& preset = prefs.get_preset(name);
        EXPECT_EQ(preset.size(), 45u);
        ASSERT_NE(preset.find_num(preset_type_key), nullptr);
        EXPECT_EQ(*preset.find_num(preset_type_key), 0);
        for (std::string_view key : number_setting_keys)
            EXPECT_NE(preset.find_num(key), nullptr) << key;
        for (std::string_view key : text_setting_keys) {
            ASSERT_NE(preset.find_text(key), nullptr) << key;
            EXPECT_EQ(*preset.find_text(key), "");
        }
    }
    EXPECT_FALSE(prefs.preset_exists("full cleaning")); // names compare with case
}

TEST(CleaningPrefs, BuiltinPresetsDifferOnlyInTheirFlags)
{
    Cleaning_prefs prefs;
    struct Case {
        const char* key;
        int full, light, formatting, pdf;
    };
    const Case cases[] = {
        {"para-remove line breaks", 1, 0, 0, 1},
        {"para-punct mark ends para", 0, 0, 0, 1},
        {"para-blank lines separate paras", 1, 1, 1, 1},
        {"spac-adjust para spacing", 1, 0, 0, 1},
        {"spac-adjust para indent", 1, 1, 0, 1},
        {"list-id roman", 1, 0, 0, 1},
        {"list-id bullet", 1, 0, 0, 1},
        {"misc-remove reply marks", 1, 1, 0, 1},
        {"corr-correct spelling", 1, 1, 0, 1},
        {"spac-tab stops", 4, 4, 4, 4},
        {"list-num indent spaces", 2, 2, 2, 2},
        {"list-max line length", 65, 65, 65, 65},
        {"misc-tab replace", 4, 4, 4, 4},
        {"para-spaces between sents", 2, 2, 2, 2},
    };
    for (const Case& c : cases) {
        const int expected[] = {c.full, c.light, c.formatting, c.pdf};
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(*prefs.get_preset(builtin_names[p]).find_num(c.key), expected[p]) << builtin_names[p] << ": " << c.key;
    }
}

TEST(CleaningPrefs, CopyKeepsTheTargetsOwnPresetType)
{
    Cleaning_prefs prefs;
    prefs.copy_prefs(prefs.get_preset("Light Cleaning"), prefs.temp_prefs);
    EXPECT_EQ(prefs.get_temp_num("list-id roman"), 0);
    EXPECT_FALSE(prefs.temp_prefs.contains(preset_type_key));
    EXPECT_EQ(prefs.temp_prefs.size(), 44u);
    prefs.copy_prefs(prefs.get_preset("Acrobat PDF"), prefs.temp_prefs);
    EXPECT_EQ(prefs.get_temp_num("list-id roman"), 1);

    Settings_record user;
    user.set_num(preset_type_key, 1);
    user.set_text("stale key", "gone after the copy");
    prefs.copy_prefs(prefs.temp_prefs, user);
    EXPECT_EQ(user.size(), 45u);
    EXPECT_EQ(*user.find_num(preset_type_key), 1);
    EXPECT_FALSE(user.contains("stale key"));
}

TEST(CleaningPrefs, AccessorsActOnTheWorkingCopyOnly)
{
    Cleaning_prefs prefs;
    prefs.copy_prefs(prefs.get_preset("Full Cleaning"), prefs.current_prefs);
    prefs.copy_prefs(prefs.current_prefs, prefs.temp_prefs);

    prefs.set_temp_text("misc-find 0", "teh");
    const std::string before = prefs.get_temp_text("misc-find 0");
    prefs.set_temp_text("misc-find 0", "");
    EXPECT_EQ(before, "teh"); // a returned text is a copy
    EXPECT_TRUE(prefs.temp_prefs.contains("misc-find 0"));
    EXPECT_EQ(prefs.get_temp_text("misc-find 0"), "");

    prefs.set_temp_num("spac-tab stops", 8);
    EXPECT_EQ(prefs.get_temp_num("spac-tab stops"), 8);
    EXPECT_EQ(*prefs.current_prefs.find_num("spac-tab stops"), 4);
    EXPECT_EQ(*prefs.get_preset("Full Cleaning").find_num("spac-tab stops"), 4);
}

using CleaningPrefsDeathTest = ::testing::Test;

TEST_F(CleaningPrefsDeathTest, MissingKeysAndPresetsAreInternalErrors)
{
    const char* internal = "An internal error has occured\\.  \\(Error Codes: Cleaning_prefs\\.cpp, [0-9]+\\)";
    Cleaning_prefs prefs;
    prefs.copy_prefs(prefs.get_preset("Full Cleaning"), prefs.temp_prefs);
    EXPECT_EXIT(prefs.get_temp_num("preset type"), ::testing::ExitedWithCode(1), internal);
    EXPECT_EXIT(prefs.get_temp_text("misc-find 9"), ::testing::ExitedWithCode(1), internal);
    EXPECT_EXIT(prefs.get_temp_num("misc-find 0"), ::testing::ExitedWithCode(1), internal); // a text, not a number
    EXPECT_EXIT(prefs.set_temp_num("no such key", 1), ::testing::ExitedWithCode(1), internal);
    EXPECT_EXIT(prefs.set_temp_text("no such key", "x"), ::testing::ExitedWithCode(1), internal);
    EXPECT_EXIT(prefs.get_preset("My Preset"), ::testing::ExitedWithCode(1), internal);
    Settings_record incomplete;
    incomplete.set_num("para-remove line breaks", 1);
    EXPECT_EXIT(prefs.copy_prefs(incomplete, prefs.current_prefs), ::testing::ExitedWithCode(1), internal);
}

} // namespace
