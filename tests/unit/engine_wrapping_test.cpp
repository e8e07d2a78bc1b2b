// SPDX-License-Identifier: GPL-3.0-or-later
// Breaking long paragraph lines and list items at a maximum width.
#include "engine_fixture.h"

#include <string>

namespace {

// Tests in this file call wrap_line directly with the fixture's engine or run the whole cleaning
// pass, using the fixture's default settings.
class Wrapping_test : public Engine_test {};

// first is the indentation of the first line, and -1 keeps the line's own leading blanks. hang is
// the number of blanks before each continuation line. max is the widest a line may be, in columns.
struct Wrap_case {
    std::string line;
    int first;
    int hang;
    int max;
    std::string expected;
};

// Each result is put through readable before it is compared. The trace names all four inputs.
void expect_wrapped(const Cleaning_engine& engine, std::initializer_list<Wrap_case> cases)
{
    for (const Wrap_case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.line) + " first " + std::to_string(c.first) + " hang " +
                     std::to_string(c.hang) + " max " + std::to_string(c.max));
        EXPECT_EQ(readable(engine.wrap_line(c.line, c.first, c.hang, c.max)), c.expected);
    }
}

TEST_F(Wrapping_test, BreaksBetweenWordsBeforeTheMaximumColumn)
{
    // A line fits when it is at most max columns wide. "aaaa bbbb" is 9 columns, so it fits at 9
    // and breaks at 8. Blanks or a tab at a break are dropped, trailing blanks on a line that fits
    // are kept, and punctuation stays with its word.
    expect_wrapped(engine, {
        {"", -1, 0, 10, ""},
        {"short line  ", -1, 0, 80, "short line  "},
        {"aaaa bbbb", -1, 0, 9, "aaaa bbbb"},
        {"aaaa bbbb", -1, 0, 8, "aaaa\nbbbb"},
        {"aaaa    bbbb", -1, 0, 6, "aaaa\nbbbb"},
        {"aaaa\tbbbb", -1, 0, 6, "aaaa\nbbbb"},
        {"  aa bb", -1, 0, 5, "  aa\nbb"},
        {"one, two; three!", -1, 0, 6, "one,\ntwo;\nthree!"},
    });
}

TEST_F(Wrapping_test, WordLongerThanTheMaximumStandsAlone)
{
    // A word wider than max gets a line of its own. Indentation is still added even when it pushes
    // the line past max. A line of blanks alone is kept.
    expect_wrapped(engine, {
        {"aa bbbbbbbbbbbb cc", -1, 0, 5, "aa\nbbbbbbbbbbbb\ncc"},
        {"abcdefgh ij", -1, 2, 4, "abcdefgh\n  ij"},
        {"word", 6, 0, 4, "      word"},
        {"      ", -1, 0, 3, "      "},
    });
}

TEST_F(Wrapping_test, TabsAdvanceToTheNextTabStop)
{
    set("spac-tab stops", 4);
    // With stops of 4, "a" is in column 0 and the tab moves to column 4, so the line is 5 columns
    // wide. It fits at 5 and breaks at 4. With stops of 8 it is 9 columns wide.
    expect_wrapped(engine, {{"a\tb", -1, 0, 5, "a\tb"}, {"a\tb", -1, 0, 4, "a\nb"}});
    set("spac-tab stops", 8);
    expect_wrapped(engine, {{"a\tb", -1, 0, 5, "a\nb"}, {"a\tb", -1, 0, 9, "a\tb"}});
}

TEST_F(Wrapping_test, IndentsFirstAndContinuationLines)
{
    // "    1. aaa" is 10 columns, and adding " bbb" would make 14, more than 12. Each continuation
    // line starts with seven blanks. A first indentation of 2 or 0 replaces the line's own tab and
    // blanks.
    expect_wrapped(engine, {
        {"1. aaa bbb ccc", 4, 7, 12, "    1. aaa\n       bbb\n       ccc"},
        {"\t  x y", 2, 0, 80, "  x y"},
        {"   x", 0, 0, 80, "x"},
        {"aa bb cc", -1, 2, 5, "aa bb\n  cc"},
    });
}

TEST_F(Wrapping_test, CutsAHangingIndentWiderThanTheMaximum)
{
    // The hanging indent of 10 is cut to max, so each continuation line gets four blanks, and each
    // word stands alone.
    expect_wrapped(engine, {{"aa bb cc", -1, 10, 4, "aa\n    bb\n    cc"}});
}

TEST_F(Wrapping_test, DropsTrailingBlanksThatWouldMakeALineOfTheirOwn)
{
    // Trailing blanks that pass max are dropped instead of starting a line of their own. "aaaa bb
    // " is exactly 10 columns and stays whole.
    expect_wrapped(engine, {
        {"aaaa bbbb   ", -1, 0, 6, "aaaa\nbbbb"},
        {"aaaa bbbb \t", -1, 3, 6, "aaaa\n   bbbb"},
        {"aaaa bb   ", -1, 0, 10, "aaaa bb   "},
    });
}

TEST_F(Wrapping_test, CountsAUtf8CharacterAsOneColumn)
{
    // "abc caf\xc3\xa9" is 9 bytes but 8 columns, so it fits at 8 and breaks at 7. Each three-byte
    // quote takes one column. A 0xFF byte, or a lone 0xC3 byte with nothing after it, also takes
    // one column.
    expect_wrapped(engine, {
        {"abc caf\xc3\xa9", -1, 0, 8, "abc caf\xc3\xa9"},
        {"abc caf\xc3\xa9", -1, 0, 7, "abc\ncaf\xc3\xa9"},
        {"ab \xc3\xa9", -1, 0, 4, "ab \xc3\xa9"},
        {"ab \xc3\xa9", -1, 0, 3, "ab\n\xc3\xa9"},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 \xc3\xa9\xc3\xa9\xc3\xa9", -1, 0, 8,
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 \xc3\xa9\xc3\xa9\xc3\xa9"},
        {"\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 \xc3\xa9\xc3\xa9\xc3\xa9", -1, 0, 6,
         "\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9\n\xc3\xa9\xc3\xa9\xc3\xa9"},
        {"aaaa \xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 b", -1, 0, 6, "aaaa\n\xc3\xa9\xc3\xa9\xc3\xa9\xc3\xa9 b"},
        {"\xe2\x80\x9cquoted\xe2\x80\x9d end", -1, 0, 12, "\xe2\x80\x9cquoted\xe2\x80\x9d end"},
        {"\xff\xff x", -1, 0, 3, "\xff\xff\nx"},
        {"\xff\xff x", -1, 0, 4, "\xff\xff x"},
        {"ab\xc3 cd", -1, 0, 4, "ab\xc3\ncd"},
    });
}

// The pass over a cleaned text.

std::string words_of_a(int count)
{
    // count words of "a" with single blanks between them make 2*count-1 columns, so ten words take
    // 19. A count below 2 gives just "a".
    std::string text = "a";
    for (int i = 1; i < count; ++i)
        text += " a";
    return text;
}

TEST_F(Wrapping_test, WrapsParagraphsAtTheParagraphWidth)
{
    set("para-max chars on para line", 20);
    const std::string ten = words_of_a(10) + "\n";
    std::string expected;
    for (int line = 0; line < 10; ++line)
        expected += ten;
    expected.pop_back();
    // Ten words take 19 columns, and an eleventh would make 21, more than 20. So 100 words wrap
    // into ten lines, and pop_back drops the line end after the last one.
    EXPECT_EQ(clean(words_of_a(100)), expected);
}

TEST_F(Wrapping_test, FirstLineKeepsItsIndentationAndContinuationStartsInColumnZero)
{
    set("para-max chars on para line", 20);
    std::string expected = "  " + words_of_a(9) + "\n";
    for (int line = 0; line < 9; ++line)
        expected += words_of_a(10) + "\n";
    expected += "a";
    // Two blanks and nine words take 19 columns, so the first line keeps its blanks and holds nine
    // words. Continuation lines start in column 0 with ten words each, and 100 - 9 - 90 leaves one
    // "a".
    EXPECT_EQ(clean("  " + words_of_a(100)), expected);
}

TEST_F(Wrapping_test, DoesNotRunWithoutAWidth)
{
    set_list_ids(1);
    set("list-max line length", 5);
    // With the paragraph width at its default and the list format unchanged, neither the 100-word
    // paragraph nor the list item is broken, even though the list width is 5.
    EXPECT_EQ(clean(words_of_a(100) + "\n1. aaaa bbbb"), words_of_a(100) + "\n1. aaaa bbbb");
}

TEST_F(Wrapping_test, KeepsEmptyLinesEmpty)
{
    set("para-max chars on para line", 5);
    // The empty line stays between the wrapped lines.
    EXPECT_EQ(clean("aaaa bbbb\n\ncc"), "aaaa\nbbbb\n\ncc");
}

TEST_F(Wrapping_test, ListItemsWrapLikeParagraphsUnlessGivenAFixedWidth)
{
    set_list_ids(1);
    set("para-max chars on para line", 12);
    set("list-max line length", 30);
    // Under the default list format, the item wraps at the paragraph width of 12, not the list
    // width of 30, and continues in column 0.
    EXPECT_EQ(clean("1. aaaa bbbb cccc dddd eeee"), "1. aaaa bbbb\ncccc dddd\neeee");

    set("list-format", 1);
    set("list-max line length", 12);
    set("para-max chars on para line", 0);
    // Format 1 wraps the item at its own width and hangs each continuation line under the text
    // after "1. ". A paragraph width of 0 leaves the following line whole.
    EXPECT_EQ(clean("1. aaaa bbbb cccc dddd eeee\naaaa bbbb cccc dddd eeee"),
              "1. aaaa bbbb\n   cccc dddd\n   eeee\naaaa bbbb cccc dddd eeee");

    set("para-max chars on para line", 10);
    // The paragraph line now wraps separately, at 10 columns.
    EXPECT_EQ(clean("1. aaaa bbbb cccc dddd eeee\naaaa bbbb cccc"),
              "1. aaaa bbbb\n   cccc dddd\n   eeee\naaaa bbbb\ncccc");
}

TEST_F(Wrapping_test, ReindentsListItemsWhenAsked)
{
    set_list_ids(1);
    set("list-format", 1);
    set("list-adjust indent", 1);
    set("list-num indent spaces", 4);
    set("list-max line length", 30);
    // The item moves to column 4, and the hang is 4 plus the three columns of "1. ", so 7. "    1.
    // The quick brown fox" is 26 columns, and adding " jumps" would make 32, more than 30.
    EXPECT_EQ(clean("1. The quick brown fox jumps over the lazy dog again"),
              "    1. The quick brown fox\n       jumps over the lazy dog\n       again");
    set("list-num indent spaces", 2);
    // Re-indenting also takes blanks away, turning six into two.
    EXPECT_EQ(clean("      1. x"), "  1. x");
}

TEST_F(Wrapping_test, HangingIndentFollowsTheItemsOwnIndentation)
{
    set_list_ids(1);
    set("list-format", 1);
    set("spac-tab stops", 8);
    set("list-max line length", 20);
    // The tab reaches column 8 and "(a) " adds 4, so continuation lines get 12 blanks. The first
    // line keeps its tab.
    EXPECT_EQ(clean("\t(a) aaaa bbbb cccc"), "\t(a) aaaa\n            bbbb\n            cccc");
    set("list-max line length", 6);
    // The multibyte marker takes one column, so with its blank the hang is two columns.
    EXPECT_EQ(clean("\xe2\x80\xa2 aaa bbb"), "\xe2\x80\xa2 aaa\n  bbb");
}

TEST_F(Wrapping_test, ClampsListIndentationAndWidth)
{
    set_list_ids(1);
    set("list-format", 1);
    set("list-adjust indent", 1);
    set("list-num indent spaces", -4);
    // A negative indentation counts as none.
    EXPECT_EQ(clean("   1. aa bb"), "1. aa bb");

    set("list-num indent spaces", 5000);
    // An indentation of 5000 is held to 999 blanks, and the hang of 999 plus 3 is cut to the list
    // width, leaving 65 blanks before "x".
    EXPECT_EQ(clean("1. x"), std::string(999, ' ') + "1.\n" + std::string(65, ' ') + "x");

    set("list-adjust indent", 0);
    for (int max : {0, -1}) {
        SCOPED_TRACE(max);
        set("list-max line length", max);
        // A list width of 0 or -1 gives each word a line of its own.
        EXPECT_EQ(clean("1. ab cd"), "1.\nab\ncd");
    }
}

TEST_F(Wrapping_test, ClampsParagraphWidth)
{
    set("para-max chars on para line", 5000000);
    const std::string word(999998, 'x');
    // The line is 1,000,000 columns wide and breaks before "y", so the width of 5,000,000 is held
    // below a million columns.
    EXPECT_EQ(clean(word + " y"), word + "\ny");
}

} // namespace
