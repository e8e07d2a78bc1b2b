// SPDX-License-Identifier: GPL-3.0-or-later
// The five pages of the Cleaning Options dialog: what each shows of the
// working copy, what it stores back, its enabling rules and checks, and the
// preset name that follows the user's changes and choices.
#include "app_fixture.h"
#include "option_helpers.h"
#include "setting_keys.h"

#include <QApplication>

#include <algorithm>
#include <functional>
#include <map>
#include <variant>

namespace {

using Value = std::variant<int, std::string>;
using Record = std::map<std::string, Value>;

class Option_pages : public App_fixture {
protected:
    void set_temp(const Record& record)
    {
        for (const auto& [key, value] : record) {
            if (const int* number = std::get_if<int>(&value))
                g_prefs->set_temp_num(find_number_key(key).value(), *number);
            else
                g_prefs->set_temp_text(find_text_key(key).value(), std::get<std::string>(value));
        }
    }
    // The working copy of prefs, all 44 settings.
    static Record temp(const Cleaning_prefs& prefs = *g_prefs)
    {
        Record record;
        for (const Number_setting& setting : number_settings)
            record[std::string(setting.key)] = prefs.get_temp_num(setting.id);
        for (const Text_setting& setting : text_settings)
            record[std::string(setting.key)] = prefs.get_temp_text(setting.id);
        return record;
    }
    // A shown sheet over the working copy start (Full Cleaning unless changed), named "Full Cleaning".
    std::unique_ptr<D_opt_prop_sheet> open_sheet(const Record& start = {})
    {
        g_prefs->copy_prefs(g_prefs->get_preset("Full Cleaning"), g_prefs->temp_prefs);
        set_temp(start);
        g_temp_preset_name = "Full Cleaning";
        auto sheet = make_sheet();
        sheet->show();
        QApplication::setActiveWindow(sheet.get());
        return sheet;
    }
    static void go_to(D_opt_prop_sheet& sheet, int index)
    {
        sheet.tabs()->setCurrentIndex(index);
        ASSERT_EQ(sheet.tabs()->currentIndex(), index);
    }
};

// A record that differs from "Full Cleaning" wherever it can.
const Record loaded = {
    {"para-remove line breaks", 1}, {"para-punct mark ends para", 1}, {"para-spaces between sents", 1},
    {"para-blank lines separate paras", 0}, {"para-max chars on para line", 72},
    {"para-indented makes new para", 1}, {"para-num indent spaces for new para", 5},
    {"spac-adjust para indent", 0}, {"spac-num spaces to indent", 3}, {"spac-adjust para spacing", 0},
    {"spac-lines between paras", 2}, {"spac-rem extra spaces between words", 0},
    {"spac-clean up sent spacing", 0}, {"spac-num spaces between sents", 1}, {"spac-tab stops", 8},
    {"list-id numbers", 0}, {"list-id letters", 1}, {"list-id roman", 0}, {"list-id '- '", 1},
    {"list-id '* '", 0}, {"list-id 'o '", 1}, {"list-id bullet", 0}, {"list-format", 1},
    {"list-adjust indent", 1}, {"list-num indent spaces", 4}, {"list-max line length", 70},
    {"list-id custom", std::string("-->")},
    {"misc-remove reply marks", 0}, {"misc-case sensitive", 1}, {"misc-match whole word", 1},
    {"misc-tab replace", 2},
    {"misc-find 0", std::string("teh")}, {"misc-replace 0", std::string("the")},
    {"misc-find 1", std::string(" a  b ")}, {"misc-replace 1", std::string()},
    {"misc-find 2", std::string("x")}, {"misc-replace 2", std::string("y")},
    {"misc-find 3", std::string()}, {"misc-replace 3", std::string()},
    {"misc-find 4", std::string("(c)")}, {"misc-replace 4", std::string("\xC2\xA9")},
    {"corr-cap first letter", 0}, {"corr-correct two initial caps", 1}, {"corr-correct spelling", 0},
};

struct Shown {
    int id;
    const char* text;
};

TEST_F(Option_pages, EachPageShowsItsSettingsOfTheWorkingCopyConverted)
{
    ASSERT_EQ(loaded.size(), 44u);
    const std::vector<std::vector<Shown>> pages = {
        {{1006, "[x]"}, {1003, "[x]"}, {1032, "1"}, {1010, "[ ]"}, {1014, "[x]"}, {1015, "5"}, {1012, "72"},
         {1013, "[ ]"}},
        {{1002, "[ ]"}, {1026, "3"}, {1027, "[ ]"}, {1028, "2"}, {1029, "[ ]"}, {1030, "[ ]"}, {1031, "1"},
         {1063, "8"}},
        {{1033, "[ ]"}, {1034, "[x]"}, {1035, "[ ]"}, {1036, "[x]"}, {1037, "[ ]"}, {1038, "[x]"}, {1088, "[ ]"},
         {1039, "[x]"}, {1040, "-->"}, {1050, "[ ]"}, {1051, "[x]"}, {1046, "[x]"}, {1047, "4"}, {1048, "70"}},
        {{1062, "[ ]"}, {1068, "[x]"}, {1086, "[x]"}, {1067, "Replace tabs with commas"}, {1061, "teh"},
         {1060, "the"}, {1059, " a  b "}, {1058, ""}, {1057, "x"}, {1056, "y"}, {1055, ""}, {1054, ""},
         {1053, "(c)"}, {1052, "\xC2\xA9"}},
        {{1087, "[ ]"}, {1088, "[x]"}, {1089, "[ ]"}},
    };
    const auto sheet = open_sheet(loaded);
    for (int index = 0; index < 5; ++index) {
        go_to(*sheet, index);
        for (const Shown& row : pages[index])
            EXPECT_EQ(shown(page(*sheet, index), row.id), row.text) << "page " << index << ", control " << row.id;
    }
}

TEST_F(Option_pages, ZeroLineLengthShowsAsUnlimitedAndAnEmptyCustomSymbolAsUnticked)
{
    const auto sheet = open_sheet({{"para-max chars on para line", 0}, {"list-id custom", std::string()}});
    EXPECT_EQ(shown(page(*sheet, paragraph), 1012), "0");
    EXPECT_EQ(shown(page(*sheet, paragraph), 1013), "[x]");
    EXPECT_FALSE(control(page(*sheet, paragraph), 1012)->isEnabled());
    go_to(*sheet, lists);
    EXPECT_EQ(shown(page(*sheet, lists), 1039), "[ ]");

    // Unticking "Unlimited" and typing a length stores it.
    go_to(*sheet, paragraph);
    click(page(*sheet, paragraph), 1013);
    type(page(*sheet, paragraph), 1012, "80");
    go_to(*sheet, spacing);
    EXPECT_EQ(g_prefs->get_temp_num(Number_key::para_max_chars_on_para_line), 80);
}

TEST_F(Option_pages, UserChangesOnEveryPageAreStoredWithTheirConversions)
{
    const auto sheet = open_sheet(loaded);
    QWidget* para = page(*sheet, paragraph);
    click(para, 1003);
    choose(para, 1032, "2");
    click(para, 1010);
    type(para, 1015, "12");
    click(para, 1013); // "Unlimited" stores 0 whatever the length field holds

    go_to(*sheet, spacing);
    QWidget* space = page(*sheet, spacing);
    click(space, 1002);
    type(space, 1026, "7");
    click(space, 1027);
    type(space, 1028, "0");
    click(space, 1030);
    choose(space, 1031, "2");
    type(space, 1063, "3");

    go_to(*sheet, lists);
    QWidget* list = page(*sheet, lists);
    click(list, 1033);
    type(list, 1047, "6");
    type(list, 1048, "60");
    click(list, 1039); // unticked: the symbol is stored empty, the field keeps it
    click(list, 1050);

    go_to(*sheet, replace);
    QWidget* misc = page(*sheet, replace);
    click(misc, 1062);
    click(misc, 1086);
    choose(misc, 1067, "Replace tabs with spaces");
    type(misc, 1058, "gone");
    type(misc, 1053, "  x ");

    go_to(*sheet, corrections);
    click(page(*sheet, corrections), 1087);
    click(page(*sheet, corrections), 1089);
    click(sheet.get(), 1);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);

    Record expected = loaded;
    for (const auto& [key, value] : Record{
             {"para-punct mark ends para", 0}, {"para-spaces between sents", 2},
             {"para-blank lines separate paras", 1}, {"para-num indent spaces for new para", 12},
             {"para-max chars on para line", 0}, {"spac-adjust para indent", 1}, {"spac-num spaces to indent", 7},
             {"spac-adjust para spacing", 1}, {"spac-lines between paras", 0}, {"spac-clean up sent spacing", 1},
             {"spac-num spaces between sents", 2}, {"spac-tab stops", 3}, {"list-id numbers", 1},
             {"list-num indent spaces", 6}, {"list-max line length", 60}, {"list-id custom", std::string()},
             {"list-format", 0}, {"misc-remove reply marks", 1}, {"misc-match whole word", 0},
             {"misc-tab replace", 0}, {"misc-replace 1", std::string("gone")},
             {"misc-find 4", std::string("  x ")}, {"corr-cap first letter", 1}, {"corr-correct spelling", 1}})
        expected[key] = value;
    EXPECT_EQ(temp(), expected);
    EXPECT_TRUE(reports.empty());
}

// The ids among candidates that are disabled, in ascending order.
std::string disabled(QWidget* within, std::vector<int> candidates)
{
    std::sort(candidates.begin(), candidates.end());
    std::string ids;
    for (int id : candidates) {
        if (!control(within, id)->isEnabled())
            ids += (ids.empty() ? "" : " ") + std::to_string(id);
    }
    return ids;
}

struct Enabling_case {
    int page;
    std::vector<int> clicks;
    const char* disabled;
};

TEST_F(Option_pages, ControlsAreEnabledByTheChecksAndChoicesTheyDependOn)
{
    const std::map<int, std::vector<int>> candidates = {
        {paragraph, {1006, 1003, 1007, 1032, 1008, 1009, 1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017}},
        {spacing, {1002, 1007, 1008, 1009, 1026, 1027, 1028, 1029, 1030, 1031, 1063}},
        {lists, {1007, 1008, 1009, 1011, 1040, 1046, 1047, 1048, 1050, 1051}},
    };
    // Each case starts from "Full Cleaning" and clicks the buttons in order.
    const Enabling_case cases[] = {
        {paragraph, {}, "1012 1015"},
        {paragraph, {1014, 1013, 1003}, "1007 1008 1032"},
        {paragraph, {1006}, "1003 1007 1008 1009 1010 1011 1012 1013 1014 1015 1016 1017 1032"},
        {spacing, {}, ""},
        {spacing, {1002}, "1007 1026"},
        {spacing, {1027}, "1028"},
        {spacing, {1030}, "1008 1009 1031"},
        {lists, {}, "1007 1008 1009 1011 1040 1046 1047 1048"},
        {lists, {1051}, "1040 1047"},
        {lists, {1051, 1046}, "1040"},
        {lists, {1051, 1045}, "1007 1008 1009 1011 1040 1046 1047 1048 1050 1051"},
        {lists, {1051, 1046, 1045, 1039}, ""},
        {lists, {1045, 1039}, "1007 1008 1009 1011 1046 1047 1048"},
        {lists, {1045, 1044}, "1007 1008 1009 1011 1040 1046 1047 1048"},
    };
    for (const Enabling_case& c : cases) {
        const auto sheet = open_sheet();
        go_to(*sheet, c.page);
        QWidget* on = page(*sheet, c.page);
        std::string clicked;
        for (int id : c.clicks) {
            click(on, id);
            clicked += std::to_string(id) + " ";
        }
        EXPECT_EQ(disabled(on, candidates.at(c.page)), c.disabled) << "page " << c.page << ", clicked " << clicked;
    }
}

TEST_F(Option_pages, ListFormatRadioButtonsFollowTheChosenFormat)
{
    const auto sheet = open_sheet();
    go_to(*sheet, lists);
    QWidget* list = page(*sheet, lists);
    EXPECT_EQ(shown(list, 1050) + shown(list, 1051), "[x][ ]");
    click(list, 1051);
    EXPECT_EQ(shown(list, 1050) + shown(list, 1051), "[ ][x]");
    click(list, 1051); // a second click leaves it ticked
    EXPECT_EQ(shown(list, 1050) + shown(list, 1051), "[ ][x]");
    click(list, 1050);
    EXPECT_EQ(shown(list, 1050) + shown(list, 1051), "[x][ ]");
}

using Actions = std::function<void(QWidget*)>;

struct Refusal_case {
    int page;
    Actions actions;
    const char* message;
    int focus;
};

TEST_F(Option_pages, RefusedValueKeepsThePageInFrontWithItsMessageAndTheFocusOnTheField)
{
    const Refusal_case cases[] = {
        {paragraph, [](QWidget* p) { click(p, 1014); type(p, 1015, ""); },
         "Please enter the number of spaces needed to assume a line is the beginning of a new paragraph.", 1015},
        {paragraph, [](QWidget* p) { click(p, 1013); type(p, 1012, ""); },
         "Please enter the maximum number of characters on a paragraph line.", 1012},
        {spacing, [](QWidget* p) { click(p, 1002); click(p, 1027); click(p, 1030); type(p, 1063, ""); },
         "Please enter a value for the tab stops.", 1063},
        {spacing, [](QWidget* p) { type(p, 1026, ""); }, "Please enter the paragraph indentation.", 1026},
        {spacing, [](QWidget* p) { type(p, 1028, ""); },
         "Please enter the number of lines to place in between paragraphs.", 1028},
        {lists, [](QWidget* p) { click(p, 1051); type(p, 1048, ""); },
         "Please enter the maximum length of a list item line.", 1048},
        {lists, [](QWidget* p) { click(p, 1051); click(p, 1046); type(p, 1047, ""); },
         "Please enter the list indentation.", 1047},
        {lists, [](QWidget* p) { click(p, 1051); type(p, 1048, "0"); },
         "The maximum length of a list item line must be greater than zero.", 1048},
        {lists, [](QWidget* p) { click(p, 1051); click(p, 1046); type(p, 1047, "65"); type(p, 1048, "65"); },
         "The list indentation must be less then the maximum length of a list item line.", 1047},
        {replace, [](QWidget* p) { type(p, 1056, "x"); },
         "The third \"find\" entry is blank, but the third \"replace\" entry has something in it.  Please enter "
         "some text to find, or delete the text to replace.",
         1057},
        {replace, [](QWidget* p) { type(p, 1052, "x"); },
         "The fifth \"find\" entry is blank, but the fifth \"replace\" entry has something in it.  Please enter "
         "some text to find, or delete the text to replace.",
         1053},
    };
    for (const Refusal_case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto sheet = open_sheet();
        go_to(*sheet, c.page);
        c.actions(page(*sheet, c.page));
        const Record before = temp();

        sheet->tabs()->setCurrentIndex(c.page == 0 ? 1 : 0);
        EXPECT_EQ(sheet->tabs()->currentIndex(), c.page);
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports.back(), c.message);
        EXPECT_EQ(sheet->focusWidget(), control(page(*sheet, c.page), c.focus));

        click(sheet.get(), 1); // OK
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(reports.size(), 2u);
        click(page(*sheet, c.page), 1019); // "Presets..."
        EXPECT_EQ(reports.size(), 3u);
        EXPECT_EQ(temp(), before);
        reports.clear();
    }
}

struct Accepted_case {
    const char* what;
    int page;
    Actions actions;
    const char* key;
    Value stored;
};

TEST_F(Option_pages, EmptyFieldsThatAreDisabledAndOtherBorderValuesAreAccepted)
{
    const Accepted_case cases[] = {
        {"indent emptied, then joining switched off", paragraph,
         [](QWidget* p) { click(p, 1014); type(p, 1015, ""); click(p, 1006); }, "para-num indent spaces for new para", 0},
        {"indentation emptied, then unticked", spacing, [](QWidget* p) { type(p, 1026, ""); click(p, 1002); },
         "spac-num spaces to indent", 0},
        {"indentation one less than the length", lists,
         [](QWidget* p) { click(p, 1051); click(p, 1046); type(p, 1047, "64"); type(p, 1048, "65"); },
         "list-num indent spaces", 64},
        {"length emptied, then formatted like a paragraph", lists,
         [](QWidget* p) { click(p, 1051); type(p, 1048, ""); click(p, 1050); }, "list-max line length", 0},
        {"a find text of blanks with a replace text", replace, [](QWidget* p) { type(p, 1057, " "); type(p, 1056, "x"); },
         "misc-find 2", std::string(" ")},
        {"a find text with an empty replace text", replace, [](QWidget* p) { type(p, 1061, "abc"); },
         "misc-find 0", std::string("abc")},
    };
    for (const Accepted_case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sheet = open_sheet();
        go_to(*sheet, c.page);
        c.actions(page(*sheet, c.page));
        go_to(*sheet, c.page == 0 ? 1 : 0);
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(temp().at(c.key), c.stored);
    }
}

struct Change_case {
    const char* what;
    int page;
    Actions change;
};

TEST_F(Option_pages, EveryUserChangeButNoValueTheProgramShowsRenamesTheWorkingCopyToNoPreset)
{
    const Change_case cases[] = {
        {"check box", paragraph, [](QWidget* p) { click(p, 1010); }},
        {"number typed", paragraph, [](QWidget* p) { click(p, 1014); type(p, 1015, "3"); }},
        {"choice", spacing, [](QWidget* p) { choose(p, 1031, "1"); }},
        {"tab stops typed", spacing, [](QWidget* p) { type(p, 1063, "8"); }},
        {"radio button", lists, [](QWidget* p) { click(p, 1051); }},
        {"Select All", lists, [](QWidget* p) { click(p, 1044); }},
        {"Clear All", lists, [](QWidget* p) { click(p, 1045); }},
        {"find text typed", replace, [](QWidget* p) { type(p, 1061, "a"); }},
        {"tab replacement", replace, [](QWidget* p) { choose(p, 1067, "No replacement"); }},
        {"correction", corrections, [](QWidget* p) { click(p, 1089); }},
        {"ticked and unticked again", corrections, [](QWidget* p) { click(p, 1087); click(p, 1087); }},
    };
    for (const Change_case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sheet = open_sheet();
        go_to(*sheet, c.page);
        QWidget* on = page(*sheet, c.page);
        EXPECT_EQ(shown(on, 1018), "Full Cleaning");
        EXPECT_EQ(g_temp_preset_name, "Full Cleaning");
        c.change(on);
        EXPECT_EQ(shown(on, 1018), "(no preset)");
        EXPECT_EQ(g_temp_preset_name, "(no preset)");
    }
}

TEST_F(Option_pages, PresetChosenOnOnePageIsShownWithItsValuesOnTheNext)
{
    const auto sheet = open_sheet();
    go_to(*sheet, spacing);
    EXPECT_EQ(items(page(*sheet, spacing), 1018),
              "(no preset)|Acrobat PDF|Full Cleaning|Light Cleaning|Remove Formatting Only");
    choose(page(*sheet, spacing), 1018, "Light Cleaning");
    EXPECT_EQ(g_temp_preset_name, "Light Cleaning");
    EXPECT_EQ(shown(page(*sheet, spacing), 1027), "[ ]");

    go_to(*sheet, lists);
    EXPECT_EQ(shown(page(*sheet, lists), 1018), "Light Cleaning");
    EXPECT_EQ(shown(page(*sheet, lists), 1033), "[ ]");
    Cleaning_prefs builtin;
    builtin.copy_prefs(builtin.get_preset("Light Cleaning"), builtin.temp_prefs);
    const Record light = temp(builtin);
    EXPECT_EQ(temp(), light);

    // "(no preset)" only renames: the values stay.
    choose(page(*sheet, lists), 1018, "(no preset)");
    EXPECT_EQ(g_temp_preset_name, "(no preset)");
    go_to(*sheet, corrections);
    EXPECT_EQ(temp(), light);
}

} // namespace
