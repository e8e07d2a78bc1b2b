// SPDX-License-Identifier: GPL-3.0-or-later
// The repairs of text from PDF files, web pages and e-mail, each on its own
// with the other passes off, and each with the text it must leave alone.
#include "engine_fixture.h"

#include <string>

namespace {

class Repairs_test : public Engine_test {};

TEST_F(Repairs_test, NormalisingSpacesLeavesPlainBlanksLettersAndOtherCharacters)
{
    set("rep-normalise spaces", 1);
    expect_cleaned({
        {"no\xC2\xA0"
         "break, narrow\xE2\x80\xAF"
         "no-break, figure\xE2\x80\x87space",
         "no break, narrow no-break, figure space"},
        {"zero\xE2\x80\x8Bwidth non\xE2\x80\x8Cjoiner joiner\xE2\x80\x8D word\xE2\x81\xA0joiner",
         "zerowidth nonjoiner joiner wordjoiner"},
        {"soft\xC2\xADhyphen and in\xEF\xBB\xBFside", "softhyphen and inside"},
        {"\xEF\xAC\x80 \xEF\xAC\x81 \xEF\xAC\x82 \xEF\xAC\x83 \xEF\xAC\x84 \xEF\xAC\x85 \xEF\xAC\x86",
         "ff fi fl ffi ffl st st"},
        {"e\xEF\xAC\x83"
         "cient \xEF\xAC\x81nal",
         "efficient final"},
        // Must not change: a byte order mark that opens the text, other
        // characters beginning with the same bytes, invalid bytes.
        {"\xEF\xBB\xBFtext\n\xEF\xBB\xBFline", "\xEF\xBB\xBFtext\nline"},
        {"caf\xC3\xA9 \xE2\x80\xA2 \xE2\x80\x94 \xC2\xA9 \xEF\xAC\x87 \xC2 \xE2\x80 \xEF",
         "caf\xC3\xA9 \xE2\x80\xA2 \xE2\x80\x94 \xC2\xA9 \xEF\xAC\x87 \xC2 \xE2\x80 \xEF"},
    });
}

TEST_F(Repairs_test, NoBreakSpacesStayWithTheRepairOff)
{
    expect_cleaned({{"a\xC2\xA0"
                     "b\xE2\x80\x8B"
                     "c",
                     "a\xC2\xA0"
                     "b\xE2\x80\x8B"
                     "c"}});
}

TEST_F(Repairs_test, DashOrStarBeforeALetterOrDigitIsNoListMarkerWithTheRepairOn)
{
    set_list_ids(1);
    const Clean_case before[] = {
        {"-u, --unknown-is-real", "- u, --unknown-is-real"},
        {"-5 degrees", "- 5 degrees"},
        {"*nix systems", "* nix systems"},
        {"- item", "- item"},
        {"10.x but not 10", "10. x but not 10"},
    };
    for (const Clean_case& c : before)
        EXPECT_EQ(clean(c.input), c.expected) << c.input; // the four original presets' rule
    set("rep-dash word not list marker", 1);
    expect_cleaned({
        {"-u, --unknown-is-real", "-u, --unknown-is-real"},
        {"-5 degrees", "-5 degrees"},
        {"*nix systems", "*nix systems"},
        // A version number took a blank after its ".", and a capital when
        // the cleaned text was cleaned again.
        {"10.x but not 10", "10.x but not 10"},
        {"2)3 is an expression", "2)3 is an expression"},
        // Must not change: markers followed by a blank, or by a mark.
        {"- item", "- item"},
        {"*  item", "* item"},
        {"-(a) item", "- (a) item"},
        {"10. item", "10. item"},
        {"3)(b) item", "3) (b) item"},
    });
}

TEST_F(Repairs_test, LoneListMarkerTakesTheTextOfTheNextLine)
{
    set_list_ids(1);
    set("rep-join lone list markers", 1);
    expect_cleaned({
        {"\xE2\x80\xA2\n\nThe first item\n\xE2\x80\xA2\nThe second",
         "\xE2\x80\xA2 The first item\n\xE2\x80\xA2 The second"},
        {"1.\nFirst\n  a)\n\n  sub item", "1. First\n  a) sub item"},
        {"-\nitem\n*\nstar", "- item\n* star"},
        // The blank lines a page's header left when it went, however many:
        // with a few of them the item was joined, with more it was joined
        // only when the cleaned text, its blank lines made one, was cleaned again.
        {"\xE2\x80\xA2\n\n\n\nIMA requires", "\xE2\x80\xA2 IMA requires"},
        {"-\n\n\n\n\n\n\nfar away", "- far away"},
        // Must not change: a number alone (a page number, a list of
        // figures), a marker at the end, two markers in a row, text that
        // merely begins with a marker.
        {"2\nnext", "2\nnext"},
        {"text\n\xE2\x80\xA2", "text\n\xE2\x80\xA2"},
        {"\xE2\x80\xA2\n\xE2\x80\xA2\nitem", "\xE2\x80\xA2\n\xE2\x80\xA2 item"},
        {"1. one\ntwo", "1. one\ntwo"},
        // The next item's own marker was doubled ("- - item two").
        {"\xE2\x80\xA2\n\n\xE2\x80\xA2 compat42", "\xE2\x80\xA2\n\n\xE2\x80\xA2 compat42"},
        {"-\n- item two", "-\n- item two"},
        {"1.\n2. item", "1.\n2. item"},
        // A stray byte alone on its line, no character, was taken for a marker.
        {"\x8A\n\ntext", "\x8A\n\ntext"},
        // Markers of every kind, also with a stray byte after them; a line
        // that merely ends like one stays.
        {"(iv)\nroman\no\nletter", "(iv) roman\no letter"},
        {"1.\x80\ntext", "1.\x80 text"},
        {"con-\ntinued", "con-\ntinued"},
    });
    set_text("list-id custom", "\xe2\x86\x92");
    expect_cleaned({{"\xe2\x86\x92\ncustom", "\xe2\x86\x92 custom"}});
    set_text("list-id custom", "Q:");
    expect_cleaned({{"Q:\nquestion", "Q: question"}});
}

TEST_F(Repairs_test, LoneMarkersOfKindsSwitchedOffStayAlone)
{
    set("rep-join lone list markers", 1);
    expect_cleaned({{"\xE2\x80\xA2\nitem\n1.\nitem", "\xE2\x80\xA2\nitem\n1.\nitem"}});
}

TEST_F(Repairs_test, MailAttributionSignOffAndSignatureStayOnLinesOfTheirOwn)
{
    set("rep-keep email structure", 1);
    expect_cleaned({
        {"On Tue, 3 Oct 2023, Sam Porter wrote:\n> Hi all,", "On Tue, 3 Oct 2023, Sam Porter wrote:\n\n> Hi all,"},
        {"last words.\n\nCheers,\nRobin", "last words.\n\nCheers,\nRobin"},
        // Quoted lines are set apart by blank lines: the reply marks of a
        // line inside a block would stay.
        {"> end.\n>\n> Thanks,\n> Sam\n\nHello", "> end.\n>\n> Thanks,\n\n> Sam\n\nHello"},
        {"end.\n\nBest regards,\nRobin Hale\nBuild team\n-- \nRobin Hale\nroom 4.12",
         "end.\n\nBest regards,\nRobin Hale\nBuild team\n\n-- \nRobin Hale\nroom 4.12"},
        {"text\n-- \nsig\n\nafter", "text\n\n-- \nsig\n\nafter"},
        // The sign-off before a signature was taken for a name with the "-- " after it.
        {"\nCheers,\nRobin\n-- \nsig", "\nCheers,\nRobin\n\n-- \nsig"},
        // Must not change: a greeting before its paragraph, a comma that
        // ends a wrapped line, "wrote:" with a blank line after it.
        {"Hello Sam,\nI had a look at the build.", "Hello Sam,\nI had a look at the build."},
        {"\nHi all,\n\nthe build", "\nHi all,\n\nthe build"},
        {"We looked at the results and then,\nafter lunch, we\nwent home.",
         "We looked at the results and then,\nafter lunch, we\nwent home."},
        {"Sam wrote:\n\n> text", "Sam wrote:\n\n> text"},
    });
}

// A sign-off and its name, or a signature, stay one block of lines: joining
// and paragraph spacing neither run them together nor put blank lines between.
TEST_F(Repairs_test, MailStructureKeepsItsLinesThroughJoining)
{
    use_preset("Full Cleaning");
    set("rep-keep email structure", 1);
    EXPECT_EQ(clean("On Tue, Sam wrote:\n> the build\n> fails.\n\nFixed it.\n\nCheers,\nRobin\n"),
              "On Tue, Sam wrote:\n\nthe build fails.\n\nFixed it.\n\nCheers,\nRobin");
}

// Outlook's "-----Original Message-----" and the quoted message's headers
// under it were joined into one paragraph.
TEST_F(Repairs_test, OutlooksHeaderBlockKeepsItsLines)
{
    use_preset("Full Cleaning");
    set("rep-keep email structure", 1);
    EXPECT_EQ(clean("Thanks.\n\n-----Original Message-----\nFrom: Sam Porter <sam@example.org>\n"
                    "Sent: Tuesday, October 3, 2023 10:12 AM\nTo: Robin Smith\nSubject: RE: the build\n\n"
                    "The build fails\non every machine.\n"),
              "Thanks.\n\n-----Original Message-----\nFrom: Sam Porter <sam@example.org>\n"
              "Sent: Tuesday, October 3, 2023 10:12 AM\nTo: Robin Smith\nSubject: RE: the build\n\n"
              "The build fails on every machine.");
    // Without a blank line around it, and with its headers only as far as they go.
    EXPECT_EQ(clean("Thanks.\n----- Original Message -----\nFrom: Sam\nTo: Robin\nThe build fails\non it.\n"),
              "Thanks.\n\n----- Original Message -----\nFrom: Sam\nTo: Robin\n\nThe build fails on it.");
    // Must not change: header-like lines without the separator over them.
    EXPECT_EQ(clean("Sent: on Tuesday\nTo: all of the team\n"), "Sent: on Tuesday To: all of the team");
}

// The ">>>" of a Python example's prompts went with the reply marks.
TEST_F(Repairs_test, PythonPromptsAreNoReplyMarks)
{
    set("misc-remove reply marks", 1);
    set("rep-keep email structure", 1);
    expect_cleaned({
        {">>> 0.1\n0.1000000000000000055511151231257827", ">>> 0.1\n0.1000000000000000055511151231257827"},
        {"Try this:\n\n>>> a = 1\n>>> a + 1\n2\n>>>\n", "Try this:\n\n>>> a = 1\n>>> a + 1\n2\n>>>\n"},
        // Quotations three deep lose their marks: quoted lines or an
        // attribution around them.
        {"> On Mon, Robin wrote:\n>>> the text\n> more", "On Mon, Robin wrote:\n\nthe text\nmore"},
        {"On Mon, Robin wrote:\n>>> the text\n>>> more\n", "On Mon, Robin wrote:\n\nthe text\nmore\n"},
        {"text\n>>> the text\n>> more", "text\nthe text\nmore"},
    });
    // Without the e-mail repair, every ">" at a line's start is a reply mark.
    set("rep-keep email structure", 0);
    expect_cleaned({{">>> 0.1\n0.1", "0.1\n0.1"}});
}

TEST_F(Repairs_test, WordHyphenatedAtALineEndComesTogether)
{
    engine.words.assign({"defined", "available", "well", "known", "email", "self", "contained"});
    set("rep-rejoin hyphenated words", 1);
    expect_cleaned({
        {"as de-\nfined by", "as defined\nby"},
        {"avail-\n  able.", "available."},
        {"De-\nfined, then", "Defined,\nthen"},
        {"a well-\nknown example", "a well-known\nexample"},
        {"self-\ncontained", "self-contained"},
        {"an avail-\nable and de-\nfined", "an available\nand defined"},
        {"e-\nmail", "email"},
        {"EXCEPT WHEN OTHER-\nWISE STATED", "EXCEPT WHEN OTHERWISE\nSTATED"},
        {"SELF-\nCONTAINED", "SELF-CONTAINED"},
        // A date or a range of numbers keeps its hyphen; a command's "-"
        // operand stays with its option.
        {"on (2021-\n08-01) it", "on (2021-08-01)\nit"},
        {"run diff --new-file\n- foo", "run diff --new-file -\nfoo"},
        // Must not change: a year, a dash, a capital or a blank line after
        // the hyphen, a word in small letters after one in capitals, a reply
        // mark, the last line.
        {"The year 1998-\n2003 saw", "The year 1998-\n2003 saw"},
        {"wait --\nthen", "wait --\nthen"},
        {"well-\nKnown", "well-\nKnown"},
        {"AND-\nThen", "AND-\nThen"},
        {"AND-\nthen", "AND-\nthen"},
        {"de-\n\nfined", "de-\n\nfined"},
        {"> de-\n> fined", "> de-\n> fined"},
        {"end-", "end-"},
        {"the list:\n- item", "the list:\n- item"},
        {"use -a\n-b too", "use -a\n-b too"},
    });
}

TEST_F(Repairs_test, PageNumbersHeadersFootersAndFormFeedsGo)
{
    set("rep-remove page furniture", 1);
    expect_cleaned({
        {"runs over the\n\n   2\n\fpage break", "runs over the\npage break"},
        {"end.\n\n- 2 -\n\f\nPage 2 of 7\n\nNext page.", "end.\nNext page."},
        {"one\n\fPage 3\ntwo", "one\ntwo"},
        {"GPL  Page 1 of 3\ntext one\n\fGPL  Page 2 of 3\ntext two\n\fGPL  Page 3 of 3\ntext three\n\f",
         "text one\ntext two\ntext three"},
        {"first\nshadow-utils 4.13   2023-03-23   1\n\fSHADOW(5)\nsecond\nshadow-utils 4.13   2023-03-23   2\n\f"
         "SHADOW(5)\nthird\n",
         "first\nsecond\nthird\n"},
        // pdftotext splits a manual page's header and footer into three
        // lines; the first page's header stands at the start of the text;
        // the blank lines between the pieces go too.
        {"CP(1)\n\nUser Commands\n\nCP(1)\n\nNAME\ncp - copy\n\nGNU coreutils 9.1\n\n2022-09\n\n1\n\n"
         "\fCP(1)\n\nUser Commands\n\nCP(1)\n\nmore text\n\nGNU coreutils 9.1\n\n2022-09\n\n2\n\n\f",
         "NAME\ncp - copy\nmore text"},
        // The first page's header and its page number stand at the text's
        // start, pdftotext's lines apart: the number stayed.
        {"PREFACE\n\n1\n\nA.1. The Debian maze\ntext one\n\fPREFACE\n\n2\n\ntext two\n\fPREFACE\n\n3\n\ntext three\n",
         "A.1. The Debian maze\ntext one\ntext two\ntext three\n"},
        // A bullet parted from its item's text by the page break stands
        // among the next page's header lines and is no line of the page.
        {"CP(1)\nUser Commands\nCP(1)\ntext\n\fCP(1)\n\xE2\x80\xA2\nUser Commands\nCP(1)\nitem",
         "text\n\xE2\x80\xA2\nitem"},
        // Must not change: numbers in a list and lines that repeat away
        // from page breaks.
        {"Totals:\n12\n\n15\n\n2", "Totals:\n12\n\n15\n\n2"},
        {"Step\n1\nStep\n2\n", "Step\n1\nStep\n2\n"},
        {"Chapter\n\n1\n\nThe text.\n", "Chapter\n\n1\n\nThe text.\n"},
        {"a list\n1.\n2\n3\n\nlast words\n\fnext", "a list\n1.\n2\n3\n\nlast words\nnext"},
        // Lines of one page that differ only in their digits are no running
        // header: each was taken for one of the line before it.
        {"end.\n\fStep 1 of the plan\nStep 2 of the plan\nStep 3 of the plan\nStep 4 of the plan",
         "end.\nStep 1 of the plan\nStep 2 of the plan\nStep 3 of the plan\nStep 4 of the plan"},
    });
}

// A log titled on its first page, with pages of the given numbers of lines
// that differ only in their digits, each page after the first numbered; and
// the log as it is without the page numbers.
Clean_case log_pages(std::initializer_list<int> page_lines)
{
    std::string log = "Server log\n";
    std::string lines_only = log;
    int line = 0;
    int page = 0;
    for (const int lines : page_lines) {
        if (++page > 1)
            log += "\f- " + std::to_string(page) + " -\n";
        for (int i = 0; i < lines; ++i, ++line) {
            const std::string text = "2026-03-" + std::to_string(10 + line % 18) + " 12:0" + std::to_string(line % 10) +
                                     " worker " + std::to_string(line % 3) + " finished job " +
                                     std::to_string(1000 + 13 * line) + "\n";
            log += text;
            lines_only += text;
        }
    }
    return {log, lines_only};
}

// A removed line was no longer a line of its page, so the next one was again
// next to the page break: a log's lines, alike digits aside, went page by page
// down to the title, and the first line of a manual page's text after its
// header was taken for a page number. The lines of a page too short to have a
// body went as the next page's header.
TEST_F(Repairs_test, PageFurnitureNeverTakesLinesOfThePagesText)
{
    set("rep-remove page furniture", 1);
    const std::string header = "TAR(1)\nGNU TAR Manual\nTAR(1)\n";
    auto footer = [](int page) { return "GNU TAR 1.34\n2021-02-13\n" + std::to_string(page) + "\n\f"; };
    const std::string example = "Example:\n curl --abstract-unix-socket socketpath https://example.com\n";
    const std::string option = "--aws-sigv4 <provider1[:provider2[:region[:service]]]>\n";
    expect_cleaned({
        log_pages({8, 8, 8}),
        log_pages({20, 6, 20}),
        log_pages({20, 3, 3, 20}),
        // The exit status after the header: a number, but not at the break.
        {header + "RETURN VALUE\nTar's exit code tells whether it could\ndo what was asked.\n" + footer(1) + header +
             "0\nSuccessful termination.\n1\nSome files differ.\n" + footer(2),
         "RETURN VALUE\nTar's exit code tells whether it could\ndo what was asked.\n0\nSuccessful termination.\n1\n"
         "Some files differ."},
        // A label that stands next to one page break after another and in
        // the body of the pages too.
        {header + option + example + option + option + example + option + "Use this.\n" + footer(1) + header + example +
             option + option + example + option + option + footer(2),
         option + example + option + option + example + option + "Use this.\n" + example + option + option + example +
             option + option.substr(0, option.size() - 1)},
        // A line that keeps coming back in a page's body is no header where
        // it opens the next page (it went there as one seen at a break).
        {"Notes\nC.\nthe first item\nC.\nthe second item\nC.\nthe third item\nC.\nthe fourth item\nend of "
         "page\n\fC.\nthe last item\nand more text\nclosing words\n",
         "Notes\nC.\nthe first item\nC.\nthe second item\nC.\nthe third item\nC.\nthe fourth item\nend of "
         "page\nC.\nthe last item\nand more text\nclosing words\n"},
    });
}

TEST_F(Repairs_test, LostParagraphEndsAreFoundAtShortLinesAndOptions)
{
    set_list_ids(1);
    set("rep-dash word not list marker", 1); // as in "PDF Text"
    set("rep-find lost paragraph ends", 1);
    const std::string first = "The committee met four times during the year and its main\n"
                              "tasks were the review of the membership rules, the plans for\n"
                              "the spring meeting and the accounts of the treasurer, which\n";
    const std::string second = "The next meeting will be held in the town hall on the first\n"
                               "Monday of March, and every member is asked to come to it or\n"
                               "to send a note to the secretary before the end of February.";
    // Lines in capitals are wider than their letters say; lines that
    // extraction glued together are wider than the text.
    const std::string capitals = "THE SPRING MEETING AND THE ACCOUNTS OF THE TREASURER\n"
                                 "WERE ACCEPTED BY ALL MEMBERS WITHOUT A VOTE AT ALL\n";
    const std::string glued = "were accepted. The next meeting will be held in the town hall on the first Monday\n";
    expect_cleaned({
        {first + "were accepted.\n" + second, first + "were accepted.\n\n" + second},
        {first + "Contents\n" + second, first + "Contents\n\n" + second},
        // An option opens an entry of a manual page's option list.
        {"-a, --archive\nsame as -dR\n--attributes-only\ndon't copy the data\n-b like --backup",
         "-a, --archive\nsame as -dR\n\n--attributes-only\ndon't copy the data\n\n-b like --backup"},
        {"temperatures of\n-5 degrees", "temperatures of\n-5 degrees"},
        // Must not change: lines in capitals or glued together, a text of
        // short lines, a short line before a list item or a blank line, too
        // few lines to tell the width.
        {first + capitals + second, first + capitals + second},
        {glued + glued + first + second, glued + glued + first + second},
        {"Roses are red,\nviolets are blue,\nsugar is sweet\nand so are you\nsaid the card\non the table.",
         "Roses are red,\nviolets are blue,\nsugar is sweet\nand so are you\nsaid the card\non the table."},
        {first + "were:\n- the rules\n" + second, first + "were:\n- the rules\n\n" + second},
        {first + "done.\n\n" + second, first + "done.\n\n" + second},
        {"a long line of text that goes on\nshort\nanother long line of text",
         "a long line of text that goes on\nshort\nanother long line of text"},
    });
}

// In a narrow column, where a few lines glued together came close to each
// other as often as the full lines of any one width did, the glued ones were
// taken for the text's width, and every line of the column for a
// paragraph's last: "damaged on its way," / "" / "through electronic mail".
TEST_F(Repairs_test, GluedLinesDoNotSetTheWidthOfANarrowColumn)
{
    set("rep-find lost paragraph ends", 1);
    const std::string column = "the licence is sent with every copy of the programs,\n"
                               "and it tells you what you may do with it: you may copy it, give it away or sell it and "
                               "change it as long as you pass the same freedom on to people who get\n"
                               "it from you, and a copy that was damaged on its way,\n"
                               "through electronic mail is sent again by its\n"
                               "sender if it can still be had, and it may be sold together with other programs on one "
                               "disk as long as each of them is under its own terms and none\n"
                               "takes away from the others what they grant\n"
                               "to the people who get them, and this holds,\n"
                               "for every part of the program and for every copy of it that anyone makes or passes on. "
                               "patents are a danger to every free program, and the licence\n"
                               "says that any patent there is must be licensed for\n"
                               "the free use of everyone or not at all, and\n"
                               "each version of the licence is given a number that tells it apart from the others, and "
                               "a program may say which version applies to it and its parts\n"
                               "too, and a programmer who wants to use it in another\n";
    EXPECT_EQ(clean(column), column);
}

// Page furniture goes first, so that the repairs after it see the last line
// of a page next to the first of the next.
TEST_F(Repairs_test, RepairsSeeAcrossAPageBreakOnceItsFurnitureIsGone)
{
    engine.words.assign({"available"});
    set("rep-remove page furniture", 1);
    set("rep-rejoin hyphenated words", 1);
    EXPECT_EQ(clean("The text is avail-\n\n- 1 -\n\fable to all.\n"), "The text is available\nto all.\n");
}

TEST_F(Repairs_test, HeadingsStayApartFromTheirParagraph)
{
    set_list_ids(1);
    set("rep-keep headings", 1);
    expect_cleaned({
        {"NAME\n       shadow - shadowed password file", "NAME\n\n       shadow - shadowed password file"},
        {"text.\n\n1.3 Language used\nThe terms used in this document are",
         "text.\n\n1.3 Language used\n\nThe terms used in this document are"},
        {"1.3. Language used\nThe terms used in this document are",
         "1.3. Language used\n\nThe terms used in this document are"},
        {"end.\n\nResults\n1.5 million litres passed the weir",
         "end.\n\nResults\n\n1.5 million litres passed the weir"},
        // Must not change: a short line inside a paragraph, a paragraph's
        // first line, a line with closing punctuation or in small letters,
        // a heading that stands apart already.
        {"the river rose and\nThe Old Mill\nwas flooded by the water",
         "the river rose and\nThe Old Mill\nwas flooded by the water"},
        {"The survey of the river began\nin the spring, when the water",
         "The survey of the river began\nin the spring, when the water"},
        {"Dear all,\nthe results of the survey are in", "Dear all,\nthe results of the survey are in"},
        {"note this\nthe results of the survey are in", "note this\nthe results of the survey are in"},
        {"NAME\n\n  shadow", "NAME\n\n  shadow"},
    });
}

TEST_F(Repairs_test, HeadingsKeepTheirNumbersAsWritten)
{
    use_preset("Full Cleaning");
    EXPECT_EQ(clean("1.3. Language used"), "1. 3. Language used"); // the original presets' rule
    set("rep-keep headings", 1);
    EXPECT_EQ(clean("1.3. Language used\n\n1. First item"), "1.3. Language used\n\n1. First item");
}

// Wrapped at 66 to 70 columns, as a mail program or editor wraps text.
constexpr const char* wrapped_paragraph = "This is a hard-wrapped paragraph whose lines run up to about seventy\n"
                                          "characters wide, so that each one ends because the next word would\n"
                                          "not fit on it, as a mail program or an editor wraps a text, and it\n"
                                          "has a short end.";

TEST_F(Repairs_test, LinesThatWereNeverWrappedStandApart)
{
    set("rep-keep unwrapped lines", 1);
    expect_cleaned({
        {"3. About this document\n3.1. Guiding rules", "3. About this document\n\n3.1. Guiding rules"},
        {"-a, --archive\nsame as -dR --preserve=all\n--attributes-only\ndon't copy the file data, just the attributes",
         "-a, --archive\n\nsame as -dR --preserve=all\n\n--attributes-only\n\n"
         "don't copy the file data, just the attributes"},
        {">>> 0.1\n0.1000000000000000055511151231257827", ">>> 0.1\n\n0.1000000000000000055511151231257827"},
        // A paragraph a line, each wider than any text is wrapped at.
        {std::string(130, 'a') + "\n" + std::string(125, 'b'), std::string(130, 'a') + "\n\n" + std::string(125, 'b')},
        // Judged at the block's start, and held to past the lines it was judged by.
        {"one\ntwo\nthree\nfour\nfive\nsix\nseven\neight\nnine",
         "one\n\ntwo\n\nthree\n\nfour\n\nfive\n\nsix\n\nseven\n\neight\n\nnine"},
        // Must not change: hard-wrapped text, also when its lines were
        // wrapped at different widths, and list items in it.
        {wrapped_paragraph, wrapped_paragraph},
        {"The river rose in the spring, and the mill by the old bridge was flooded\n"
         "before anyone had time\n"
         "to take the grain out of it; the miller said that he had never seen the\n"
         "water so high",
         "The river rose in the spring, and the mill by the old bridge was flooded\n"
         "before anyone had time\n"
         "to take the grain out of it; the miller said that he had never seen the\n"
         "water so high"},
        {"one line only", "one line only"},
    });
    // A line end before a list item tells nothing: joining ends a paragraph there.
    set_list_ids(1);
    expect_cleaned({{"The build needs the following packages, which the script installs:\n- cmake\n- ninja-build",
                     "The build needs the following packages, which the script installs:\n- cmake\n- ninja-build"}});
}

// A changelog or NEWS file without blank lines ran into one paragraph: an
// entry's heading, its items and its sign-off, a NEWS item and the next
// release's number.
TEST_F(Repairs_test, LogEntriesKeepTheirHeadingsItemsAndSignOffsApart)
{
    set_list_ids(1);
    set("rep-dash word not list marker", 1);
    set("rep-keep log entries", 1);
    expect_cleaned({
        {"bash (5.2-3) unstable; urgency=medium\n  * Apply upstream patches.\n    Closes: #1024602.\n"
         " -- Matthias Klose <doko@debian.org>  Sat, 31 Dec 2022 11:32:01 +0100\nbash (5.2-2) unstable; urgency=low",
         "bash (5.2-3) unstable; urgency=medium\n\n  * Apply upstream patches.\n    Closes: #1024602.\n\n"
         " -- Matthias Klose <doko@debian.org>  Sat, 31 Dec 2022 11:32:01 +0100\n\nbash (5.2-2) unstable; urgency=low"},
        // As pdftotext -raw gives it, without the indentation.
        {"bc (1.07.1-2) unstable; urgency=medium\n* Fix the watch file\n"
         "-- Ryan Kavanagh <rak@debian.org> Thu, 22 Mar 2018 12:20:34 -0400",
         "bc (1.07.1-2) unstable; urgency=medium\n\n* Fix the watch file\n\n"
         "-- Ryan Kavanagh <rak@debian.org> Thu, 22 Mar 2018 12:20:34 -0400"},
        {"  [ Ond\xC5\x99"
         "ej Nov\xC3\xBD ]\n  * d/copyright: Use https\n  [ Anne-Marie Kavanagh ]\n  * drop a target",
         "  [ Ond\xC5\x99"
         "ej Nov\xC3\xBD ]\n\n  * d/copyright: Use https\n\n  [ Anne-Marie Kavanagh ]\n\n  * drop a target"},
        {"2024-05-01  Ada Lovelace  <ada@example.org>\n\t* engine.c (run): Check the size.",
         "2024-05-01  Ada Lovelace  <ada@example.org>\n\n\t* engine.c (run): Check the size."},
        {"43.beta.1\n - build: fix dist tarball creation\n43.beta\n - symbolic: folder icons",
         "43.beta.1\n - build: fix dist tarball creation\n\n43.beta\n - symbolic: folder icons"},
        // Must not change: an item's lines set in as far as its marker or
        // farther, an indented first line of a paragraph, items in a row,
        // quoted lines, an e-mail signature, a shell test and a call that
        // look like an entry's lines.
        {"- an item that wraps\nonto a line as far left as its marker\n  * a nested one\n    going on",
         "- an item that wraps\nonto a line as far left as its marker\n  * a nested one\n    going on"},
        // An item that opens its block, set in by chance as a web page's copy may have it.
        {"\n  2. Grant of Licence. Subject to the terms\nLicense, each Contributor grants",
         "\n  2. Grant of Licence. Subject to the terms\nLicense, each Contributor grants"},
        {"    The first line of a paragraph is set in\nand the paragraph goes on.",
         "    The first line of a paragraph is set in\nand the paragraph goes on."},
        {"  * one\n  * two\n- three", "  * one\n  * two\n- three"},
        {">   * quoted item\n> and its text", ">   * quoted item\n> and its text"},
        {"Thanks.\n-- \nRobin Hale <robin@example.org>", "Thanks.\n-- \nRobin Hale <robin@example.org>"},
        {"if\n  [ -f /etc/profile ]\nthen", "if\n  [ -f /etc/profile ]\nthen"},
        {"We call run (x, y); urgency=high is the default\nfor it.",
         "We call run (x, y); urgency=high is the default\nfor it."},
    });
}

// "Web Text" ran the lines of a browser's copy (each a paragraph, heading,
// list item or code line) into one another.
TEST_F(Repairs_test, WebTextKeepsTheLinesOfABrowsersCopy)
{
    use_preset("Web Text");
    EXPECT_EQ(clean("3. About this document\n3.1. Guiding rules\n\nFirst the rules.\n\nSteps:\n"
                    "Download the image\nWrite it to a stick\n"),
              "3. About this document\n\n3.1. Guiding rules\n\nFirst the rules.\n\nSteps:\n\n"
              "Download the image\n\nWrite it to a stick");
    EXPECT_EQ(clean(std::string(wrapped_paragraph) + "\n"),
              "This is a hard-wrapped paragraph whose lines run up to about seventy characters wide, so that "
              "each one ends because the next word would not fit on it, as a mail program or an editor wraps a "
              "text, and it has a short end.");
}

} // namespace
