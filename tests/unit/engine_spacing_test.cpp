// SPDX-License-Identifier: GPL-3.0-or-later
// Paragraph indentation, blank lines between paragraphs, spacing between words
// and sentences, and capitals.
#include "engine_fixture.h"

#include <string>

namespace {

// Uses the default settings of Engine_test, so only the switches each test sets are on.
class Spacing_test : public Engine_test {};

TEST_F(Spacing_test, GivesEveryParagraphTheSameIndentation)
{
    set("spac-adjust para indent", 1);
    set("spac-num spaces to indent", 4);
    // Each line is treated as a paragraph here, so both lines of "x\n  y" get four blanks. Leading
    // tabs and form feeds are replaced as well. A line of blanks alone becomes empty.
    expect_cleaned({{"\tx", "    x"}, {"x\n  y", "    x\n    y"}, {" \f x", "    x"}, {"   ", ""}, {"", ""}});
    set("spac-num spaces to indent", 0);
    // With no indentation, the leading blanks and tabs are dropped. Blanks at the end of a line
    // are kept by this switch.
    expect_cleaned({{"  \t x", "x"}, {" \t\n  y  ", "\ny  "}});
}

TEST_F(Spacing_test, ParagraphIndentationLeavesFixedWidthListItemsAlone)
{
    set_list_ids(1);
    set("spac-adjust para indent", 1);
    set("spac-num spaces to indent", 0);
    set("list-format", 1);
    // With list format 1 or 2, the list item's own indentation is kept, but the line after it is
    // still treated as a paragraph and loses its blanks. Format 0 treats the item like any
    // paragraph.
    expect_cleaned({{"  1. item\n  text", "  1. item\ntext"}});
    set("list-format", 2);
    expect_cleaned({{"  1. item\n  text", "  1. item\ntext"}});
    set("list-format", 0);
    expect_cleaned({{"  1. item\n  text", "1. item\ntext"}});
}

TEST_F(Spacing_test, PutsTheSameNumberOfBlankLinesBetweenParagraphs)
{
    set("spac-adjust para spacing", 1);
    set("spac-lines between paras", 1);
    // Blank lines at the start and end go, and a run of blank lines becomes the set count. Lines
    // of blanks and tabs count as blank. Each line is its own paragraph, so "a\nb\nc" gets a blank
    // line inserted twice. A trailing "\r" goes with its line end.
    expect_cleaned({
        {"\n\none\n\n\n\ntwo\n", "one\n\ntwo"},
        {"a\nb\nc", "a\n\nb\n\nc"},
        {"a\n \t \nb", "a\n\nb"},
        {"\n \n", ""},
        {"a\r\n", "a"},
    });
    set("spac-lines between paras", 0);
    expect_cleaned({{"a\n\n\nb\n", "a\nb"}});
    set("spac-lines between paras", 2);
    expect_cleaned({{"a\nb", "a\n\n\nb"}});
}

TEST_F(Spacing_test, CorrectsTwoInitialCapitals)
{
    set("corr-correct two initial caps", 1);
    // Only a word opening with two capitals and then an ASCII lower-case letter is changed, as in
    // "THe" and "PCs". Words in all capitals stay. Words whose third letter or first letter is a
    // non-ASCII byte also stay.
    expect_cleaned({
        {"THe cat", "The cat"},
        {"TWO", "TWO"},
        {"TWo words", "Two words"},
        {"PCs", "Pcs"},
        {"OK", "OK"},
        {"OK then", "OK then"},
        {"see THe cat", "see The cat"},
        {"TH\xc3\xa9", "TH\xc3\xa9"},
        {"\xc3\x89Te", "\xc3\x89Te"},
    });
}

TEST_F(Spacing_test, CapitalisesTheFirstLetterOfEachSentence)
{
    set("corr-cap first letter", 1);
    add_abbreviation("mr.");
    // A sentence ends at . ? or ! before a blank, a line end or a closing parenthesis, and the end
    // carries across empty lines. A bare line break ends nothing. An opening quote, a non-ASCII
    // letter, a listed abbreviation or a dotted word such as "e.g." blocks the capital. "Dr." is
    // not listed, so the word after it is raised. A text that opens with an empty line keeps its
    // first word.
    expect_cleaned({
        {"one. two? three! four", "One. Two? Three! Four"},
        {"hello world", "hello world"},
        {"end.\nnext", "End.\nNext"},
        {"end.\n\n   \nnext", "End.\n\n   \nNext"},
        {"first line\nsecond. third", "First line\nsecond. Third"},
        {"e.g. this", "e.g. this"},
        {"Mr. smith", "Mr. smith"},
        {"Dr. smith", "Dr. Smith"},
        {"  hello. world", "  Hello. World"},
        {"\nhello. world", "\nhello. World"},
        {"\"quote. here", "\"quote. Here"},
        {"end. \"next word", "End. \"next word"},
        {"end. \xc3\xa9tat", "End. \xc3\xa9tat"},
        {"said (why?) then", "Said (why?) Then"},
    });
}

TEST_F(Spacing_test, SetsTheSpacingAfterASentenceEnd)
{
    set("spac-clean up sent spacing", 1);
    set("spac-num spaces between sents", 2);
    // The blanks or tab after a sentence end become the set count. Blanks at the end of the text
    // are dropped, and blanks between ordinary words are left alone.
    expect_cleaned({{"end.   Next", "end.  Next"}, {"end.\tNext", "end.  Next"}, {"end. Next", "end.  Next"},
            {"the end.", "the end."}, {"the end.  ", "the end."}, {"a   b", "a   b"}});
    set("spac-num spaces between sents", 1);
    expect_cleaned({{"end.   Next", "end. Next"}});
    set("spac-num spaces between sents", 3);
    // A count of 3 gives one blank, as a count of 1 does.
    expect_cleaned({{"end.   Next", "end. Next"}});
}

TEST_F(Spacing_test, RemovesExtraSpacesBetweenWords)
{
    set("spac-rem extra spaces between words", 1);
    // Indentation at the start of a line is kept, even after a form feed or vertical tab. Runs of
    // blanks and tabs between words become one blank, and trailing blanks go. The blanks after a
    // sentence end belong to the other switch. A line of blanks and tabs alone is kept.
    expect_cleaned({
        {"  a   b\tc", "  a b c"},
        {"\t\tx  y", "\t\tx y"},
        {"a  b   ", "a b"},
        {"end.   Next", "end.   Next"},
        {" \t ", " \t "},
        {"\f1. Introduction  here", "\f1. Introduction here"},
        {"\v x  y", "\v x y"},
    });
}

TEST_F(Spacing_test, CountsAListMarkerAsASentenceEnd)
{
    set("corr-cap first letter", 1);
    // "1." and "a." at a line start count as sentence ends, so the next word is raised. "a)" does
    // not count.
    expect_cleaned({{"1. item", "1. Item"}, {"intro\na. item", "Intro\na. Item"}, {"a) item", "a) item"}});
}

TEST_F(Spacing_test, KeepsAFormFeedBeforeAListMarker)
{
    // pdftotext starts every page with "\f"; cleaning words lost it.
    set_list_ids(1);
    set("corr-cap first letter", 1);
    set("spac-clean up sent spacing", 1);
    set("spac-num spaces between sents", 2);
    set("spac-rem extra spaces between words", 1);
    // The form feed must stay in front of the marker with all four word-cleaning switches on.
    expect_cleaned({{"\f1. introduction", "\f1. Introduction"}});
}

TEST_F(Spacing_test, TrimsTheEndOfEveryLineItCleans)
{
    set("corr-cap first letter", 1);
    // The line with a word loses its trailing blanks. The line of blanks and a tab has no word and
    // stays as it is.
    expect_cleaned({{"hello   \n  \t", "hello\n  \t"}});
}

TEST_F(Spacing_test, FlagsCarryFromLineToLineButCapitalOnlyFixesTheFirstLine)
{
    set("corr-cap first letter", 1);
    set("corr-correct two initial caps", 1);
    set("spac-rem extra spaces between words", 1);
    set("spac-clean up sent spacing", 1);
    set("spac-num spaces between sents", 2);
    // "four." ends a sentence at a line end, so "five" on the next line is raised. The line break
    // after "intro" ends nothing, so "first" stays lower case. The other switches still work on
    // the second line.
    expect_cleaned({{"one.  two\nTHree  four.\nfive", "One.  Two\nThree four.\nFive"},
            {"intro\nfirst.\nsecond", "Intro\nfirst.\nSecond"}});
}

} // namespace
