// SPDX-License-Identifier: GPL-3.0-or-later
// Recognising list items and putting exactly one blank after their marker.
#include "engine_fixture.h"

#include <string>

namespace {

// Every kind of list marker is switched on here, on top of the fixture's all-off settings, so a
// test that wants one kind alone must switch the others off again.
class Lists_test : public Engine_test {
protected:
    Lists_test() { set_list_ids(1); }
};

// The expected value is the marker's length in characters, not bytes (a three-byte UTF-8 bullet
// gives 1), not counting the white space before it; 0 means the line is no list item.
struct Marker_case {
    std::string line;
    int expected;
};

// The engine is only queried here, so the const reference is enough; SCOPED_TRACE prints the line,
// so a failing case can be told from the others.
void expect_marker_lengths(const Cleaning_engine& engine, std::initializer_list<Marker_case> cases)
{
    for (const Marker_case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.line));
        EXPECT_EQ(engine.list_marker_length(c.line), c.expected);
    }
}

// Digits end in "." or ")" or are enclosed in brackets, and the whole marker is at most five
// characters: "1234." (5) and "(123)" (5) count, while "12345." and "(1234)" (6) do not. No blank
// is needed after the marker ("1.5 million" gives 2), and leading blanks, tabs and form feeds are
// skipped.
TEST_F(Lists_test, MeasuresNumberMarkers)
{
    expect_marker_lengths(engine, {
        {"1. text", 2},      {"1) text", 2},      {"(1) text", 3},   {"1234. text", 5},  {"(123) text", 5},
        {"12345. text", 0},  {"(1234) text", 0},  {"2003", 0},       {"(2003", 0},       {"1.5 million", 2},
        {"1 item", 0},       {"1a) x", 0},        {"(1 x", 0},       {"1)x", 2},         {"   2.    text", 2},
        {"\t\f1. Introduction", 2}, {"(1. x", 3},
    });
}

// A single letter only. The bare "(a)" gives 0 while "(a) " gives 3, and "J. Smith" is taken as a
// marker too.
TEST_F(Lists_test, MeasuresLetterMarkers)
{
    expect_marker_lengths(engine, {
        {"a) text", 2},  {"B. text", 2},  {"(c) text", 3}, {"J. Smith", 2}, {"o. text", 2},
        {"(a)", 0},      {"(a) ", 3},     {"(ab) x", 0},   {"ab) x", 0},
    });
}

// The letters must read as a numeral in one case: "Mix", "mid" and "DIVX" give 0, yet "civic."
// counts. Ten m's are accepted and eleven are not, and without a closing "." or ")" there is no
// marker.
TEST_F(Lists_test, MeasuresRomanNumeralMarkers)
{
    expect_marker_lengths(engine, {
        {"iv. text", 3},          {"(iv) text", 4},         {"XII) text", 4},     {"(i)", 3},
        {"vi.x", 3},              {"Mix. text", 0},         {"mix. text", 0},     {"did. text", 0},
        {"MILD) text", 0},        {"mid. text", 0},         {"DIVX. text", 0},    {"civic", 0},
        {"civic. x", 6},          {"mmmmmmmmmm. x", 11},    {"mmmmmmmmmmm. x", 0}, {"ivx", 0},
    });
}

// "-" and "*" need nothing after them, but "o" needs a blank or tab ("oitem" and "only" give 0).
// Several multi-byte UTF-8 signs count as one character each, while lone high bytes and some other
// three-byte signs are not markers.
TEST_F(Lists_test, MeasuresSymbolMarkers)
{
    expect_marker_lengths(engine, {
        {"-item", 1},
        {"- item", 1},
        {"*item", 1},
        {"o item", 1},
        {"o\titem", 1},
        {"only", 0},
        {"oitem", 0},
        {"\xe2\x80\xa2 item", 1},
        {"\xc2\xb7 item", 1},
        {"\xe2\x97\xa6 item", 1},
        {"\xe2\x96\xaa item", 1},
        {"\xe2\x97\x8f item", 1},
        {"\xe2\x80\xa3 item", 1},
        {"\xe2\x81\x83 item", 1},
        {"\xe2\x88\x99 item", 1},
        {"\xef\x82\xb7 item", 1},
        {"\xe2\x80\xa2xy", 1},
        {"\x95 item", 0},
        {"\xb7 item", 0},
        {"\xe2\x80\x94 dash", 0},
    });
}

TEST_F(Lists_test, DoubledDashOrStarIsNoMarker)
{
    // The "-- " signature separator, rules and **bold** text were list items.
    expect_marker_lengths(engine, {
        {"-- ", 0}, {"-- Ann", 0}, {"-----", 0}, {"**bold**", 0}, {"-*x", 0}, {"*-x", 0}, {"--> text", 0},
    });
}

// Leading white space does not count toward the three-character minimum ("  1." gives 0), and a
// UTF-8 sequence counts as one character: a three-byte sign plus "x" is two characters, so it
// gives 0.
TEST_F(Lists_test, LineShorterThanThreeCharactersIsNoListItem)
{
    set_text("list-id custom", "+");
    expect_marker_lengths(engine, {
        {"", 0},         {"1.", 0},         {"- ", 0},   {"-x", 0}, {"  1.", 0}, {"+x", 0}, {"+xy", 1},
        {"\xe2\x80\xa2x", 0},   {"-\xc3\xa9", 0},  {"1.\xc3\xa9", 2},
    });
}

// The custom marker is checked before the built-in kinds: with every kind on, "--> text" still
// gives 3 instead of falling under the doubled-dash rule. A two-character custom marker standing
// alone is still too short a line.
TEST_F(Lists_test, CustomMarkerIsTriedFirstAndAlone)
{
    set_list_ids(0);
    set_text("list-id custom", "-->");
    expect_marker_lengths(engine, {
        {"--> text", 3}, {"-->", 3}, {"  -->text", 3}, {"-> text", 0}, {"1. text", 0},
    });
    set_list_ids(1);
    expect_marker_lengths(engine, {{"--> text", 3}, {"-->", 3}});
    set_text("list-id custom", "->");
    expect_marker_lengths(engine, {{"->", 0}, {"->x", 2}});
    set_text("list-id custom", "\xe2\x86\x92");
    expect_marker_lengths(engine, {{"\xe2\x86\x92x", 0}, {"\xe2\x86\x92xy", 1}});
}

// The switch for one kind must both find its sample line and be the only kind that finds it, so no
// other kind (for example letters for "o text") may claim the line.
TEST_F(Lists_test, EachMarkerKindHasItsOwnSwitch)
{
    struct Case {
        const char* key;
        std::string line;
    };
    const Case cases[] = {
        {"list-id numbers", "1. text"}, {"list-id letters", "a) text"},  {"list-id roman", "iv. text"},
        {"list-id '- '", "- text"},     {"list-id '* '", "* text"},      {"list-id 'o '", "o text"},
        {"list-id bullet", "\xe2\x80\xa2 text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        set_list_ids(0);
        set(c.key, 1);
        EXPECT_NE(engine.list_marker_length(c.line), 0);
        set_list_ids(1);
        set(c.key, 0);
        EXPECT_EQ(engine.list_marker_length(c.line), 0);
    }
}

// Any run of blanks or a tab after the marker becomes exactly one blank, and a blank is inserted
// where there was none, even inside "1.5". Leading white space and blanks at the line's end are
// kept.
TEST_F(Lists_test, PutsOneBlankAfterEveryMarker)
{
    set_text("list-id custom", "-->");
    expect_cleaned({
        {"   2.    text", "   2. text"},
        {"1.5 million", "1. 5 million"},
        {"-item", "- item"},
        {"*item", "* item"},
        {"(a)   ", "(a) "},
        {"1.\ttext", "1. text"},
        {"\t-   item", "\t- item"},
        {"1. text  ", "1. text  "},
        {"-->text", "--> text"},
        {"\xe2\x80\xa2item", "\xe2\x80\xa2 item"},
        {"\xe2\x80\xa2   item", "\xe2\x80\xa2 item"},
        {"-- Ann", "-- Ann"},
        {"not a list  ", "not a list  "},
    });
}

TEST_F(Lists_test, MarkerSpacingKeepsAFormFeedBeforeTheMarker)
{
    // pdftotext starts every page with "\f"; "\f1. Introduction" became "\f1 . Introduction".
    EXPECT_EQ(clean("\f1.   Introduction\n \f(a)text"), "\f1. Introduction\n \f(a) text");
}

// The blank goes after the whole multi-byte sequence, never between its bytes.
TEST_F(Lists_test, MarkerTakesWholeUtf8Characters)
{
    set_text("list-id custom", "\xe2\x86\x92");
    EXPECT_EQ(clean("\xe2\x86\x92xy"), "\xe2\x86\x92 xy");
    EXPECT_EQ(clean("\xef\x82\xb7\tPDF bullet"), "\xef\x82\xb7 PDF bullet");
}

} // namespace
