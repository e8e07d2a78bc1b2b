// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cleaning_prefs.h"
#include "setting_keys.h"

#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <vector>

namespace {

// The six built-in presets, in the same order as the six columns of the Case table below, so index
// p picks the preset of the p-th value.
const char* const builtin_names[] = {"Full Cleaning", "Light Cleaning", "Remove Formatting Only",
                                     "Acrobat PDF",   "PDF Text",       "Web Text"};

TEST(CleaningPrefs, EveryBuiltinPresetHoldsTheFiftyFiveKeysAndItsType)
{
    Cleaning_prefs prefs;
    // A set, so a key used twice across the number and text tables would count once and bring the
    // total under 55.
    std::set<std::string_view> distinct;
    for (const Number_setting& setting : number_settings)
        distinct.insert(setting.key);
    for (const Text_setting& setting : text_settings)
        distinct.insert(setting.key);
    EXPECT_EQ(distinct.size(), 55u);

    for (const char* name : builtin_names) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(prefs.preset_exists(name));
        const Settings_record& preset = prefs.get_preset(name);
        // 56 entries: the 55 setting keys plus preset_type_key.
        EXPECT_EQ(preset.size(), 56u);
        ASSERT_NE(preset.find_num(preset_type_key), nullptr);
        // Built-in presets have type 0; the user record in the copy test uses 1.
        EXPECT_EQ(*preset.find_num(preset_type_key), 0);
        for (const Number_setting& setting : number_settings)
            EXPECT_NE(preset.find_num(setting.key), nullptr) << setting.key;
        for (const Text_setting& setting : text_settings) {
            ASSERT_NE(preset.find_text(setting.key), nullptr) << setting.key;
            // Every text setting, custom list marker and find and replace pairs alike, is empty in
            // a built-in preset.
            EXPECT_EQ(*preset.find_text(setting.key), "");
        }
    }
    EXPECT_FALSE(prefs.preset_exists("full cleaning")); // names compare with case
}

TEST(CleaningPrefs, BuiltinPresetsDifferOnlyInTheirFlags)
{
    Cleaning_prefs prefs;
    struct Case {
        const char* key;
        int full, light, formatting, acrobat, pdf_text, web_text;
    };
    // One row per number key, 44 in all, with its value in each preset; for example "rep-rejoin
    // hyphenated words" is 1 only in PDF Text, and "list-max line length" is 65 in all six.
    const Case cases[] = {
        {"para-remove line breaks", 1, 0, 0, 1, 1, 1},
        {"para-punct mark ends para", 0, 0, 0, 1, 1, 0},
        {"para-spaces between sents", 2, 2, 2, 2, 1, 1},
        {"para-blank lines separate paras", 1, 1, 1, 1, 1, 1},
        {"para-max chars on para line", 0, 0, 0, 0, 0, 0},
        {"para-indented makes new para", 0, 0, 0, 0, 0, 0},
        {"para-num indent spaces for new para", 0, 0, 0, 0, 0, 0},
        {"spac-adjust para indent", 1, 1, 0, 1, 1, 1},
        {"spac-num spaces to indent", 0, 0, 0, 0, 0, 0},
        {"spac-adjust para spacing", 1, 0, 0, 1, 1, 1},
        {"spac-lines between paras", 1, 1, 1, 1, 1, 1},
        {"spac-rem extra spaces between words", 1, 1, 0, 1, 1, 1},
        {"spac-clean up sent spacing", 1, 1, 0, 1, 0, 0},
        {"spac-num spaces between sents", 2, 2, 2, 2, 2, 2},
        {"spac-tab stops", 4, 4, 4, 4, 4, 4},
        {"list-id numbers", 1, 0, 0, 1, 1, 1},
        {"list-id letters", 1, 0, 0, 1, 1, 1},
        {"list-id roman", 1, 0, 0, 1, 1, 1},
        {"list-id '- '", 1, 0, 0, 1, 1, 1},
        {"list-id '* '", 1, 0, 0, 1, 1, 1},
        {"list-id 'o '", 1, 0, 0, 1, 1, 1},
        {"list-id bullet", 1, 0, 0, 1, 1, 1},
        {"list-format", 0, 0, 0, 0, 0, 0},
        {"list-adjust indent", 0, 0, 0, 0, 0, 0},
        {"list-num indent spaces", 2, 2, 2, 2, 2, 2},
        {"list-max line length", 65, 65, 65, 65, 65, 65},
        {"misc-remove reply marks", 1, 1, 0, 1, 1, 1},
        {"misc-case sensitive", 0, 0, 0, 0, 0, 0},
        {"misc-match whole word", 0, 0, 0, 0, 0, 0},
        {"misc-tab replace", 4, 4, 4, 4, 4, 4},
        {"corr-cap first letter", 1, 1, 0, 1, 0, 0},
        {"corr-correct two initial caps", 1, 1, 0, 1, 0, 0},
        {"corr-correct spelling", 1, 1, 0, 1, 1, 1},
        {"rep-normalise spaces", 0, 0, 0, 0, 1, 1},
        {"rep-dash word not list marker", 0, 0, 0, 0, 1, 1},
        {"rep-join lone list markers", 0, 0, 0, 0, 1, 1},
        {"rep-keep email structure", 0, 0, 0, 0, 1, 1},
        {"rep-rejoin hyphenated words", 0, 0, 0, 0, 1, 0},
        {"rep-remove page furniture", 0, 0, 0, 0, 1, 0},
        {"rep-keep headings", 0, 0, 0, 0, 1, 1},
        {"rep-find lost paragraph ends", 0, 0, 0, 0, 1, 0},
        {"rep-keep unwrapped lines", 0, 0, 0, 0, 0, 1},
        {"rep-keep log entries", 0, 0, 0, 0, 1, 1},
        {"rep-full lines go on", 0, 0, 0, 0, 1, 0},
    };
    for (const Case& c : cases) {
        const int expected[] = {c.full, c.light, c.formatting, c.acrobat, c.pdf_text, c.web_text};
        // find_num is dereferenced directly: every key in the table is a number setting, which the
        // first test shows each built-in preset holds.
        for (int p = 0; p < 6; ++p)
            EXPECT_EQ(*prefs.get_preset(builtin_names[p]).find_num(c.key), expected[p])
                << builtin_names[p] << ": " << c.key;
    }
}

// Each setting is stored under its key, and every store, read and copy walks
// them in this order: a changed text or order would lose the users' settings.
TEST(CleaningPrefs, KeysStandInTheirStoredOrder)
{
    // Number settings come first, then text settings; "list-id bullet" is stored after "list-max
    // line length", not beside the other list-id keys as in the table above.
    const char* const stored_order[] = {
        "para-remove line breaks",
        "para-punct mark ends para",
        "para-spaces between sents",
        "para-blank lines separate paras",
        "para-max chars on para line",
        "para-indented makes new para",
        "para-num indent spaces for new para",
        "spac-adjust para indent",
        "spac-num spaces to indent",
        "spac-adjust para spacing",
        "spac-lines between paras",
        "spac-rem extra spaces between words",
        "spac-clean up sent spacing",
        "spac-num spaces between sents",
        "spac-tab stops",
        "list-id numbers",
        "list-id letters",
        "list-id roman",
        "list-id '- '",
        "list-id '* '",
        "list-id 'o '",
        "list-format",
        "list-adjust indent",
        "list-num indent spaces",
        "list-max line length",
        "list-id bullet",
        "misc-remove reply marks",
        "misc-case sensitive",
        "misc-match whole word",
        "misc-tab replace",
        "corr-cap first letter",
        "corr-correct two initial caps",
        "corr-correct spelling",
        "rep-normalise spaces",
        "rep-dash word not list marker",
        "rep-join lone list markers",
        "rep-keep email structure",
        "rep-rejoin hyphenated words",
        "rep-remove page furniture",
        "rep-keep headings",
        "rep-find lost paragraph ends",
        "rep-keep unwrapped lines",
        "rep-keep log entries",
        "rep-full lines go on",
        "list-id custom",
        "misc-find 0",
        "misc-replace 0",
        "misc-find 1",
        "misc-replace 1",
        "misc-find 2",
        "misc-replace 2",
        "misc-find 3",
        "misc-replace 3",
        "misc-find 4",
        "misc-replace 4",
    };
    std::vector<std::string_view> keys;
    for (const Number_setting& setting : number_settings)
        keys.push_back(setting.key);
    for (const Text_setting& setting : text_settings)
        keys.push_back(setting.key);
    // The concatenation of both tables must match the stored order entry for entry.
    EXPECT_EQ(keys, std::vector<std::string_view>(std::begin(stored_order), std::end(stored_order)));
}

TEST(CleaningPrefs, CopyKeepsTheTargetsOwnPresetType)
{
    Cleaning_prefs prefs;
    // temp_prefs starts empty; the copy brings the 55 settings but no preset type, since the
    // target had none.
    prefs.copy_prefs(prefs.get_preset("Light Cleaning"), prefs.temp_prefs);
    EXPECT_EQ(prefs.get_temp_num(Number_key::list_id_roman), 0);
    EXPECT_FALSE(prefs.temp_prefs.contains(preset_type_key));
    EXPECT_EQ(prefs.temp_prefs.size(), 55u);
    // A second copy overwrites the values: the roman list flag goes from 0 to 1.
    prefs.copy_prefs(prefs.get_preset("Acrobat PDF"), prefs.temp_prefs);
    EXPECT_EQ(prefs.get_temp_num(Number_key::list_id_roman), 1);

    Settings_record user;
    user.set_num(preset_type_key, 1);
    user.set_text("stale key", "gone after the copy");
    // The target keeps its own preset type 1, and a key outside the settings is dropped, leaving
    // exactly 56 entries.
    prefs.copy_prefs(prefs.temp_prefs, user);
    EXPECT_EQ(user.size(), 56u);
    EXPECT_EQ(*user.find_num(preset_type_key), 1);
    EXPECT_FALSE(user.contains("stale key"));
}

TEST(CleaningPrefs, AccessorsActOnTheWorkingCopyOnly)
{
    Cleaning_prefs prefs;
    prefs.copy_prefs(prefs.get_preset("Full Cleaning"), prefs.current_prefs);
    prefs.copy_prefs(prefs.current_prefs, prefs.temp_prefs);

    prefs.set_temp_text(Text_key::misc_find_0, "teh");
    const std::string before = prefs.get_temp_text(Text_key::misc_find_0);
    // An empty text keeps its key: contains stays true after the value is cleared.
    prefs.set_temp_text(Text_key::misc_find_0, "");
    EXPECT_EQ(before, "teh"); // a returned text is a copy
    EXPECT_TRUE(prefs.temp_prefs.contains("misc-find 0"));
    EXPECT_EQ(prefs.get_temp_text(Text_key::misc_find_0), "");

    // Only the working copy changes; current_prefs and the built-in preset keep 4.
    prefs.set_temp_num(Number_key::spac_tab_stops, 8);
    EXPECT_EQ(prefs.get_temp_num(Number_key::spac_tab_stops), 8);
    EXPECT_EQ(*prefs.current_prefs.find_num("spac-tab stops"), 4);
    EXPECT_EQ(*prefs.get_preset("Full Cleaning").find_num("spac-tab stops"), 4);
}

using CleaningPrefsDeathTest = ::testing::Test;

TEST_F(CleaningPrefsDeathTest, MissingKeysAndPresetsAreInternalErrors)
{
    // Regular expression for the message the child prints on stderr; dots and brackets are
    // escaped, and ".+" matches the line part of the error code.
    const char* internal = "An internal error has occured\\.  \\(Error Codes: Cleaning_prefs\\.cpp, .+\\)";
    Cleaning_prefs prefs;
    // The working copy is empty until the first copy into it.
    EXPECT_EXIT(prefs.get_temp_num(Number_key::spac_tab_stops), ::testing::ExitedWithCode(1), internal);
    EXPECT_EXIT(prefs.set_temp_text(Text_key::misc_find_4, "x"), ::testing::ExitedWithCode(1), internal);
    prefs.copy_prefs(prefs.get_preset("Full Cleaning"), prefs.temp_prefs);
    // A key that lost its value, or holds one of the other kind.
    prefs.temp_prefs.erase("misc-find 0");
    prefs.temp_prefs.set_text("spac-tab stops", "4");
    prefs.temp_prefs.set_num("misc-replace 1", 4);
    EXPECT_EXIT(prefs.get_temp_text(Text_key::misc_find_0), ::testing::ExitedWithCode(1), internal);
    EXPECT_EXIT(prefs.get_temp_num(Number_key::spac_tab_stops), ::testing::ExitedWithCode(1), internal);
    // A setter does not replace a value of the other kind; it exits as the getter does.
    EXPECT_EXIT(prefs.set_temp_num(Number_key::spac_tab_stops, 1), ::testing::ExitedWithCode(1), internal);
    EXPECT_EXIT(prefs.get_temp_text(Text_key::misc_replace_1), ::testing::ExitedWithCode(1), internal);
    // A name no preset has is also an internal error, not an empty record.
    EXPECT_EXIT(prefs.get_preset("My Preset"), ::testing::ExitedWithCode(1), internal);
    Settings_record incomplete;
    incomplete.set_num("para-remove line breaks", 1);
    // Copying from a record that lacks most keys exits, so no partly filled target is left behind.
    EXPECT_EXIT(prefs.copy_prefs(incomplete, prefs.current_prefs), ::testing::ExitedWithCode(1), internal);
}

} // namespace
