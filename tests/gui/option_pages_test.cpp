// SPDX-License-Identifier: GPL-3.0-or-later
// The six pages of the Cleaning Options dialog: what each shows of the
// working copy, what it stores back, its enabling rules and checks, and the
// preset name that follows the user's changes and choices.
#include "app_fixture.h"
#include "option_helpers.h"
#include "setting_keys.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QPalette>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <variant>

namespace {

using Value = std::variant<int, std::string>;
using Record = std::map<std::string, Value>;

// Fixture for the option page tests: it fills the program's working copy from a Record keyed by
// setting key text, reads it back the same way, and opens the sheet over it. Whole working copies
// can then be compared with one EXPECT_EQ.
class Option_pages : public App_fixture {
protected:
    // Each int value goes through the number key table and each string through the text key table.
    // A key that is not in the matching table fails at value(), so a misspelled key or a wrong
    // kind of value cannot pass silently.
    void set_temp(const Record& record)
    {
        for (const auto& [key, value] : record) {
            // The variant's alternative decides the table. An int 0 and std::string() are
            // different values here, so the custom list symbol must be given as a string even when
            // it is empty.
            if (const int* number = std::get_if<int>(&value))
                context.g_prefs->set_temp_num(find_number_key(key).value(), *number);
            else
                context.g_prefs->set_temp_text(find_text_key(key).value(), std::get<std::string>(value));
        }
    }
    // The working copy of prefs (the program's unless given), all 55 settings.
    Record temp() const { return temp(*context.g_prefs); }
    // Static so that it can read any Cleaning_prefs, not just the program's.
    // PresetChosenOnOnePageIsShownWithItsValuesOnTheNext uses this to compare the working copy
    // with a separately built preset. Record equality compares both the kind and the value of each
    // entry.
    static Record temp(const Cleaning_prefs& prefs)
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
        // Full Cleaning is copied into the working copy first, so every test starts from the same
        // values whatever earlier tests stored. start then overrides only the keys it names.
        context.g_prefs->copy_prefs(context.g_prefs->get_preset("Full Cleaning"), context.g_prefs->temp_prefs);
        set_temp(start);
        // The name stays "Full Cleaning" even when start changes values. So values loaded by the
        // program do not count as an edit, and the preset choice starts at "Full Cleaning".
        context.g_temp_preset_name = "Full Cleaning";
        auto sheet = make_sheet(context);
        sheet->show();
        // The sheet is made the active window so that focus checks and simulated key presses have
        // a window to go to.
        QApplication::setActiveWindow(sheet.get());
        return sheet;
    }
    // Switches pages the way the tab bar does and checks that the switch happened. A page that
    // refuses to be left keeps the old index. Because this is an ASSERT inside a helper, it ends
    // only go_to and the calling test carries on.
    static void go_to(D_opt_prop_sheet& sheet, int index)
    {
        sheet.tabs()->setCurrentIndex(index);
        ASSERT_EQ(sheet.tabs()->currentIndex(), index);
    }
};

// A record that differs from "Full Cleaning" wherever it can; the repairs,
// all off there, are mixed so that two swapped ones show.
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
    {"rep-rejoin hyphenated words", 1}, {"rep-remove page furniture", 0}, {"rep-keep headings", 1},
    {"rep-join lone list markers", 0}, {"rep-normalise spaces", 1}, {"rep-keep email structure", 1},
    {"rep-dash word not list marker", 0}, {"rep-find lost paragraph ends", 1}, {"rep-keep unwrapped lines", 1},
    {"rep-keep log entries", 0},
    {"rep-full lines go on", 0},
};

// One expected row: a control id and the text shown() should give for it.
struct Shown {
    int id;
    const char* text;
};

// Loads a record that differs from Full Cleaning and checks every listed control on every page.
// The conversions are what this test pins down: list-format 1 ticks the indented button, misc-tab
// replace 2 shows "Replace tabs with commas", and a non-empty custom symbol ticks its box.
TEST_F(Option_pages, EachPageShowsItsSettingsOfTheWorkingCopyConverted)
{
    // Guards that loaded names every setting, so no setting is left at its Full Cleaning value
    // unnoticed.
    ASSERT_EQ(loaded.size(), number_settings.size() + text_settings.size());
    // One vector per page in Page_index order, because the outer loop uses the same index for
    // go_to and page(). The Misc fields are counted from 1 while their keys are counted from 0:
    // find_1_field shows "misc-find 0".
    const std::vector<std::vector<Shown>> pages = {
        {{Para::remove_line_breaks_box, "[x]"},
         {Para::punct_mark_ends_para_box, "[x]"},
         {Para::spaces_between_sents_choice, "1"},
         {Para::blank_lines_separate_paras_box, "[ ]"},
         {Para::indented_makes_new_para_box, "[x]"},
         {Para::indent_spaces_field, "5"},
         {Para::max_chars_field, "72"},
         {Para::unlimited_box, "[ ]"}},
        {{Spacing::adjust_para_indent_box, "[ ]"},
         {Spacing::spaces_to_indent_field, "3"},
         {Spacing::adjust_para_spacing_box, "[ ]"},
         {Spacing::lines_between_paras_field, "2"},
         {Spacing::remove_extra_spaces_box, "[ ]"},
         {Spacing::clean_up_sent_spacing_box, "[ ]"},
         {Spacing::spaces_between_sents_choice, "1"},
         {Spacing::tab_stops_field, "8"}},
        {{Lists::id_numbers_box, "[ ]"},
         {Lists::id_letters_box, "[x]"},
         {Lists::id_roman_box, "[ ]"},
         {Lists::id_dash_box, "[x]"},
         {Lists::id_star_box, "[ ]"},
         {Lists::id_o_box, "[x]"},
         {Lists::id_bullet_box, "[ ]"},
         {Lists::use_custom_box, "[x]"},
         {Lists::custom_symbol_field, "-->"},
         {Lists::as_paragraph_button, "[ ]"},
         {Lists::indented_button, "[x]"},
         {Lists::adjust_indent_box, "[x]"},
         {Lists::indent_spaces_field, "4"},
         {Lists::max_line_length_field, "70"}},
        {{Misc::remove_reply_marks_box, "[ ]"},
         {Misc::case_sensitive_box, "[x]"},
         {Misc::match_whole_word_box, "[x]"},
         {Misc::tab_replace_choice, "Replace tabs with commas"},
         {Misc::find_1_field, "teh"},
         {Misc::replace_1_field, "the"},
         {Misc::find_2_field, " a  b "},
         {Misc::replace_2_field, ""},
         {Misc::find_3_field, "x"},
         {Misc::replace_3_field, "y"},
         {Misc::find_4_field, ""},
         {Misc::replace_4_field, ""},
         {Misc::find_5_field, "(c)"},
         {Misc::replace_5_field, "\xC2\xA9"}},
        {{Corrections::cap_first_letter_box, "[ ]"},
         {Corrections::correct_two_initial_caps_box, "[x]"},
         {Corrections::correct_spelling_box, "[ ]"}},
        {{Repairs::rejoin_hyphenated_words_box, "[x]"},
         {Repairs::remove_page_furniture_box, "[ ]"},
         {Repairs::lost_paragraph_ends_box, "[x]"},
         {Repairs::full_lines_go_on_box, "[ ]"},
         {Repairs::keep_unwrapped_lines_box, "[x]"},
         {Repairs::keep_log_entries_box, "[ ]"},
         {Repairs::keep_headings_box, "[x]"},
         {Repairs::join_lone_list_markers_box, "[ ]"},
         {Repairs::normalise_spaces_box, "[x]"},
         {Repairs::keep_email_structure_box, "[x]"},
         {Repairs::dash_word_not_list_marker_box, "[ ]"}},
    };
    const auto sheet = open_sheet(loaded);
    for (int index = 0; index < int(pages.size()); ++index) {
        // Each page is brought to the front before it is read, so the test sees the page as the
        // user would after switching to it.
        go_to(*sheet, index);
        for (const Shown& row : pages[index])
            EXPECT_EQ(shown(page(*sheet, index), row.id), row.text) << "page " << index << ", control " << row.id;
    }
}

// Two border values map to controls rather than text. A line length of 0 ticks "Unlimited" and
// disables the field, which still shows 0. An empty custom symbol leaves its box unticked.
TEST_F(Option_pages, ZeroLineLengthShowsAsUnlimitedAndAnEmptyCustomSymbolAsUnticked)
{
    const auto sheet = open_sheet({{"para-max chars on para line", 0}, {"list-id custom", std::string()}});
    EXPECT_EQ(shown(page(*sheet, paragraph), Para::max_chars_field), "0");
    EXPECT_EQ(shown(page(*sheet, paragraph), Para::unlimited_box), "[x]");
    EXPECT_FALSE(control(page(*sheet, paragraph), Para::max_chars_field)->isEnabled());
    go_to(*sheet, lists);
    EXPECT_EQ(shown(page(*sheet, lists), Lists::use_custom_box), "[ ]");

    // Unticking "Unlimited" and typing a length stores it.
    go_to(*sheet, paragraph);
    // Unticking "Unlimited" enables the field again. type then replaces the "0" with "80".
    click(page(*sheet, paragraph), Para::unlimited_box);
    type(page(*sheet, paragraph), Para::max_chars_field, "80");
    // The value is checked only after leaving the page, because the test expects the page to store
    // what it shows when it is left.
    go_to(*sheet, spacing);
    EXPECT_EQ(context.g_prefs->get_temp_num(Number_key::para_max_chars_on_para_line), 80);
}

// Changes controls on all six pages, presses OK, and compares the whole working copy. A stray
// store of an untouched setting would show up as a mismatch.
TEST_F(Option_pages, UserChangesOnEveryPageAreStoredWithTheirConversions)
{
    const auto sheet = open_sheet(loaded);
    QWidget* para = page(*sheet, paragraph);
    click(para, Para::punct_mark_ends_para_box);
    // Choosing the item "2" stores the number 2.
    choose(para, Para::spaces_between_sents_choice, "2");
    click(para, Para::blank_lines_separate_paras_box);
    type(para, Para::indent_spaces_field, "12");
    click(para, Para::unlimited_box); // "Unlimited" stores 0 whatever the length field holds

    go_to(*sheet, spacing);
    QWidget* space = page(*sheet, spacing);
    click(space, Spacing::adjust_para_indent_box);
    type(space, Spacing::spaces_to_indent_field, "7");
    click(space, Spacing::adjust_para_spacing_box);
    // Zero lines between paragraphs is accepted and stored as 0, unlike a list line length of 0.
    type(space, Spacing::lines_between_paras_field, "0");
    click(space, Spacing::clean_up_sent_spacing_box);
    choose(space, Spacing::spaces_between_sents_choice, "2");
    type(space, Spacing::tab_stops_field, "3");

    go_to(*sheet, lists);
    QWidget* list = page(*sheet, lists);
    click(list, Lists::id_numbers_box);
    type(list, Lists::indent_spaces_field, "6");
    type(list, Lists::max_line_length_field, "60");
    click(list, Lists::use_custom_box); // unticked: the symbol is stored empty, the field keeps it
    // The paragraph format button stores list-format 0.
    click(list, Lists::as_paragraph_button);

    go_to(*sheet, replace);
    QWidget* misc = page(*sheet, replace);
    click(misc, Misc::remove_reply_marks_box);
    click(misc, Misc::match_whole_word_box);
    // "Replace tabs with spaces" stores 0, while "Replace tabs with commas" was loaded as 2.
    choose(misc, Misc::tab_replace_choice, "Replace tabs with spaces");
    // replace_2_field is stored under "misc-replace 1", because fields count from 1 and keys from
    // 0.
    type(misc, Misc::replace_2_field, "gone");
    // Leading and trailing spaces are stored as typed, giving "  x " under "misc-find 4".
    type(misc, Misc::find_5_field, "  x ");

    go_to(*sheet, corrections);
    click(page(*sheet, corrections), Corrections::cap_first_letter_box);
    click(page(*sheet, corrections), Corrections::correct_spelling_box);

    go_to(*sheet, repairs);
    click(page(*sheet, repairs), Repairs::remove_page_furniture_box);
    click(page(*sheet, repairs), Repairs::normalise_spaces_box);
    click(page(*sheet, repairs), Repairs::dash_word_not_list_marker_box);
    click(page(*sheet, repairs), Repairs::lost_paragraph_ends_box);
    // OK on the sheet stores the page in front (repairs) and accepts the dialog. ok_id names the
    // sheet's button, not a page's.
    click(sheet.get(), ok_id);
    EXPECT_EQ(sheet->result(), QDialog::Accepted);

    // Starting from loaded means every key not overridden below must come back unchanged.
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
             {"misc-find 4", std::string("  x ")}, {"corr-cap first letter", 1}, {"corr-correct spelling", 1},
             {"rep-remove page furniture", 1}, {"rep-normalise spaces", 0}, {"rep-dash word not list marker", 1},
             {"rep-find lost paragraph ends", 0}})
        expected[key] = value;
    // The working copy must equal loaded with exactly these changes.
    EXPECT_EQ(temp(), expected);
    // None of these changes may produce a message.
    EXPECT_TRUE(reports.empty());
}

// The ids among candidates that are disabled.
std::set<int> disabled(QWidget* within, const std::set<int>& candidates)
{
    // Returns the subset of candidates that are disabled. Comparing whole sets shows both controls
    // wrongly disabled and controls wrongly left enabled.
    std::set<int> ids;
    for (int id : candidates) {
        if (!control(within, id)->isEnabled())
            ids.insert(id);
    }
    return ids;
}

// One enabling scenario: the page, the buttons clicked in order on a fresh Full Cleaning sheet,
// and the exact set of candidates expected to be disabled afterwards.
struct Enabling_case {
    int page;
    std::vector<int> clicks;
    std::set<int> disabled;
};

// The enabling rules follow from the cases. In Full Cleaning the line-length and indent fields
// start disabled. Unticking "Remove line breaks" disables every joining control. In paragraph list
// format the format controls and the custom symbol field are disabled. After Clear All even the
// two format buttons are disabled, until a type of list marker is ticked again.
TEST_F(Option_pages, ControlsAreEnabledByTheChecksAndChoicesTheyDependOn)
{
    // The controls that only mean something while lines are joined.
    const std::set<int> joining = {Para::punct_mark_ends_para_box,
                                   Para::when_joining_label,
                                   Para::spaces_between_sents_choice,
                                   Para::sentence_spaces_label,
                                   Para::joining_arrow_label,
                                   Para::blank_lines_separate_paras_box,
                                   Para::max_chars_label,
                                   Para::max_chars_field,
                                   Para::unlimited_box,
                                   Para::indented_makes_new_para_box,
                                   Para::indent_spaces_field,
                                   Para::indent_spaces_label,
                                   Para::indent_note_label};
    // Adds the box that governs the joining controls. It is never expected to be disabled itself.
    std::set<int> paragraph_controls = joining;
    paragraph_controls.insert(Para::remove_line_breaks_box);
    // The controls of the indented list format; those with the custom symbol's field; all ten.
    const std::set<int> list_format = {Lists::adjust_indent_box,         Lists::indent_spaces_field,
                                       Lists::indent_spaces_label,       Lists::indent_note_label,
                                       Lists::max_line_length_label,     Lists::max_line_length_field,
                                       Lists::includes_indentation_label};
    // The sets are nested: list_format is inside format_and_symbol, which is inside list_controls.
    // Each case can then name the exact subset it expects.
    std::set<int> format_and_symbol = list_format;
    format_and_symbol.insert(Lists::custom_symbol_field);
    std::set<int> list_controls = format_and_symbol;
    list_controls.insert({Lists::as_paragraph_button, Lists::indented_button});
    // Only these three pages have enabling rules under test. at() below requires each case's page
    // to be one of them.
    const std::map<int, std::set<int>> candidates = {
        {paragraph, paragraph_controls},
        {spacing,
         {Spacing::adjust_para_indent_box, Spacing::indent_arrow_label, Spacing::spaces_between_sents_label,
          Spacing::sentence_note_label, Spacing::spaces_to_indent_field, Spacing::adjust_para_spacing_box,
          Spacing::lines_between_paras_field, Spacing::remove_extra_spaces_box, Spacing::clean_up_sent_spacing_box,
          Spacing::spaces_between_sents_choice, Spacing::tab_stops_field}},
        {lists, list_controls},
    };
    // Each case starts from "Full Cleaning" and clicks the buttons in order.
    const Enabling_case cases[] = {
        {paragraph, {}, {Para::max_chars_field, Para::indent_spaces_field}},
        {paragraph,
         {Para::indented_makes_new_para_box, Para::unlimited_box, Para::punct_mark_ends_para_box},
         {Para::when_joining_label, Para::sentence_spaces_label, Para::spaces_between_sents_choice}},
        {paragraph, {Para::remove_line_breaks_box}, joining},
        {spacing, {}, {}},
        {spacing, {Spacing::adjust_para_indent_box}, {Spacing::indent_arrow_label, Spacing::spaces_to_indent_field}},
        {spacing, {Spacing::adjust_para_spacing_box}, {Spacing::lines_between_paras_field}},
        {spacing,
         {Spacing::clean_up_sent_spacing_box},
         {Spacing::spaces_between_sents_label, Spacing::sentence_note_label, Spacing::spaces_between_sents_choice}},
        {lists, {}, format_and_symbol},
        {lists, {Lists::indented_button}, {Lists::custom_symbol_field, Lists::indent_spaces_field}},
        {lists, {Lists::indented_button, Lists::adjust_indent_box}, {Lists::custom_symbol_field}},
        {lists, {Lists::indented_button, Lists::clear_all_button}, list_controls},
        {lists, {Lists::indented_button, Lists::adjust_indent_box, Lists::clear_all_button, Lists::use_custom_box}, {}},
        {lists, {Lists::clear_all_button, Lists::use_custom_box}, list_format},
        {lists, {Lists::clear_all_button, Lists::select_all_button}, format_and_symbol},
    };
    // A fresh sheet for each case keeps the clicks of one case from carrying into the next. For
    // example, Clear All then Select All gives format_and_symbol again, so Select All does not
    // tick the custom symbol box.
    for (const Enabling_case& c : cases) {
        const auto sheet = open_sheet();
        go_to(*sheet, c.page);
        QWidget* on = page(*sheet, c.page);
        std::string clicked;
        for (int id : c.clicks) {
            click(on, id);
            // The clicked ids are collected only for the failure message.
            clicked += std::to_string(id) + " ";
        }
        EXPECT_EQ(disabled(on, candidates.at(c.page)), c.disabled) << "page " << c.page << ", clicked " << clicked;
    }
}

// The two format buttons behave as one radio group: exactly one is ticked, and clicking the ticked
// one does not untick it.
TEST_F(Option_pages, ListFormatRadioButtonsFollowTheChosenFormat)
{
    const auto sheet = open_sheet();
    go_to(*sheet, lists);
    QWidget* list = page(*sheet, lists);
    // Joins both buttons into one string, so each check covers the pair: "[x][ ]" means paragraph
    // format.
    auto formats = [list] { return shown(list, Lists::as_paragraph_button) + shown(list, Lists::indented_button); };
    EXPECT_EQ(formats(), "[x][ ]");
    click(list, Lists::indented_button);
    EXPECT_EQ(formats(), "[ ][x]");
    click(list, Lists::indented_button); // a second click leaves it ticked
    EXPECT_EQ(formats(), "[ ][x]");
    click(list, Lists::as_paragraph_button);
    EXPECT_EQ(formats(), "[x][ ]");
}

using Actions = std::function<void(QWidget*)>;

// One refused input: the page, the user's actions, the exact message expected, and the control
// that should then have focus.
struct Refusal_case {
    int page;
    Actions actions;
    const char* message;
    int focus;
};

// A refused value must block every way out of the page: switching tabs, OK, and the page's Preset
// Commands button. Each attempt reports the message again and stores nothing.
TEST_F(Option_pages, RefusedValueKeepsThePageInFrontWithItsMessageAndTheFocusOnTheField)
{
    const Refusal_case cases[] = {
        {paragraph,
         [](QWidget* p) {
             // The indent field is enabled only once this box is ticked. Only an enabled field
             // that is left empty is refused.
             click(p, Para::indented_makes_new_para_box);
             type(p, Para::indent_spaces_field, "");
         },
         "Please enter the number of spaces needed to assume a line is the beginning of a new paragraph.",
         Para::indent_spaces_field},
        {paragraph,
         [](QWidget* p) {
             // Unticking "Unlimited" enables the length field, so emptying it is refused.
             click(p, Para::unlimited_box);
             type(p, Para::max_chars_field, "");
         },
         "Please enter the maximum number of characters on a paragraph line.", Para::max_chars_field},
        {spacing,
         [](QWidget* p) {
             // Unticking all three boxes disables their fields. This leaves the tab stops field,
             // which no box governs, as the only one to check.
             click(p, Spacing::adjust_para_indent_box);
             click(p, Spacing::adjust_para_spacing_box);
             click(p, Spacing::clean_up_sent_spacing_box);
             type(p, Spacing::tab_stops_field, "");
         },
         "Please enter a value for the tab stops.", Spacing::tab_stops_field},
        {spacing, [](QWidget* p) { type(p, Spacing::spaces_to_indent_field, ""); },
         "Please enter the paragraph indentation.", Spacing::spaces_to_indent_field},
        {spacing, [](QWidget* p) { type(p, Spacing::lines_between_paras_field, ""); },
         "Please enter the number of lines to place in between paragraphs.", Spacing::lines_between_paras_field},
        {lists,
         [](QWidget* p) {
             // The indented format enables the list length field.
             click(p, Lists::indented_button);
             type(p, Lists::max_line_length_field, "");
         },
         "Please enter the maximum length of a list item line.", Lists::max_line_length_field},
        {lists,
         [](QWidget* p) {
             click(p, Lists::indented_button);
             click(p, Lists::adjust_indent_box);
             type(p, Lists::indent_spaces_field, "");
         },
         "Please enter the list indentation.", Lists::indent_spaces_field},
        {lists,
         [](QWidget* p) {
             // Zero is refused for the list line length, while 0 for the paragraph line length
             // means unlimited.
             click(p, Lists::indented_button);
             type(p, Lists::max_line_length_field, "0");
         },
         "The maximum length of a list item line must be greater than zero.", Lists::max_line_length_field},
        {lists,
         [](QWidget* p) {
             // An indentation equal to the length, 65 and 65, is refused with focus on the indent
             // field; 64 and 65 is accepted in the next test.
             click(p, Lists::indented_button);
             click(p, Lists::adjust_indent_box);
             type(p, Lists::indent_spaces_field, "65");
             type(p, Lists::max_line_length_field, "65");
         },
         "The list indentation must be less then the maximum length of a list item line.", Lists::indent_spaces_field},
        {replace, [](QWidget* p) { type(p, Misc::replace_3_field, "x"); },
         "The third \"find\" entry is blank, but the third \"replace\" entry has something in it.  Please enter "
         "some text to find, or delete the text to replace.",
         Misc::find_3_field},
        {replace, [](QWidget* p) { type(p, Misc::replace_5_field, "x"); },
         "The fifth \"find\" entry is blank, but the fifth \"replace\" entry has something in it.  Please enter "
         "some text to find, or delete the text to replace.",
         Misc::find_5_field},
    };
    // Each case opens a fresh sheet, so a refusal left over from one case cannot affect another.
    for (const Refusal_case& c : cases) {
        SCOPED_TRACE(c.message);
        const auto sheet = open_sheet();
        go_to(*sheet, c.page);
        c.actions(page(*sheet, c.page));
        // Taken after the actions but before leaving the page, so an equal record at the end means
        // the refused page stored none of its values.
        const Record before = temp();

        // Tries to move to another page, page 1 from the paragraph page and page 0 from any other.
        // The refused page must stay in front.
        sheet->tabs()->setCurrentIndex(c.page == 0 ? 1 : 0);
        EXPECT_EQ(sheet->tabs()->currentIndex(), c.page);
        // Exactly one message per refused attempt. The counts 2 and 3 below rely on reports
        // starting empty.
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports.back(), c.message);
        EXPECT_EQ(sheet->focusWidget(), control(page(*sheet, c.page), c.focus));

        // OK is refused too: the sheet stays open and the message is reported a second time.
        click(sheet.get(), ok_id);
        EXPECT_TRUE(sheet->isVisible());
        EXPECT_EQ(reports.size(), 2u);
        // Preset Commands on the page checks the same values first, giving a third message.
        click(page(*sheet, c.page), D_opt_page::preset_commands_button);
        EXPECT_EQ(reports.size(), 3u);
        EXPECT_EQ(temp(), before);
        // Cleared so that the next case counts its messages from zero.
        reports.clear();
    }
}

// One accepted border case: a description, the page, the actions, the key to check, and the value
// expected to be stored.
struct Accepted_case {
    const char* what;
    int page;
    Actions actions;
    const char* key;
    Value stored;
};

// Values that would be refused while their field is enabled are accepted once a box or button
// disables that field. Values just inside a limit are accepted as well.
TEST_F(Option_pages, EmptyFieldsThatAreDisabledAndOtherBorderValuesAreAccepted)
{
    const Accepted_case cases[] = {
        {"indent emptied, then joining switched off", paragraph,
         [](QWidget* p) {
             click(p, Para::indented_makes_new_para_box);
             type(p, Para::indent_spaces_field, "");
             // Switching joining off disables the emptied field, which is then stored as 0 with no
             // message.
             click(p, Para::remove_line_breaks_box);
         },
         "para-num indent spaces for new para", 0},
        {"indentation emptied, then unticked", spacing,
         [](QWidget* p) {
             type(p, Spacing::spaces_to_indent_field, "");
             click(p, Spacing::adjust_para_indent_box);
         },
         "spac-num spaces to indent", 0},
        {"indentation one less than the length", lists,
         [](QWidget* p) {
             click(p, Lists::indented_button);
             click(p, Lists::adjust_indent_box);
             type(p, Lists::indent_spaces_field, "64");
             // 64 below a length of 65 passes the rule that the indentation must be less than the
             // length.
             type(p, Lists::max_line_length_field, "65");
         },
         "list-num indent spaces", 64},
        {"length emptied, then formatted like a paragraph", lists,
         [](QWidget* p) {
             click(p, Lists::indented_button);
             type(p, Lists::max_line_length_field, "");
             // The paragraph format disables the emptied length field, which is stored as 0.
             click(p, Lists::as_paragraph_button);
         },
         "list-max line length", 0},
        {"a find text of blanks with a replace text", replace,
         [](QWidget* p) {
             type(p, Misc::find_3_field, " ");
             // A single blank is a find text, so the replace rule is met and the blank is stored
             // as typed.
             type(p, Misc::replace_3_field, "x");
         },
         "misc-find 2", std::string(" ")},
        {"a find text with an empty replace text", replace, [](QWidget* p) { type(p, Misc::find_1_field, "abc"); },
         "misc-find 0", std::string("abc")},
    };
    for (const Accepted_case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sheet = open_sheet();
        go_to(*sheet, c.page);
        c.actions(page(*sheet, c.page));
        // Leaving the page makes it store its values. Any refusal would show up as a report.
        go_to(*sheet, c.page == 0 ? 1 : 0);
        EXPECT_TRUE(reports.empty());
        // at() fails if the key is not in the record.
        EXPECT_EQ(temp().at(c.key), c.stored);
    }
}

// One user action that must rename the working copy: a description, the page, and the action.
struct Change_case {
    const char* what;
    int page;
    Actions change;
};

// Loading values when the sheet opens keeps the name "Full Cleaning", but any action by the user
// switches both the page's choice and the program's name to "(no preset)".
TEST_F(Option_pages, EveryUserChangeButNoValueTheProgramShowsRenamesTheWorkingCopyToNoPreset)
{
    const Change_case cases[] = {
        {"check box", paragraph, [](QWidget* p) { click(p, Para::blank_lines_separate_paras_box); }},
        {"number typed", paragraph,
         [](QWidget* p) {
             click(p, Para::indented_makes_new_para_box);
             type(p, Para::indent_spaces_field, "3");
         }},
        {"choice", spacing, [](QWidget* p) { choose(p, Spacing::spaces_between_sents_choice, "1"); }},
        {"tab stops typed", spacing, [](QWidget* p) { type(p, Spacing::tab_stops_field, "8"); }},
        {"radio button", lists, [](QWidget* p) { click(p, Lists::indented_button); }},
        {"Select All", lists, [](QWidget* p) { click(p, Lists::select_all_button); }},
        {"Clear All", lists, [](QWidget* p) { click(p, Lists::clear_all_button); }},
        {"find text typed", replace, [](QWidget* p) { type(p, Misc::find_1_field, "a"); }},
        {"tab replacement", replace, [](QWidget* p) { choose(p, Misc::tab_replace_choice, "No replacement"); }},
        {"correction", corrections, [](QWidget* p) { click(p, Corrections::correct_spelling_box); }},
        {"repair", repairs, [](QWidget* p) { click(p, Repairs::keep_headings_box); }},
        {"ticked and unticked again", corrections,
         [](QWidget* p) {
             click(p, Corrections::cap_first_letter_box);
             // Ticking and unticking leaves the value as it was, yet the name still changes. The
             // rename follows the user's action, not a comparison with the preset.
             click(p, Corrections::cap_first_letter_box);
         }},
    };
    for (const Change_case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto sheet = open_sheet();
        go_to(*sheet, c.page);
        QWidget* on = page(*sheet, c.page);
        // Both the page's choice and the program's name start as set by open_sheet.
        EXPECT_EQ(shown(on, D_opt_page::preset_choice), "Full Cleaning");
        EXPECT_EQ(context.g_temp_preset_name, "Full Cleaning");
        c.change(on);
        EXPECT_EQ(shown(on, D_opt_page::preset_choice), "(no preset)");
        EXPECT_EQ(context.g_temp_preset_name, "(no preset)");
    }
}

// Choosing a preset on the repairs page updates its boxes at once, without leaving the page.
TEST_F(Option_pages, RepairsPageShowsTheRepairsOfTheChosenPreset)
{
    // Eight of the page's eleven repair boxes, in the order of the expected strings below.
    const int boxes[] = {
        Repairs::rejoin_hyphenated_words_box, Repairs::remove_page_furniture_box, Repairs::lost_paragraph_ends_box,
        Repairs::keep_headings_box,           Repairs::join_lone_list_markers_box, Repairs::normalise_spaces_box,
        Repairs::keep_email_structure_box,    Repairs::dash_word_not_list_marker_box};
    const struct {
        const char* preset;
        const char* ticked; // the boxes from top to bottom
    } cases[] = {
        {"Acrobat PDF", "[ ][ ][ ][ ][ ][ ][ ][ ]"},
        {"PDF Text", "[x][x][x][x][x][x][x][x]"},
        {"Web Text", "[ ][ ][ ][x][x][x][x][x]"},
    };
    const auto sheet = open_sheet();
    go_to(*sheet, repairs);
    QWidget* on = page(*sheet, repairs);
    // The presets are chosen one after another on the same sheet. Each must set all eight boxes:
    // Web Text after PDF Text shows its first three unticked.
    for (const auto& c : cases) {
        choose(on, D_opt_page::preset_choice, c.preset);
        std::string ticked;
        for (int id : boxes)
            ticked += shown(on, id);
        EXPECT_EQ(ticked, c.ticked) << c.preset;
    }
}

TEST_F(Option_pages, PresetChosenOnOnePageIsShownWithItsValuesOnTheNext)
{
    const auto sheet = open_sheet();
    go_to(*sheet, spacing);
    // "(no preset)" heads the list and the presets follow in alphabetical order.
    EXPECT_EQ(items(page(*sheet, spacing), D_opt_page::preset_choice),
              "(no preset)|Acrobat PDF|Full Cleaning|Light Cleaning|PDF Text|Remove Formatting Only|Web Text");
    // The choice sets the program's name and the page's own controls at once.
    choose(page(*sheet, spacing), D_opt_page::preset_choice, "Light Cleaning");
    EXPECT_EQ(context.g_temp_preset_name, "Light Cleaning");
    EXPECT_EQ(shown(page(*sheet, spacing), Spacing::adjust_para_spacing_box), "[ ]");

    // The next page shows the same name and that preset's values.
    go_to(*sheet, lists);
    EXPECT_EQ(shown(page(*sheet, lists), D_opt_page::preset_choice), "Light Cleaning");
    EXPECT_EQ(shown(page(*sheet, lists), Lists::id_numbers_box), "[ ]");
    // A separately built Cleaning_prefs gives the values of Light Cleaning apart from the
    // program's working copy.
    Cleaning_prefs builtin;
    builtin.copy_prefs(builtin.get_preset("Light Cleaning"), builtin.temp_prefs);
    const Record light = temp(builtin);
    // The whole working copy must equal the preset, not just the controls on the pages shown.
    EXPECT_EQ(temp(), light);

    // Leaving the lists page stores what it shows. The copy must still equal the preset, so the
    // page's round trip changes nothing.
    go_to(*sheet, corrections);
    EXPECT_EQ(temp(), light);
}

// Regression: "(no preset)" could be picked, which only renamed the values;
// it is shown after an edit but never offered, neither in the list nor by
// the keys that move through it.
TEST_F(Option_pages, NoPresetIsShownAfterAnEditButNeverOffered)
{
    const auto sheet = open_sheet();
    go_to(*sheet, spacing);
    QWidget* shown_page = page(*sheet, spacing);
    auto* combo = control<QComboBox>(shown_page, D_opt_page::preset_choice);
    // "(no preset)" is in the list but disabled, so offered() is false.
    EXPECT_FALSE(offered(shown_page, D_opt_page::preset_choice, "(no preset)"));
    choose(shown_page, D_opt_page::preset_choice, "Light Cleaning");
    // From Light Cleaning, Home, Up and PageUp each stop at Acrobat PDF, the first enabled item,
    // and skip "(no preset)" above it.
    for (Qt::Key key : {Qt::Key_Home, Qt::Key_Up, Qt::Key_PageUp}) {
        QTest::keyClick(combo, key);
        EXPECT_EQ(combo->currentText(), "Acrobat PDF") << key;
    }
    // A preset reached by key counts as chosen, just like one picked from the list.
    EXPECT_EQ(context.g_temp_preset_name, "Acrobat PDF");

    click(shown_page, Spacing::remove_extra_spaces_box);
    // An edit shows "(no preset)" as the current item while it stays disabled.
    EXPECT_EQ(shown(shown_page, D_opt_page::preset_choice), "(no preset)");
    EXPECT_FALSE(offered(shown_page, D_opt_page::preset_choice, "(no preset)"));
    // Down from "(no preset)" moves to the next enabled item, Acrobat PDF.
    QTest::keyClick(combo, Qt::Key_Down);
    EXPECT_EQ(combo->currentText(), "Acrobat PDF");
}

// Regression: the pictures stayed white sheets on a dark palette. Their
// sheets take the colour of a text area: dark in a dark theme, light in a
// light one.
TEST_F(Option_pages, PicturesTakeTheColoursOfTheTheme)
{
    const QPalette light = QApplication::palette();
    // A dark palette made from the light one by changing four colour roles.
    QPalette dark = light;
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    dark.setColor(QPalette::Window, QColor(50, 50, 50));
    dark.setColor(QPalette::WindowText, QColor(230, 230, 230));
    for (const QPalette& palette : {dark, light}) {
        QApplication::setPalette(palette);
        // The sheet is built after the palette is set, so its pictures are drawn with that
        // palette.
        const auto sheet = open_sheet();
        for (const auto& [index, picture] : {std::pair{paragraph, 131},
                                             {paragraph, 132},
                                             {spacing, 133},
                                             {spacing, 134},
                                             {lists, 136},
                                             {lists, 137}}) {
            go_to(*sheet, index);
            // The label's pixmap is turned into an image so that single pixels can be read.
            const QImage image = control<QLabel>(page(*sheet, index), picture)->pixmap().toImage();
            // Inside the sheet's frame, left of every line.
            EXPECT_EQ(image.pixelColor(2, 2), palette.color(QPalette::Base)) << picture;
        }
    }
    // Restores the palette the application started with, so later tests are not drawn in the dark
    // one.
    QApplication::setPalette(light);
}

} // namespace
