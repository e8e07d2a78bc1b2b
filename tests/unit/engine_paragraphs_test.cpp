// SPDX-License-Identifier: GPL-3.0-or-later
// Paragraph rebuilding and the tests it shares: sentence ends, abbreviations,
// indentation width.
#include "engine_fixture.h"

#include <string>

namespace {

// Line joining is on for every test here, while blank-lines-separate-paragraphs stays off from the
// fixture unless a test sets it.
class Paragraphs_test : public Engine_test {
protected:
    Paragraphs_test() { set("para-remove line breaks", 1); }
};

// This is a static call, so it depends on no settings. A tab moves to the next multiple of
// tab_stops: in "    \tx" the tab starts at column 4 and ends at 8. Measuring stops at the first
// other character, form feed included, so " \fx" gives 1.
TEST(Indent_width, MeasuresLeadingBlanksAndTabsInColumns)
{
    struct Case {
        const char* text;
        int tab_stops;
        int expected;
    };
    const Case cases[] = {
        {"", 4, 0},          {"x", 4, 0},          {"   x", 4, 3},         {"\tx", 4, 4},
        {" \tx", 4, 4},      {"    \tx", 4, 8},     {"\t \t", 4, 8},       {"\t\t", 3, 6},
        {"  \t", 8, 8},      {"x  ", 4, 0},        {" \fx", 4, 1},        {"\t", 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)) + " T=" + std::to_string(c.tab_stops));
        EXPECT_EQ(Cleaning_engine::indent_width(c.text, c.tab_stops), c.expected);
    }
}

// A word with a full stop both inside it and at its end counts without the list. Other words are
// looked up as if lowercased: the entry "mr." matches "Mr." and "MR.", but the entry "Dr." matches
// neither "Dr." nor "dr.". A closing bracket after the stop ("etc.)") makes it no abbreviation.
TEST_F(Paragraphs_test, TellsAbbreviationsByInnerFullStopOrTheList)
{
    add_abbreviation("mr.");
    add_abbreviation("Dr.");
    struct Case {
        const char* word;
        bool expected;
    };
    const Case cases[] = {
        {"e.g.", true},  {"U.S.", true},  {"...", true},  {"a.b.", true},   {"mr.", true},   {"Mr.", true},
        {"MR.", true},   {"Dr.", false},  {"dr.", false}, {"end.", false},  {"Mr", false},   {"e.g", false},
        {"etc.)", false}, {".", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(engine.is_abbreviation(c.word), c.expected);
    }
}

// A final ".", "?" or "!" may be followed by at most one closing bracket or ASCII quote ("end.)"
// is true, "end.)\"" is false). Abbreviations end no sentence, even inside brackets, whereas "Dr."
// does because it was not added to the list. A three-byte UTF-8 sequence after the stop gives
// false.
TEST_F(Paragraphs_test, TellsWordsThatEndASentence)
{
    add_abbreviation("mr.");
    struct Case {
        const char* word;
        bool expected;
    };
    const Case cases[] = {
        {"", false},
        {"end.", true},
        {"why?", true},
        {"wow!", true},
        {"end", false},
        {"end,", false},
        {"end:", false},
        {"a?b", false},
        {"e.g.", false},
        {"...", false},
        {"Mr.", false},
        {"Dr.", true},
        {".", true},
        {"end.)", true},
        {"why?\"", true},
        {"wow!)", true},
        {"end.'", true},
        {"(e.g.)", false},
        {"Mr.'", false},
        {"end.)\"", false},
        {"why?)\"", false},
        {"end)", false},
        {"\"", false},
        {")", false},
        {"said.\xe2\x80\x9d", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.word);
        EXPECT_EQ(engine.ends_sentence(c.word), c.expected);
    }
}

// Trailing blanks of a line are dropped when it is joined, and the next line loses its
// indentation: "one  \ntwo  " becomes "one two". A paragraph's first line keeps its leading white
// space.
TEST_F(Paragraphs_test, JoinsHardWrappedLinesOfOneParagraph)
{
    set("para-blank lines separate paras", 1);
    set("list-id numbers", 1);
    expect_cleaned({
        {"single line", "single line"},
        {"a b\nc d\ne f", "a b c d e f"},
        {"one\n\ntwo\nthree", "one\n\ntwo three"}, // blank line separates
        {"one\n \t \ntwo", "one\n \t \ntwo"}, // white-space line separates
        {"  indented start\nmore text", "  indented start more text"}, // keeps leading white space of the first line
        {"one  \ntwo  ", "one two"}, // joined result is trimmed
        {"one  \n\ntwo  ", "one  \n\ntwo  "}, // line moved on keeps its trailing blanks
        {"one\n    two", "one two"}, // next line loses its indentation
        {"\n\none\ntwo\n\n", "\n\none two\n\n"}, // blank lines at start and end stay
        {"caf\xc3\xa9\nna\xc3\xafve", "caf\xc3\xa9 na\xc3\xafve"},
    });
}

// With this setting off, blank lines are dropped only between two lines that would join anyway.
// They stay before a line indented by at least two columns, before a list item, and at the text's
// start and end.
TEST_F(Paragraphs_test, BlankLinesJoinWhenTheyDoNotSeparateParagraphs)
{
    set("para-blank lines separate paras", 0);
    set("list-id '- '", 1);
    set("para-indented makes new para", 1);
    set("para-num indent spaces for new para", 2);
    expect_cleaned({
        {"one\n\ntwo", "one two"},
        {"one\n\n  \n\t\ntwo", "one two"}, // several blank and white lines
        {"one\ntwo\n\n", "one two\n\n"}, // trailing blank lines stay
        {"\n\none\ntwo", "\n\none two"}, // leading blank lines stay
        {"one\n\n  two", "one\n\n  two"}, // blank lines before an indented line stay
        {"one\n\n- two", "one\n\n- two"}, // blank lines before a list item stay
    });
}

// The settings are set again on each pass, since the cases vary both. A spacing of 0 behaves as 1,
// and two blanks go only after a line that ends a sentence: "a.\nb\nc." gives "a.  b c.". Only the
// last word decides, so "end.\tmore" joins while "end.\t" ends the paragraph with its tab kept.
TEST_F(Paragraphs_test, SentenceEndSetsTheSpacingOrEndsTheParagraph)
{
    struct Case {
        int punct_ends_para;
        int spaces;
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {0, 1, "The end.\nNext line", "The end. Next line"},
        {0, 2, "The end.\nNext line", "The end.  Next line"},
        {0, 0, "The end.\nNext line", "The end. Next line"},
        {0, 2, "no end\nnext", "no end next"},
        {0, 2, "a.\nb\nc.", "a.  b c."},
        {1, 2, "The end.\nNext line", "The end.\nNext line"},
        {1, 2, "First.\nsecond\nthird", "First.\nsecond third"},
        {1, 2, "see e.g.\nthis", "see e.g. this"},
        {1, 2, "wait...\nmore", "wait... more"},
        {1, 2, "Ask Mr.\nSmith", "Ask Mr.\nSmith"},
        {1, 2, "He said \"why?\"\nThen", "He said \"why?\"\nThen"},
        {1, 2, "(wow!)\nThen", "(wow!)\nThen"},
        {1, 2, "it (ends.)\"\nthen", "it (ends.)\" then"},
        {1, 2, "the end.\tmore\nnext", "the end.\tmore next"},
        {1, 2, "the end.\t\nNext", "the end.\t\nNext"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.input)) + " punct " + std::to_string(c.punct_ends_para) +
                     " spaces " + std::to_string(c.spaces));
        set("para-punct mark ends para", c.punct_ends_para);
        set("para-spaces between sents", c.spaces);
        EXPECT_EQ(clean(c.input), c.expected);
    }
}

// Before "mr." is added, "Mr." counts as a sentence end and the line stays apart; afterwards it
// joins.
TEST_F(Paragraphs_test, AbbreviationListDecidesWhetherALineEndsAParagraph)
{
    set("para-punct mark ends para", 1);
    EXPECT_EQ(clean("Ask Mr.\nSmith"), "Ask Mr.\nSmith");
    add_abbreviation("mr.");
    EXPECT_EQ(clean("Ask Mr.\nSmith"), "Ask Mr. Smith");
}

// A line begins a paragraph when its indent width reaches the threshold, so a threshold of 0
// splits every line. With threshold 3, a tab at stops of 4 is 4 wide and splits, a tab at stops of
// 2 is 2 wide and joins, and " \t" reaches 4 and splits.
TEST_F(Paragraphs_test, IndentedLineBeginsANewParagraph)
{
    set("para-indented makes new para", 1);
    struct Case {
        int threshold;
        int tab_stops;
        const char* input;
        const char* expected;
    };
    const Case cases[] = {
        {0, 4, "a\nb\nc", "a\nb\nc"},
        {3, 4, "a\n   b", "a\n   b"},
        {3, 4, "a\n\tb", "a\n\tb"},
        {3, 2, "a\n\tb", "a b"},
        {3, 4, "a\n  b", "a b"},
        {3, 4, "a\n \tb", "a\n \tb"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.input)) + " threshold " + std::to_string(c.threshold) +
                     " T " + std::to_string(c.tab_stops));
        set("para-num indent spaces for new para", c.threshold);
        set("spac-tab stops", c.tab_stops);
        EXPECT_EQ(clean(c.input), c.expected);
    }
}

// A list item always starts a new line, but a following line that is no item joins onto it. With
// markers off, the same numbered lines are plain text and all join.
TEST_F(Paragraphs_test, ListItemStartsItsOwnParagraphButTakesItsWrappedText)
{
    set_list_ids(1);
    EXPECT_EQ(clean("intro:\n1. first\n2. second"), "intro:\n1. first\n2. second");
    EXPECT_EQ(clean("1. first item\ncontinued here\n2. second"), "1. first item continued here\n2. second");
    EXPECT_EQ(clean("points\n\xe2\x80\xa2 one\n\xe2\x80\xa2 two\nwrapped"),
              "points\n\xe2\x80\xa2 one\n\xe2\x80\xa2 two wrapped");
    set_list_ids(0);
    EXPECT_EQ(clean("intro:\n1. first\n2. second"), "intro: 1. first 2. second");
}

TEST_F(Paragraphs_test, DoubledDashOrStarDoesNotStartAListItem)
{
    // A rule of dashes and **bold** text were taken for list items and never joined.
    set_list_ids(1);
    EXPECT_EQ(clean("See\n**bold** words"), "See **bold** words");
    EXPECT_EQ(clean("Above\n-----\nbelow"), "Above ----- below");
    EXPECT_EQ(clean("Best regards\n-- \nAnn"), "Best regards -- Ann");
}

// When the last line is not joined, its trailing blanks and the final line end stay.
TEST_F(Paragraphs_test, LastLineIsLeftAsItIsWhenNotJoined)
{
    set("para-punct mark ends para", 1);
    EXPECT_EQ(clean("a.\nb  "), "a.\nb  ");
    EXPECT_EQ(clean("a.\nb  \n"), "a.\nb  \n");
}

TEST_F(Paragraphs_test, DoesNothingWhenSwitchedOff)
{
    set("para-remove line breaks", 0);
    EXPECT_EQ(clean("a b\nc d"), "a b\nc d");
}

} // namespace
