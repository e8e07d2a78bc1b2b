// SPDX-License-Identifier: GPL-3.0-or-later
// The preset store and the program settings on the platform's store.
#include "Profile.h"
#include "preset_store_fixture.h"

#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// On an empty store the first load() must store "Full Cleaning" as the current settings without a
// warning, with list_presets(true, false) empty and list_presets(false, true) giving six names.
TEST_F(Preset_store_test, FirstRunStoresFullCleaningAsTheCurrentSettings)
{
    Cleaning_prefs& p = load();
    EXPECT_TRUE(warnings.empty());
    // The current record holds 55 entries; a saved user preset, checked in the next test, holds 56
    // because it also carries preset_type_key.
    EXPECT_EQ(p.current_prefs.size(), 55u);
    Settings_record expected;
    // copy_prefs fills an empty record from the built-in, and current_prefs must then equal it
    // entry for entry.
    p.copy_prefs(p.get_preset("Full Cleaning"), expected);
    EXPECT_EQ(p.current_prefs, expected);
    EXPECT_TRUE(p.list_presets(true, false).empty());
    EXPECT_EQ(p.list_presets(false, true).size(), 6u);

    // What the first run stored is what the next run reads.
    reopen_registry();
    // After reopen_registry the values come from the store itself, not from the object that wrote
    // them.
    EXPECT_EQ(load().current_prefs, expected);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Preset_store_test, SavedPresetSurvivesARestartWithItsValues)
{
    // Each name stresses the store differently: quotes and a percent sign, text shaped like SQL,
    // multibyte UTF-8 (the literal is split so the hex escape ends before the letter "e"), and 80
    // bytes, the longest length preset_name_fault accepts.
    const std::vector<std::string> names = {"Mail", "it's \"quoted\" 100%", "'); DROP TABLE keys; --",
                                            "Stra\xc3\x9f"
                                            "e und Caf\xc3\xa9",
                                            std::string(80, 'x')};
    {
        // The inner scope ends all use of this load's reference before reopen_registry.
        Cleaning_prefs& p = load();
        // temp_prefs starts as the current settings, which are Full Cleaning on a first run, so
        // every value not set below keeps Full Cleaning's value, such as 4 tab stops.
        p.copy_prefs(p.current_prefs, p.temp_prefs);
        p.set_temp_num(Number_key::para_max_chars_on_para_line, 72);
        p.set_temp_text(Text_key::misc_find_3, "colour");
        // A text with multibyte bytes and single quotes must come back byte for byte.
        p.set_temp_text(Text_key::misc_replace_3, "color\xe2\x80\x94 'x'");
        for (const std::string& name : names)
            p.copy_temp_to_preset(name);
        // Saving again under a user preset's name overwrites it.
        p.set_temp_num(Number_key::spac_tab_stops, 8);
        // Only "Mail" is saved after the tab stops become 8; the other names were saved while
        // temp_prefs still held 4, which the check at the end of the test expects.
        p.copy_temp_to_preset("Mail");
    }
    reopen_registry();
    Cleaning_prefs& p = load();
    EXPECT_TRUE(warnings.empty());
    // list_presets gives no order this test relies on, so both lists are sorted before comparing.
    std::vector<std::string> sorted = names;
    std::sort(sorted.begin(), sorted.end());
    std::vector<std::string> listed = p.list_presets(true, false);
    std::sort(listed.begin(), listed.end());
    EXPECT_EQ(listed, sorted);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const Settings_record& preset = p.get_preset(name);
        // 55 settings plus preset_type_key, which is 1 for a user preset and 0 for a built-in one.
        EXPECT_EQ(preset.size(), 56u);
        EXPECT_EQ(*preset.find_num(preset_type_key), 1);
        EXPECT_EQ(*preset.find_num("para-max chars on para line"), 72);
        EXPECT_EQ(*preset.find_text("misc-replace 3"), "color\xe2\x80\x94 'x'");
        EXPECT_EQ(*preset.find_num("spac-tab stops"), name == "Mail" ? 8 : 4);
    }
}

TEST_F(Preset_store_test, PresetLackingANumberWithFallBackIsRepairedInPlace)
{
    // The preset is stored without "corr-correct spelling", a number that has a fall-back, so
    // loading it must not warn.
    store_preset_without("Old", "corr-correct spelling");
    Cleaning_prefs& p = load();
    EXPECT_TRUE(warnings.empty());
    ASSERT_TRUE(p.preset_exists("Old"));
    EXPECT_EQ(*p.get_preset("Old").find_num("corr-correct spelling"), 1);
    // size goes in as the buffer's 4 bytes and comes back as the size read.
    std::array<unsigned char, 4> bytes{};
    std::uint32_t size = bytes.size();
    // Querying the store directly, past Cleaning_prefs, shows the fall-back was written back to
    // the preset's key and not only put in memory; 0 means success.
    ASSERT_EQ(registry->query_value(key(presets_path + "\\Old"), "corr-correct spelling", nullptr, bytes.data(), size),
              0);
    EXPECT_EQ(dword_value(bytes), 1);
}

// A preset saved before the repairs existed lacks their keys: it loads,
// without a message, with every repair off.
TEST_F(Preset_store_test, PresetSavedBeforeTheRepairsLoadsWithEveryRepairOff)
{
    // A Cleaning_prefs built without a store is used here only for its built-in records.
    Cleaning_prefs builtins;
    const Settings_record& full = builtins.get_preset("Full Cleaning");
    const Reg_key preset = key(presets_path + "\\Old");
    // Every number but the repair keys gets Full Cleaning's value, so the only values missing are
    // the "rep-" ones.
    for (const Number_setting& setting : number_settings)
        if (!setting.key.starts_with("rep-")) {
            const auto bytes = dword_bytes(*full.find_num(setting.key));
            ASSERT_EQ(registry->set_value(preset, setting.key, reg_dword, bytes.data(), bytes.size()), 0);
        }
    // Each text is stored as an empty string with its NUL, one byte in all.
    for (const Text_setting& setting : text_settings)
        ASSERT_EQ(registry->set_value(preset, setting.key, reg_sz, "", 1), 0);
    Cleaning_prefs& p = load();
    EXPECT_TRUE(warnings.empty());
    ASSERT_TRUE(p.preset_exists("Old"));
    // Counting the repair keys pins them at 11, so a new "rep-" setting fails this test until the
    // count is changed with it.
    int repairs = 0;
    for (const Number_setting& setting : number_settings)
        if (setting.key.starts_with("rep-")) {
            ++repairs;
            EXPECT_EQ(*p.get_preset("Old").find_num(setting.key), 0) << setting.key;
        }
    EXPECT_EQ(repairs, 11);
}

// A preset of the user's saved under a name that later became a built-in
// preset's replaced the built-in one when loaded.
TEST_F(Preset_store_test, UserPresetNamedAsABuiltinOneMovesToAFreeName)
{
    // The first load stores the current settings, so the next load reads a store that is already
    // set up.
    load(); // the current settings of a first run
    // The second name occupies "PDF Text (yours)", so the clashing preset must move to the next
    // free name, "PDF Text (yours 2)".
    store_preset("PDF Text");
    store_preset("PDF Text (yours)");
    // Naming the clashing preset as the current one checks that the stored current name follows
    // the move.
    Profile(*registry, "Corvanta").set(Program_setting::current_preset, "PDF Text");
    Cleaning_prefs& p = load();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0], "Your preset \"PDF Text\" has the name of a built-in preset. It is now called "
                           "\"PDF Text (yours 2)\", and \"PDF Text\" is the built-in one.");
    // After the move "PDF Text" is the built-in one (type 0, page furniture removal on) and the
    // user's values live on under the new name (type 1, removal off).
    EXPECT_EQ(*p.get_preset("PDF Text").find_num(preset_type_key), 0);
    EXPECT_EQ(*p.get_preset("PDF Text").find_num("rep-remove page furniture"), 1);
    ASSERT_TRUE(p.preset_exists("PDF Text (yours 2)"));
    EXPECT_EQ(*p.get_preset("PDF Text (yours 2)").find_num(preset_type_key), 1);
    EXPECT_EQ(*p.get_preset("PDF Text (yours 2)").find_num("rep-remove page furniture"), 0);
    EXPECT_TRUE(p.preset_exists("PDF Text (yours)"));
    EXPECT_EQ(p.stored_preset_name(), "PDF Text (yours 2)");
    // The store's subkey is renamed too, not only the loaded list.
    EXPECT_FALSE(subkey_exists("PDF Text"));
    EXPECT_TRUE(subkey_exists("PDF Text (yours 2)"));

    // A second load on the same store finds nothing left to move and so warns of nothing.
    warnings.clear();
    EXPECT_EQ(*load().get_preset("PDF Text (yours 2)").find_num(preset_type_key), 1);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Preset_store_test, DamagedPresetIsReportedOnceAndRemovedWhileTheOthersLoad)
{
    // Damaged presets are stored between sound ones, so loading must go on past each damaged one.
    store_preset("A first");
    store_preset_without("B damaged", "misc-find 2");
    store_preset("C after");
    store_preset_without("D no number", "spac-tab stops");
    store_preset("E last");
    Cleaning_prefs& p = load();
    ASSERT_EQ(warnings.size(), 2u);
    // rfind at position 0 tests that the warning starts with this text; more detail follows the
    // two spaces.
    EXPECT_EQ(warnings[0].rfind("Unable to read preference 'misc-find 2'.  ", 0), 0u) << warnings[0];
    EXPECT_EQ(warnings[1].rfind("Unable to read preference 'spac-tab stops'.  ", 0), 0u) << warnings[1];
    EXPECT_FALSE(p.preset_exists("B damaged"));
    EXPECT_FALSE(p.preset_exists("D no number"));
    for (const char* name : {"A first", "C after", "E last"})
        EXPECT_TRUE(p.preset_exists(name)) << name;
    // Damaged presets are deleted from the store as well, which is why the next start below
    // reports nothing.
    EXPECT_FALSE(subkey_exists("B damaged"));
    EXPECT_FALSE(subkey_exists("D no number"));

    // Healed: the next start has nothing to report.
    warnings.clear();
    reopen_registry();
    load();
    EXPECT_TRUE(warnings.empty());
}

TEST_F(Preset_store_test, DamagedCurrentSettingsBecomeFullCleaningWithOneWarning)
{
    {
        // The current settings are first made "Remove Formatting Only", so falling back to Full
        // Cleaning shows as a change of values.
        Cleaning_prefs& p = load();
        p.copy_prefs(p.get_preset("Remove Formatting Only"), p.current_prefs);
        p.write_prefs_to_reg(p.current_prefs, p.current_key, std::nullopt);
    }
    reopen_registry();
    // Drop one value by rebuilding the key without it.
    ASSERT_EQ(registry->delete_key(reg_current_user, current_path), 0);
    const Reg_key current = key(current_path);
    Cleaning_prefs builtins;
    const Settings_record& formatting = builtins.get_preset("Remove Formatting Only");
    for (const Number_setting& setting : number_settings)
        if (setting.key != "spac-tab stops") {
            const auto bytes = dword_bytes(*formatting.find_num(setting.key));
            registry->set_value(current, setting.key, reg_dword, bytes.data(), bytes.size());
        }
    for (const Text_setting& setting : text_settings)
        registry->set_value(current, setting.key, reg_sz, "", 1);

    // One missing value without a fall-back makes the whole current record Full Cleaning, not the
    // old record with one value filled in.
    Cleaning_prefs& p = load();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Unable to read preference 'spac-tab stops'.", 0), 0u);
    Settings_record expected;
    p.copy_prefs(p.get_preset("Full Cleaning"), expected);
    EXPECT_EQ(p.current_prefs, expected);
}

TEST_F(Preset_store_test, ValuesOfTheWrongSizeAreRepairedOrRejectedAsTheirKeyAllows)
{
    // A value of another type or size counts as missing: a number with a
    // fall-back gets it back, any other makes the preset damaged. Before, a
    // text "abc" where a number belongs read as 6513249 and a text of any
    // size was read whole.
    struct Case {
        const char* what;
        std::string_view key;
        std::uint32_t type;
        std::string bytes;
        bool loads;
        int number;       // the number read, when the key is a number
        const char* text; // the text read, when the key is a text
    };
    // With its NUL this text fills reg_max_text_size bytes exactly and still loads; one more
    // character makes it too long.
    const std::string longest_text(reg_max_text_size - 1, 'x');
    // "corr-cap first letter" and "corr-correct spelling" have fall-backs and load as 1 whatever
    // bytes they hold, "spac-tab stops" has none, so any other size or type rejects the preset,
    // and a text under a binary type is rejected; lengths are given where the bytes hold NULs.
    const Case cases[] = {
        {"long fall-back number", "corr-cap first letter", reg_binary, std::string(8, '\x07'), true, 1, nullptr},
        {"long number", "spac-tab stops", reg_binary, std::string(8, '\x07'), false, 0, nullptr},
        {"short number", "spac-tab stops", reg_dword, std::string(1, '\x08'), false, 0, nullptr},
        {"number of another type", "spac-tab stops", reg_binary, std::string("\x08\0\0\0", 4), false, 0, nullptr},
        {"text where a number belongs", "spac-tab stops", reg_sz, std::string("abc", 4), false, 0, nullptr},
        {"text where a fall-back number belongs", "corr-correct spelling", reg_sz, std::string("abc", 4), true, 1,
         nullptr},
        // A text without its NUL ends with the stored bytes; one with an inner NUL ends there.
        {"text without NUL", "misc-find 1", reg_sz, "teh", true, 0, "teh"},
        {"text with inner NUL", "misc-find 1", reg_sz, std::string("ab\0cd", 5), true, 0, "ab"},
        {"text of another type", "misc-find 1", reg_binary, "teh", false, 0, nullptr},
        {"longest text", "misc-find 1", reg_sz, longest_text + '\0', true, 0, longest_text.c_str()},
        {"text too long to be one", "misc-find 1", reg_sz, longest_text + "x" + '\0', false, 0, nullptr},
    };
    // The log is reopened with "w" in each case, so it holds only that case's lines.
    const std::filesystem::path log = folder / "qm_log.txt";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        warnings.clear();
        set_trace_log(std::fopen(log.string().c_str(), "w"));
        // Each case stores a sound preset "P" and then overwrites a single value with the case's
        // type and bytes.
        store_preset("P");
        ASSERT_EQ(registry->set_value(key(presets_path + "\\P"), c.key, c.type, c.bytes.data(),
                                      static_cast<std::uint32_t>(c.bytes.size())),
                  0);
        Cleaning_prefs& p = load();
        // The log is closed before it is read back, so everything written to it is in the file.
        close_trace_log();
        EXPECT_EQ(p.preset_exists("P"), c.loads);
        // A rejected preset brings exactly one warning; one that loads brings none.
        EXPECT_EQ(warnings.size(), c.loads ? 0u : 1u);
        if (c.loads && c.text) {
            EXPECT_EQ(*p.get_preset("P").find_text(c.key), c.text);
        } else if (c.loads) {
            EXPECT_EQ(*p.get_preset("P").find_num(c.key), c.number);
        }
        // The log tells of every value taken as missing: all but the texts that load.
        std::ifstream in(log);
        const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // The log line names the key in double quotes.
        const bool told = logged.find(std::string("\"").append(c.key) + "\" holds a value of another type or size") !=
                          std::string::npos;
        EXPECT_EQ(told, !(c.loads && c.text));
        // Resetting prefs makes the next case's load() build a new Cleaning_prefs instead of
        // reusing this one.
        prefs.reset();
    }
}

// A stored name of 81 bytes is longer than any name the preset list accepts, so reading the
// presets stops there with one warning.
TEST_F(Preset_store_test, TooLongPresetNameEndsTheEnumerationWithAWarning)
{
    store_preset("Before");
    store_preset(std::string(81, 'z')); // after "Before" in any order by name or by age
    Cleaning_prefs& p = load();
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Unable to read all presets.", 0), 0u);
    // Presets read before the enumeration ended are kept.
    EXPECT_TRUE(p.preset_exists("Before"));
}

TEST_F(Preset_store_test, RemovingAPresetWhoseSubkeyIsGoneWarnsAndForgetsIt)
{
    store_preset("Gone");
    store_preset("Kept");
    Cleaning_prefs& p = load();
    // The subkey is deleted behind the loaded object's back, so remove_preset finds nothing to
    // delete in the store.
    ASSERT_EQ(registry->delete_key(key(presets_path), "Gone"), 0);
    p.remove_preset("Gone");
    ASSERT_EQ(warnings.size(), 1u);
    // The warning ends with the system's text for the missing key, and the preset is dropped from
    // the list all the same.
    EXPECT_EQ(warnings[0], "Unable to completely remove preset \"Gone\".  No such file or directory");
    EXPECT_FALSE(p.preset_exists("Gone"));

    // An ordinary removal adds no warning and deletes the subkey.
    p.remove_preset("Kept");
    EXPECT_EQ(warnings.size(), 1u);
    EXPECT_FALSE(subkey_exists("Kept"));
    EXPECT_TRUE(p.list_presets(true, false).empty());
}

// Regression: the store kept names it cannot give back: a built-in name in
// other letters ("full cleaning", the same key for the store) and names of
// more than 80 bytes (41 characters "ä"), which ended the next start's
// reading of the presets, and "(no preset)", which names no preset.
TEST_F(Preset_store_test, NamesTheStoreCannotKeepAreFaulty)
{
    // 41 characters of two bytes each make 82 bytes, so the limit counts bytes, not characters.
    const std::string umlauts_41 = [] {
        std::string name;
        for (int i = 0; i < 41; ++i)
            name += "\xc3\xa4";
        return name;
    }();
    // Built-in names clash in any mix of case, "(No Preset)" included, while a leading space or an
    // added suffix makes a free name and 80 bytes is still allowed.
    const struct {
        std::string name;
        Preset_name_fault fault;
    } cases[] = {
        {"", Preset_name_fault::empty},
        {"Work\\Mail", Preset_name_fault::backslash},
        {std::string(81, 'n'), Preset_name_fault::too_long},
        {umlauts_41, Preset_name_fault::too_long},
        {"Full Cleaning", Preset_name_fault::builtin},
        {"full cleaning", Preset_name_fault::builtin},
        {"PDF TEXT", Preset_name_fault::builtin},
        {"(No Preset)", Preset_name_fault::builtin},
        {std::string(80, 'n'), Preset_name_fault::none},
        {" Full Cleaning", Preset_name_fault::none},
        {"Full Cleaning 2", Preset_name_fault::none},
    };
    // preset_name_fault is static and needs no store; the name is printed in quotes so empty and
    // space-led names show.
    for (const auto& c : cases)
        EXPECT_EQ(Cleaning_prefs::preset_name_fault(c.name), c.fault) << '"' << c.name << '"';
}

// A renamed preset keeps its settings and, when it was the current preset,
// that place, also after a restart; a name in other letters only is a rename
// too (the store's keys ignore case).
TEST_F(Preset_store_test, RenamedPresetKeepsItsSettingsAndStaysCurrent)
{
    // The cases are a plain rename of the current preset, a rename in case only, and a rename of a
    // preset that is not the current one, whose current name must stay "Other".
    const struct {
        const char* old_name;
        const char* new_name;
        const char* current_before;
        const char* current_after;
    } cases[] = {
        {"Mine", "Yours", "Mine", "Yours"},
        {"mine", "Mine", "mine", "Mine"},
        {"Mine", "Yours", "Other", "Other"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.old_name) + " to " + c.new_name);
        // Each case starts from an empty store so no preset of an earlier case remains.
        remove_store();
        reopen_registry();
        Cleaning_prefs& saving = load();
        for (const char* name : {c.old_name, "Other"}) {
            saving.copy_prefs(saving.get_preset("Light Cleaning"), saving.temp_prefs);
            // Comparing with std::string compares the text, not the pointers; "Other" gets 3 tab
            // stops and the renamed preset 6, so the two can be told apart.
            saving.set_temp_num(Number_key::spac_tab_stops, name == std::string("Other") ? 3 : 6);
            saving.copy_temp_to_preset(name);
        }
        saving.select_preset(c.current_before);

        // rename_preset returns whether the rename took place.
        ASSERT_TRUE(saving.rename_preset(c.old_name, c.new_name));
        // Comparing sets ignores the order in which presets are listed.
        const auto names = [](const Cleaning_prefs& p) {
            const std::vector<std::string> listed = p.list_presets(true, false);
            return std::set<std::string>(listed.begin(), listed.end());
        };
        EXPECT_EQ(names(saving), (std::set<std::string>{c.new_name, "Other"}));
        reopen_registry();
        Cleaning_prefs& p = load();
        EXPECT_TRUE(warnings.empty());
        EXPECT_EQ(names(p), (std::set<std::string>{c.new_name, "Other"}));
        EXPECT_TRUE(subkey_exists(c.new_name));
        EXPECT_EQ(*p.get_preset(c.new_name).find_num("spac-tab stops"), 6);
        EXPECT_EQ(*p.get_preset(c.new_name).find_num("para-remove line breaks"), 0) << "Light Cleaning's value";
        EXPECT_EQ(*p.get_preset(c.new_name).find_num(preset_type_key), 1);
        // The stored current name follows the rename only when the renamed preset was the current
        // one.
        EXPECT_EQ(p.stored_preset_name(), c.current_after);
    }
}

TEST_F(Preset_store_test, SelectingAPresetStoresItAsTheCurrentSettings)
{
    Cleaning_prefs& selecting = load();
    // Selecting a preset stores its name as the current preset and its values as the current
    // settings.
    selecting.select_preset("Light Cleaning");
    reopen_registry();
    EXPECT_EQ(load().stored_preset_name(), "Light Cleaning");
    // Selecting no_preset_name stores the name "(no preset)" but keeps the current values; prefs
    // is the object load() returned.
    load().select_preset(no_preset_name);
    EXPECT_EQ(*prefs->current_prefs.find_num("para-remove line breaks"), 0); // kept

    reopen_registry();
    Cleaning_prefs& p = load();
    EXPECT_EQ(p.stored_preset_name(), "(no preset)");
    Settings_record expected;
    p.copy_prefs(p.get_preset("Light Cleaning"), expected);
    // After the restart the current settings are still Light Cleaning's values although no preset
    // is named.
    EXPECT_EQ(p.current_prefs, expected);
}

TEST_F(Preset_store_test, FirstRunValuesFillOnlyMissingOrProbeValues)
{
    Profile profile(*registry, "Corvanta");
    // A value the user set to 0 must survive write_first_run_settings, while 99 in "Hide Editor"
    // is replaced by its first-run value 0.
    EXPECT_TRUE(profile.WriteProfileInt("Settings", "Enable Hotkey", 0));
    EXPECT_TRUE(profile.WriteProfileInt("Settings", "Hide Editor", 99)); // the probe value counts as missing
    profile.write_first_run_settings();
    struct Case {
        const char* entry;
        int expected;
    };
    for (const Case& c : {Case{"Unsaved Doc Warning", 1}, Case{"Enable Hotkey", 0}, Case{"Run at Startup", 0},
                          Case{"Sys Tray Icon", 1}, Case{"Hide Editor", 0}, Case{"Auto Paste to Editor", 1}})
        EXPECT_EQ(profile.GetProfileInt("Settings", c.entry, -1), c.expected) << c.entry;
    EXPECT_EQ(profile.GetProfileString("Settings", "Cleaning Sound", ""), "Standard Beep");

    EXPECT_TRUE(profile.WriteProfileString("Settings", "Cleaning Sound", "Hand"));
    // A second call leaves the sound the user chose.
    profile.write_first_run_settings();
    EXPECT_EQ(profile.GetProfileString("Settings", "Cleaning Sound", ""), "Hand");
    // Font Size and Current Preset get no first-run value, so they stay missing and read as the
    // fall-back passed in.
    EXPECT_EQ(profile.GetProfileInt("Settings", "Font Size", 2147483647), 2147483647);
    EXPECT_EQ(profile.GetProfileString("Settings", "Current Preset", "Full Cleaning"), "Full Cleaning");
}

// Each program setting is stored under its key of "Settings", and a missing
// one reads as its reader's fall-back, the readers that differ on purpose too:
// another key or fall-back would lose or change what the user chose.
TEST_F(Preset_store_test, ProgramSettingsHaveTheirStoredKeysAndFallBacks)
{
    Profile profile(*registry, "Corvanta");
    struct Case {
        const Program_number& setting;
        const char* key;
        int fallback;
    };
    // Pairs of readers share a stored key but have fall-backs of their own, such as "Unsaved Doc
    // Warning" with 1 and with 0.
    const Case numbers[] = {
        {Program_setting::unsaved_doc_warning, "Unsaved Doc Warning", 1},
        {Program_setting::unsaved_doc_warning_in_options, "Unsaved Doc Warning", 0},
        {Program_setting::enable_hot_key, "Enable Hotkey", 1},
        {Program_setting::enable_hot_key_in_options, "Enable Hotkey", 0},
        {Program_setting::run_at_startup, "Run at Startup", 0},
        {Program_setting::sys_tray_icon, "Sys Tray Icon", 0},
        {Program_setting::sys_tray_icon_at_start, "Sys Tray Icon", 1},
        {Program_setting::hide_editor, "Hide Editor", 0},
        {Program_setting::auto_paste_to_editor, "Auto Paste to Editor", 0},
        {Program_setting::show_welcome_screen, "Show Welcome Screen", 1},
        {Program_setting::show_auto_clean_warning, "Show Auto Clean Warning", 1},
        {Program_setting::auto_clean, "AutoClean", 2147483647},
        {Program_setting::font_size, "Font Size", 2147483647},
        {Program_setting::show_toolbar, "Show Toolbar", 1},
        {Program_setting::show_status_bar, "Show Status Bar", 1},
        {Program_setting::window_x, "Window X", 0},
        {Program_setting::window_y, "Window Y", 0},
        {Program_setting::window_width, "Window Width", 640},
        {Program_setting::window_height, "Window Height", 420},
        {Program_setting::window_maximized, "Window Maximized", 0},
        {Program_setting::tray_warning_shown, "Tray Warning Shown", 0},
    };
    // With nothing stored, each reader returns its own fall-back.
    for (const Case& c : numbers)
        EXPECT_EQ(profile.get(c.setting), c.fallback) << c.key;
    EXPECT_EQ(profile.get(Program_setting::cleaning_sound), "(none)");
    EXPECT_EQ(profile.get(Program_setting::current_preset), "Full Cleaning");

    int value = 100;
    // Each setting is written a value no other has, 101 to 121, and read back at once under its
    // key, so a setting stored under another key shows.
    for (const Case& c : numbers) {
        EXPECT_TRUE(profile.set(c.setting, ++value));
        EXPECT_EQ(profile.GetProfileInt("Settings", c.key, -1), value) << c.key;
    }
    EXPECT_TRUE(profile.set(Program_setting::cleaning_sound, "Hand"));
    EXPECT_EQ(profile.GetProfileString("Settings", "Cleaning Sound", ""), "Hand");
    EXPECT_TRUE(profile.set(Program_setting::current_preset, "Mine"));
    EXPECT_EQ(profile.GetProfileString("Settings", "Current Preset", ""), "Mine");
}

// A text "abc" stored where a number belongs was read as 6513249 where the
// type was not checked, and a text of any size was read whole.
TEST_F(Preset_store_test, ProgramSettingsOfAnotherTypeOrSizeReadAsTheirDefaultAndTheLogSaysSo)
{
    Profile profile(*registry, "Corvanta");
    // Profile keeps the Settings section under this key, so values written here are what its
    // readers find.
    const Reg_key settings = key("Software\\Corvanta\\Quillmender\\Settings");
    const std::string too_long(reg_max_text_size + 1, 'x');
    const auto number = dword_bytes(7);
    // "abc" with its NUL sits where a number belongs, two bytes are given the number type, a
    // number sits where a text belongs, and the last text is one byte over reg_max_text_size.
    ASSERT_EQ(registry->set_value(settings, "Font Size", reg_sz, "abc", 4), 0);
    ASSERT_EQ(registry->set_value(settings, "Window X", reg_dword, "ab", 2), 0);
    ASSERT_EQ(registry->set_value(settings, "Cleaning Sound", reg_dword, number.data(), number.size()), 0);
    ASSERT_EQ(registry->set_value(settings, "Current Preset", reg_sz, too_long.data(),
                                  static_cast<std::uint32_t>(too_long.size())),
              0);
    const std::filesystem::path log = folder / "qm_log.txt";
    set_trace_log(std::fopen(log.string().c_str(), "w"));
    // Each wrongly stored value reads as the fall-back passed in, as if it were missing.
    EXPECT_EQ(profile.GetProfileInt("Settings", "Font Size", 2147483647), 2147483647);
    EXPECT_EQ(profile.GetProfileInt("Settings", "Window X", 0), 0);
    EXPECT_EQ(profile.GetProfileString("Settings", "Cleaning Sound", "(none)"), "(none)");
    EXPECT_EQ(profile.GetProfileString("Settings", "Current Preset", "Full Cleaning"), "Full Cleaning");
    EXPECT_EQ(profile.GetProfileInt("Settings", "Missing", 5), 5);
    close_trace_log();
    std::ifstream in(log);
    const std::string logged((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    for (const char* entry : {"Font Size", "Window X", "Cleaning Sound", "Current Preset"})
        EXPECT_NE(logged.find(std::string("\"").append(entry) + "\" holds a value of another type or size"),
                  std::string::npos)
            << entry;
    // Only values that exist but are of the wrong type or size are logged; an absent one is not.
    EXPECT_EQ(logged.find("Missing"), std::string::npos); // a missing value is no news
}

} // namespace
