// SPDX-License-Identifier: GPL-3.0-or-later
// Find and replace, e-mail reply marks and tab replacement.
#include "engine_fixture.h"

#include <string>

namespace {

// Runs the whole cleaning pass through the Engine_test fixture and adds nothing to it, so each
// test starts from the fixture's default settings.
class Replace_test : public Engine_test {};

// One call of the static replace_in_line: the line, the text to find, what goes in its place, the
// three switches in the order the call takes them, and the line expected back.
struct Replace_case {
    std::string text;
    std::string find;
    std::string replacement;
    bool case_sensitive;
    bool whole_word;
    bool keep_capital;
    std::string expected;
};

// The trace names the line, find text and replacement of each case, so a failing case in a list
// can be told from the others. PrintToString quotes the line and shows its tabs and bytes escaped.
void expect_replaced(std::initializer_list<Replace_case> cases)
{
    for (const Replace_case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text) + " " + c.find + " -> " + c.replacement);
        EXPECT_EQ(Cleaning_engine::replace_in_line(c.text, c.find, c.replacement, c.case_sensitive, c.whole_word,
                                                   c.keep_capital),
                  c.expected);
    }
}

TEST(Replace_in_line, ReplacesEveryOccurrenceFromLeftToRight)
{
    // Replacing goes left to right without overlaps and resumes after the inserted text. So "aaa"
    // with "a" to "aa" ends at six letters instead of looping, and "aaa" with "aa" to "b" takes
    // the first two letters and leaves "ba". An empty replacement leaves both neighbouring blanks.
    expect_replaced({
        {"the teh cat teh", "teh", "the", false, false, false, "the the cat the"},
        {"a teh b", "teh", "", false, false, false, "a  b"},
        {"cat cat", "cat", "cats", false, false, false, "cats cats"},
        {"aaa", "a", "aa", false, false, false, "aaaaaa"},
        {"aaa", "aa", "b", false, false, false, "ba"},
        {"no match", "xyz", "abc", false, false, false, "no match"},
        {"caf\xc3\xa9 au lait", "caf\xc3\xa9", "coffee", false, false, false, "coffee au lait"},
        {"tail teh", "teh", "the", false, false, false, "tail the"},
    });
}

TEST(Replace_in_line, IgnoresAsciiCaseUnlessCaseSensitive)
{
    // Only ASCII letters are folded, so the upper-case non-ASCII spelling is not matched by the
    // lower-case find text. With keep_capital off, the replacement goes in as written ("The"),
    // whatever the case of the found text.
    expect_replaced({
        {"Teh TEH teh", "Teh", "the", false, false, false, "the the the"},
        {"teh x", "teh", "The", false, false, false, "The x"},
        {"Teh teh", "teh", "the", true, false, false, "Teh the"},
        {"CAF\xc3\x89 caf\xc3\xa9", "caf\xc3\xa9", "tea", false, false, false, "CAF\xc3\x89 tea"},
    });
}

TEST(Replace_in_line, WholeWordNeedsBoundariesOnBothSides)
{
    // At the start, a word is bounded by the line start or a blank or tab. At the end, it is
    // bounded by the line end, a blank, a tab or one of . ? ! even with no blank after it. A
    // comma, colon, parenthesis or quote bounds nothing, and neither does a period before the
    // word. In "teh.teh" only the first match goes.
    expect_replaced({
        {"teh", "teh", "the", false, true, false, "the"},
        {"teh. teh? teh! x teh", "teh", "the", false, true, false, "the. the? the! x the"},
        {"\tteh\tx", "teh", "the", false, true, false, "\tthe\tx"},
        {"teh, (teh tehran tehteh \"teh\" teh:", "teh", "the", false, true, false,
         "teh, (teh tehran tehteh \"teh\" teh:"},
        {".teh xteh", "teh", "the", false, true, false, ".teh xteh"},
        {"teh.teh", "teh", "the", false, true, false, "the.teh"},
        {"xteh", "teh", "the", false, true, false, "xteh"},
    });
}

TEST(Replace_in_line, KeepsTheCapitalOfTheReplacedText)
{
    // When the found text starts with a capital, the first character of the replacement is raised.
    // "TEH" gives "The", not "THE". A replacement starting with an apostrophe is left as it is.
    // Without the switch, "Teh" becomes plain "the".
    expect_replaced({
        {"Teh cat", "teh", "the", false, true, true, "The cat"},
        {"TEH", "teh", "the", false, true, true, "The"},
        {"teh", "teh", "the", false, true, true, "the"},
        {"Teh", "teh", "'the", false, true, true, "'the"},
        {"Didnt", "didnt", "didn't", false, true, true, "Didn't"},
        {"Teh", "teh", "the", false, true, false, "the"},
    });
}

// Only A to Z are lowered. '@' and '[' sit just outside that range and stay, and every non-ASCII
// byte is kept as it is.
TEST(Lower_ascii, LowersOnlyAsciiCapitals)
{
    EXPECT_EQ(Cleaning_engine::lower_ascii("ABC d\xc3\xa9" "F \xc3\x80\xc3\x89 1@[Z"), "abc d\xc3\xa9" "f \xc3\x80\xc3\x89 1@[z");
}

TEST(Replace_in_lines, NeverFindsAcrossALineEnd)
{
    // Each line is searched on its own. "te" ending one line and "h" starting the next never form
    // a match, so only the third line changes.
    Line_list lines = {"foo te", "h bar", "te h"};
    Cleaning_engine::replace_in_lines(lines, "te h", "the", false, false, false);
    EXPECT_EQ(lines, (Line_list{"foo te", "h bar", "the"}));
}

TEST_F(Replace_test, RemovesReplyMarks)
{
    set("misc-remove reply marks", 1);
    // Leading blanks and a run of '>' marks go, each mark taking at most one blank after it. ">
    // quoted" keeps one blank, and a tab after a mark stays. Marks after text ("a > b") are kept,
    // and so is a line of blanks alone.
    expect_cleaned({
        {"> > quoted", "quoted"},   {">>quoted", "quoted"},     {">  quoted", " quoted"}, {">\tquoted", "\tquoted"},
        {"> >", ""},                {">", ""},                  {"a > b", "a > b"},       {"  > indented", "indented"},
        {"\t> x", "x"},             {"> a > b", "a > b"},       {">> > \tx", "\tx"},      {"   ", "   "},
        {"> > >  x", " x"},         {"", ""},
    });
}

TEST_F(Replace_test, LeavesReplyMarksWhenSwitchedOff)
{
    // With the fixture's defaults, reply-mark removal is off.
    EXPECT_EQ(clean("> quoted"), "> quoted");
}

TEST_F(Replace_test, AppliesTheFivePairsInOrder)
{
    set_text("misc-find 0", "ab");
    set_text("misc-replace 0", "x");
    set_text("misc-find 1", "b");
    set_text("misc-replace 1", "y");
    set_text("misc-find 4", "x");
    set_text("misc-replace 4", "z");
    // Pairs 0 to 4 run in turn, each on the result of the one before. "ab b" becomes "x b" with
    // pair 0, then "x y" with pair 1. Pairs 2 and 3 are empty, and pair 4 turns it into "z y".
    EXPECT_EQ(clean("ab b"), "z y");
}

TEST_F(Replace_test, PairWithEmptyFindTextDoesNothing)
{
    // A replacement with no find text beside it is skipped, not matched against every position.
    set_text("misc-replace 2", "X");
    EXPECT_EQ(clean("any text"), "any text");
}

TEST_F(Replace_test, EmptyReplacementDeletesTheFoundText)
{
    // The replacement is left unset, so each found "very " is deleted. Both are deleted here.
    set_text("misc-find 0", "very ");
    EXPECT_EQ(clean("a very very big cat"), "a big cat");
}

TEST_F(Replace_test, PairsFollowTheCaseAndWholeWordSwitches)
{
    set_text("misc-find 0", "Teh");
    set_text("misc-replace 0", "the");
    // By default pairs ignore case, match inside words ("tehran" becomes "theran") and do not keep
    // the capital, so "Teh" becomes "the".
    EXPECT_EQ(clean("Teh teh TEH tehran"), "the the the theran");
    set("misc-case sensitive", 1);
    EXPECT_EQ(clean("Teh teh TEH tehran"), "the teh TEH tehran");
    set("misc-case sensitive", 0);
    set("misc-match whole word", 1);
    EXPECT_EQ(clean("Teh teh TEH tehran"), "the the the tehran");
}

TEST_F(Replace_test, ReplacesTabsWithBlanksUpToTheNextTabStop)
{
    set("misc-tab replace", 0);
    set("spac-tab stops", 8);
    // With stops every 8 columns, "a" fills column 0 and the tab pads to column 8 with seven
    // blanks. Two tabs from column 0 give 16 blanks.
    EXPECT_EQ(clean("a\tb"), "a       b");
    EXPECT_EQ(clean("\t\tx"), std::string(16, ' ') + "x");
    set("spac-tab stops", 4);
    // With stops of 4: "ab" fills columns 0 and 1, the tab adds two blanks to reach column 4, then
    // "c" and a tab add three blanks to reach column 8.
    EXPECT_EQ(clean("ab\tc\td"), "ab  c   d");
    // A column counts characters: UTF-8 continuation bytes take no column.
    EXPECT_EQ(clean("\xc3\xa9\tb"), "\xc3\xa9   b");
    // A byte from 0x80 to 0xBF takes no column even with no byte before it, so the tab fills all
    // four. A 0xFF byte takes one column, leaving three.
    EXPECT_EQ(clean("\x80\tb"), "\x80    b");
    EXPECT_EQ(clean("\xff\tb"), "\xff   b");
}

TEST_F(Replace_test, ReplacesRunsOfBlanksWithTabs)
{
    set("misc-tab replace", 1);
    set("spac-tab stops", 4);
    // Each group of four blanks becomes one tab, and leftover blanks stay. Nine blanks give two
    // tabs and a blank. A run of three stays as it is.
    EXPECT_EQ(clean("         x"), "\t\t x");
    EXPECT_EQ(clean("a    b"), "a\tb");
    EXPECT_EQ(clean("a   b"), "a   b");
}

TEST_F(Replace_test, SwapsTabsAndCommas)
{
    set("misc-tab replace", 2);
    // Code 2 turns tabs into commas. Code 3 does the reverse and turns commas into tabs.
    EXPECT_EQ(clean("a\tb\tc,d"), "a,b,c,d");
    set("misc-tab replace", 3);
    EXPECT_EQ(clean("a,b\tc"), "a\tb\tc");
}

TEST_F(Replace_test, OtherTabReplaceCodesChangeNothing)
{
    // For the codes tried here, tabs, commas and runs of blanks all pass through untouched.
    for (int code : {4, 5, -1}) {
        SCOPED_TRACE(code);
        set("misc-tab replace", code);
        EXPECT_EQ(clean("a\tb,c    d"), "a\tb,c    d");
    }
}

} // namespace
