// SPDX-License-Identifier: GPL-3.0-or-later
// The cleaning run as a whole: text to lines and back, the settings a run
// takes, the order of the passes and the built-in presets.
#include "engine_fixture.h"

#include <string>

namespace {

// Checks whole cleaning runs of the fixture's engine: clean_text on raw text, clean_lines on a
// Line_list, how settings are read and clamped, the order of the passes, and the built-in presets
// on sample texts. Each test changes named settings through set and set_text, or loads a preset
// with use_preset, and then runs a cleaning through clean or the engine itself. Settings build up
// within one test but start afresh in the next, because Google Test builds a new fixture for each
// TEST_F. Output of clean_text uses CRLF, while every expectation on clean is written with bare
// line feeds.
class Pipeline_test : public Engine_test {};

struct Text_case {
    // Label that SCOPED_TRACE attaches to a failure, so a failing row can be found among the
    // cases.
    const char* name;
    std::string input;
    std::string expected;
};

TEST_F(Pipeline_test, WithEverySwitchOffOnlyLineEndsChange)
{
    // Line feeds become CRLF, and a CR that does not start a CRLF is dropped: "a\rb" gives "ab",
    // and "a\r\r\nb" loses only its first CR. A final line end stays, so the empty last line it
    // implies survives. Blanks, tabs, reply marks, list-like lines, form feeds and invalid byte
    // sequences all come through byte for byte.
    const Text_case cases[] = {
        {"empty text", "", ""},
        {"one line", "one line", "one line"},
        {"line feeds", "a\nb\nc", "a\r\nb\r\nc"},
        {"CRLF", "a\r\nb", "a\r\nb"},
        {"lone CR joins its neighbours", "a\rb", "ab"},
        {"CR before CRLF", "a\r\r\nb", "a\r\nb"},
        {"only a CR", "\r", ""},
        {"final line end keeps an empty last line", "a\r\n", "a\r\n"},
        {"only line ends", "\n\n", "\r\n\r\n"},
        {"untouched layout", "  two  blanks\t tab \n> quoted\n1. not a list\n- dash\n\n   \n",
         "  two  blanks\t tab \r\n> quoted\r\n1. not a list\r\n- dash\r\n\r\n   \r\n"},
        {"UTF-8 and invalid bytes", "caf\xc3\xa9 \xe2\x80\xa2 \xff\xc3( \x80\x95\xb7\x01\x7f",
         "caf\xc3\xa9 \xe2\x80\xa2 \xff\xc3( \x80\x95\xb7\x01\x7f"},
        {"form feed", "end\f\nnext", "end\f\r\nnext"},
    };
    for (const Text_case& c : cases) {
        SCOPED_TRACE(c.name);
        // clean_text takes and returns the whole text, so the cases can compare the line ends
        // directly.
        EXPECT_EQ(engine.clean_text(c.input), c.expected);
    }
}

TEST_F(Pipeline_test, EmptyTextStaysEmptyUnderEveryPreset)
{
    // Every built-in preset is tried with each tab replace mode from 0 to 4. Wrapping at 20
    // characters and list formatting are switched on as well, so those passes must also cope with
    // no text at all.
    for (std::string_view preset : builtin_preset_names) {
        SCOPED_TRACE(preset);
        use_preset(preset);
        for (int tab_replace : {0, 1, 2, 3, 4}) {
            SCOPED_TRACE(tab_replace);
            set("misc-tab replace", tab_replace);
            set("para-max chars on para line", 20);
            set("list-format", 1);
            // Empty input must give empty output, not a lone line end.
            EXPECT_EQ(engine.clean_text(""), "");
        }
    }
}

TEST_F(Pipeline_test, CleansAnEmptyLineListWithoutFailing)
{
    // Loads a preset and the settings that bring in wrapping and list formatting, so that those
    // passes also get a list with no lines.
    use_preset("Full Cleaning");
    set("para-max chars on para line", 20);
    set("list-format", 1);
    Line_list lines;
    // clean_lines changes the list in place; with no lines it must neither fail nor add a line.
    engine.clean_lines(lines);
    EXPECT_TRUE(lines.empty());
}

TEST_F(Pipeline_test, WrappingPutsLineEndsInsideALine)
{
    set("para-max chars on para line", 5);
    // With a width of 5, "aaaa bbbb" is too long and breaks after "aaaa".
    Line_list lines = {"aaaa bbbb", "cc"};
    engine.clean_lines(lines);
    // The break goes into the same element as CRLF, so the list still holds two entries and "cc"
    // is not moved or joined.
    EXPECT_EQ(lines, (Line_list{"aaaa\r\nbbbb", "cc"}));
}

// A cleaning by the hot key while the Cleaning Options dialog was open used
// to overwrite the dialog's working copy with the current settings.
TEST_F(Pipeline_test, RunUsesTheCurrentSettingsAndLeavesTheWorkingCopyAlone)
{
    use_preset("Full Cleaning");
    set("misc-tab replace", 2);
    set_text("misc-find 3", "x");
    set_text("misc-replace 3", "y");
    // Makes the working copy equal to the current settings, then changes only the copy: tab mode 4
    // and an empty find 3.
    prefs.copy_prefs(prefs.current_prefs, prefs.temp_prefs);
    prefs.set_temp_num(Number_key::misc_tab_replace, 4);
    prefs.set_temp_text(Text_key::misc_find_3, "");
    // A copy taken by value, so the comparison after the run catches any write to temp_prefs.
    const Settings_record working = prefs.temp_prefs;

    // The tab becomes "," under mode 2 and "x" becomes "y" under find 3. Both come from
    // current_prefs, because the copy would keep the tab and replace nothing.
    EXPECT_EQ(clean("a\tx"), "a,y");
    EXPECT_EQ(prefs.temp_prefs, working);
}

TEST_F(Pipeline_test, EachRunReadsTheSettingsAnew)
{
    EXPECT_EQ(clean("a\tb"), "a\tb");
    // Changing current_prefs directly between runs must show in the next run, so no run may keep a
    // value from the run before.
    prefs.current_prefs.set_num("misc-tab replace", 2);
    EXPECT_EQ(clean("a\tb"), "a,b");
    prefs.current_prefs.set_num("misc-tab replace", 4);
    // Mode 4 keeps the tab again, which shows mode 2 was not kept from the previous run.
    EXPECT_EQ(clean("a\tb"), "a\tb");
}

TEST_F(Pipeline_test, ClampsOutOfRangeNumbers)
{
    // key and value give the setting under test; tab_replace picks whether blanks become tabs or
    // tabs become blanks in that case.
    struct Clamp_case {
        const char* key;
        int value;
        int tab_replace;
        std::string input;
        std::string expected;
    };
    // 999 is the highest value these numbers are clamped to, as the cases below expect.
    const std::string blanks_999(999, ' ');
    // Tab stops of 0 or -5 are raised to 1, so a tab becomes one blank and one blank becomes a
    // tab. 5000 drops to 999, so a leading tab expands to 999 blanks, and a single blank is too
    // short to become a tab.
    const Clamp_case cases[] = {
        {"spac-tab stops", 0, 0, "a\tb", "a b"},   {"spac-tab stops", -5, 0, "a\tb", "a b"},
        {"spac-tab stops", 0, 1, "a b", "a\tb"},   {"spac-tab stops", 5000, 0, "\tb", blanks_999 + "b"},
        {"spac-tab stops", 5000, 1, "a b", "a b"},
    };
    for (const Clamp_case& c : cases) {
        // Names the key, the value and the tab mode in the failure message, since the same key
        // repeats across cases.
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.value) + ", tab replace " +
                     std::to_string(c.tab_replace));
        set(c.key, c.value);
        set("misc-tab replace", c.tab_replace);
        EXPECT_EQ(clean(c.input), c.expected);
    }
}

TEST_F(Pipeline_test, ClampsIndentationAndParagraphSpacing)
{
    set("spac-adjust para indent", 1);
    set("spac-num spaces to indent", -3);
    // An indent of -3 is raised to 0, so the two leading blanks are removed rather than left or
    // grown.
    EXPECT_EQ(clean("  x"), "x");
    set("spac-num spaces to indent", 5000);
    // An indent of 5000 is lowered to 999 blanks before "x".
    EXPECT_EQ(clean("x"), std::string(999, ' ') + "x");

    set("spac-adjust para indent", 0);
    set("spac-adjust para spacing", 1);
    set("spac-lines between paras", -1);
    // Lines between paragraphs of -1 becomes 0, so the blank line between "a" and "b" goes.
    EXPECT_EQ(clean("a\n\nb"), "a\nb");
    set("spac-lines between paras", 2000);
    // 2000 becomes 999, giving 999 empty lines between "a" and "b", that is 1000 line feeds in
    // all.
    EXPECT_EQ(clean("a\nb"), "a\n" + std::string(999, '\n') + "b");
}

TEST_F(Pipeline_test, NegativeParagraphWidthMeansUnlimited)
{
    set("para-max chars on para line", -7);
    // A width below zero does not wrap at all, so the 14 characters stay on one line.
    EXPECT_EQ(clean("aaaa bbbb cccc"), "aaaa bbbb cccc");
}

// Order of the passes.

TEST_F(Pipeline_test, PairWhoseReplacementHoldsItsFindTextRunsOnce)
{
    set_text("misc-find 0", "cat");
    set_text("misc-replace 0", "cats");
    // Find and replace runs on each line, so both "cat"s change. The pair must be applied only
    // once, because "cats" holds "cat" again and a second run would make "catss".
    EXPECT_EQ(clean("a cat\ncat"), "a cats\ncats");
}

TEST_F(Pipeline_test, ReplacementHoldingTheFindTextInOtherCapitalsRunsOnce)
{
    // "Cat" -> "cats" used to run twice and turn "cat" into "catss".
    set_text("misc-find 0", "Cat");
    set_text("misc-replace 0", "cats");
    // Matching ignores case by default, so "cat" and "CAT" both match "Cat", and each becomes
    // "cats" only once.
    EXPECT_EQ(clean("cat CAT"), "cats cats");

    set("misc-case sensitive", 1);
    // With case sensitivity on, only the exact "Cat" matches, and the lower-case "cat" stays.
    EXPECT_EQ(clean("cat Cat"), "cat cats");
}

TEST_F(Pipeline_test, FindReplaceRunsAgainOnJoinedLines)
{
    set("para-remove line breaks", 1);
    set_text("misc-find 1", "te h");
    set_text("misc-replace 1", "the");
    // The find text "te h" spans the line break, so only a run after the lines are joined can
    // match it.
    EXPECT_EQ(clean("foo te\nh bar"), "foo the bar");

    set("para-remove line breaks", 0);
    // With joining off, no run sees "te h", so the text stays as it was.
    EXPECT_EQ(clean("foo te\nh bar"), "foo te\nh bar");
}

TEST_F(Pipeline_test, RemovesReplyMarksBeforeJoining)
{
    set("misc-remove reply marks", 1);
    set("para-remove line breaks", 1);
    // Both reply marks go before the lines are joined; otherwise "> " would end up in the middle
    // of the joined line.
    EXPECT_EQ(clean("> line one\n> line two"), "line one line two");
}

TEST_F(Pipeline_test, ReplacesTabsBeforeJoining)
{
    set("misc-tab replace", 2);
    set("para-remove line breaks", 1);
    set("para-indented makes new para", 1);
    set("para-num indent spaces for new para", 1);
    // Under mode 2 the leading tab becomes "," before joining, so "two" no longer starts with an
    // indent and no new paragraph begins. The line is joined with one blank, which gives "one
    // ,two".
    EXPECT_EQ(clean("one\n\ttwo"), "one ,two");
}

TEST_F(Pipeline_test, SecondFindReplaceRunComesAfterCapitals)
{
    set("corr-cap first letter", 1);
    set_text("misc-find 0", "cat");
    set_text("misc-replace 0", "cats. dog");
    // The replacement brings in a sentence end, yet "dog" after it stays in small letters. This
    // holds only if the capital pass never saw the replaced text.
    EXPECT_EQ(clean("my cat"), "my cats. dog");
}

TEST_F(Pipeline_test, SpellingKeepsTheCapitalGivenBySentenceStart)
{
    set("corr-cap first letter", 1);
    set("corr-correct spelling", 1);
    add_misspelling("teh", "the");
    // "teh" starts a sentence, so it has a capital when the spelling pass swaps it, and the swap
    // must keep that capital on "The".
    EXPECT_EQ(clean("end. teh cat"), "End. The cat");
}

TEST_F(Pipeline_test, MarkerSpacingUndoesSentenceSpacingAfterAListMarker)
{
    set("spac-clean up sent spacing", 1);
    set("spac-num spaces between sents", 2);
    set("corr-cap first letter", 1);
    // With only sentence spacing on, the period after "1" counts as a sentence end and gets two
    // blanks.
    EXPECT_EQ(clean("1. item"), "1.  Item");
    set("list-id numbers", 1);
    // With list numbers found, the marker spacing pass sets "1." back to one blank, while the
    // capital stays.
    EXPECT_EQ(clean("1. item"), "1. Item");
}

TEST_F(Pipeline_test, WrapsAfterMarkerSpacing)
{
    set("list-id numbers", 1);
    set("list-format", 1);
    set("list-max line length", 8);
    // The five blanks after "1." shrink to one first, so "1. aaaa" is 7 characters and fits in 8.
    // "bbbb" then wraps, indented by three blanks, the width of "1. ". Wrapping before that would
    // have met a first line of 11 characters.
    EXPECT_EQ(clean("1.     aaaa bbbb"), "1. aaaa\n   bbbb");
}

// The built-in presets on small real-world samples.

const std::string mail_sample = "> Hi Bob,\n"
                                ">\n"
                                "> THanks for teh notes.  I read them\n"
                                "> last night and they   look fine.\n"
                                ">\n"
                                "> Three things:\n"
                                "> 1. check the totals\n"
                                "> 2. fix the dates\n"
                                ">\n"
                                "> -- \n"
                                "> Ann\n";

// Holds a runs-together sentence end, extra blanks, a form feed before a numbered heading, a
// misspelling, line-start marks, and no final line end.
const std::string pdf_sample = "Chapter 2\n"
                               "\n"
                               "The results of the study were clear. Most\n"
                               "readers preferred the   shorter version.\n"
                               "Further work is planned for next\n"
                               "year.\n"
                               "\f3. Methods\n"
                               "\n"
                               "We used two methods:\n"
                               "\xe2\x80\xa2 surveys of teh readers\n"
                               "\xe2\x80\xa2 interviews with\n"
                               "editors";

TEST_F(Pipeline_test, FullCleaningRebuildsAQuotedMail)
{
    use_preset("Full Cleaning");
    add_misspelling("teh", "the");
    // The CRLF input loses its reply marks and its extra blanks. Lines join into paragraphs, each
    // followed by a blank line, and each list item becomes a paragraph with a capital. "THanks"
    // and "teh" are corrected, the sign-off "-- " joins the name after it, and the final line end
    // goes.
    EXPECT_EQ(clean(crlf(mail_sample)), "Hi Bob,\n"
                                        "\n"
                                        "Thanks for the notes.  I read them last night and they look fine.\n"
                                        "\n"
                                        "Three things:\n"
                                        "\n"
                                        "1. Check the totals\n"
                                        "\n"
                                        "2. Fix the dates\n"
                                        "\n"
                                        "-- Ann");
}

TEST_F(Pipeline_test, LightCleaningKeepsTheLinesOfAQuotedMail)
{
    use_preset("Light Cleaning");
    add_misspelling("teh", "the");
    // The same corrections happen, but the line breaks stay. List items keep their lines with two
    // blanks after the marker, the trailing blank after "--" is cut, and the final line end stays.
    EXPECT_EQ(clean(crlf(mail_sample)), "Hi Bob,\n"
                                        "\n"
                                        "Thanks for the notes.  I read them\n"
                                        "last night and they look fine.\n"
                                        "\n"
                                        "Three things:\n"
                                        "1.  Check the totals\n"
                                        "2.  Fix the dates\n"
                                        "\n"
                                        "--\n"
                                        "Ann\n");
}

TEST_F(Pipeline_test, RemoveFormattingOnlyChangesNothingButLineEnds)
{
    use_preset("Remove Formatting Only");
    add_misspelling("teh", "the");
    // Both samples already use bare line feeds, so nothing changes, not even the listed
    // misspelling.
    EXPECT_EQ(clean(mail_sample), mail_sample);
    EXPECT_EQ(clean(pdf_sample), pdf_sample);
}

TEST_F(Pipeline_test, AcrobatPdfEndsParagraphsAtSentenceEnds)
{
    use_preset("Acrobat PDF");
    add_misspelling("teh", "the");
    // A line ending in a sentence end closes its paragraph, so "Further work" starts a new one.
    // The form feed goes, split lines without a sentence end join, and the sentences inside a
    // paragraph get two blanks.
    EXPECT_EQ(clean(pdf_sample), "Chapter 2\n"
                                 "\n"
                                 "The results of the study were clear.  Most readers preferred the shorter version.\n"
                                 "\n"
                                 "Further work is planned for next year.\n"
                                 "\n"
                                 "3. Methods\n"
                                 "\n"
                                 "We used two methods:\n"
                                 "\n"
                                 "\xe2\x80\xa2 surveys of the readers\n"
                                 "\n"
                                 "\xe2\x80\xa2 interviews with editors");
}

TEST_F(Pipeline_test, FullCleaningJoinsAcrossSentenceEndsOfAPdf)
{
    use_preset("Full Cleaning");
    add_misspelling("teh", "the");
    // Unlike the previous preset, the lines join across the sentence end after "version.", so the
    // first three sentences make one paragraph.
    EXPECT_EQ(clean(pdf_sample), "Chapter 2\n"
                                 "\n"
                                 "The results of the study were clear.  Most readers preferred the shorter version.  "
                                 "Further work is planned for next year.\n"
                                 "\n"
                                 "3. Methods\n"
                                 "\n"
                                 "We used two methods:\n"
                                 "\n"
                                 "\xe2\x80\xa2 surveys of the readers\n"
                                 "\n"
                                 "\xe2\x80\xa2 interviews with editors");
}

// "PDF Text" and "Web Text" put two spaces after every sentence end where
// the text had one; the older presets keep their rule.
TEST_F(Pipeline_test, PdfTextAndWebTextKeepTheSpacingAfterASentenceEnd)
{
    const std::string text = "The build of the project ends with an error. It fails\n"
                             "on every machine we have.  Then it passes.\n";
    const std::string joined_at_sentence_end = "The build of the project ends with an error on every\n"
                                               "machine we have. It fails, and then it passes again.\n"
                                               "This goes on.\n";
    // Each preset keeps the single blank after "error." and the two after "have.", while the lines
    // still join.
    for (const char* preset : {"PDF Text", "Web Text"}) {
        use_preset(preset);
        EXPECT_EQ(clean(text), "The build of the project ends with an error. It fails on every machine we have.  "
                               "Then it passes.")
            << preset;
    }
    // This runs under "Web Text", the last preset the loop set, and the line break inside "on
    // every machine" joins with one blank.
    EXPECT_EQ(clean(joined_at_sentence_end), "The build of the project ends with an error on every machine we "
                                             "have. It fails, and then it passes again. This goes on.");
    use_preset("Full Cleaning");
    // For contrast, "Full Cleaning" turns the single blank after "error." into two.
    EXPECT_EQ(clean(text), "The build of the project ends with an error.  It fails on every machine we have.  "
                           "Then it passes.");
}

// In justified text a line that reaches the full width goes on, whatever
// its last word: "PDF Text" ended a paragraph at each such line that ended
// a sentence, also where a word hyphenated across it came together, and at
// each that ended with ":" before the paragraph's short last line.
TEST_F(Pipeline_test, PdfTextJoinsAFullLineOfJustifiedTextAcrossItsSentenceEnd)
{
    use_preset("PDF Text");
    const std::string text = "To send us a change, fork the project and open a pull request from\n"
                             "your copy; for that you need to be able to log in to the GitHub site.\n"
                             "If you don't already have a GitHub account, make one for free: it\n"
                             "takes a minute, and the same account works for every other project\n"
                             "on the site.\n"
                             "Python is a high-level, general-purpose and dynamic programming lan-\n"
                             "guage. It incorporates modules, exceptions, dynamic typing, very high\n"
                             "level dynamic data types, and classes, and it supports several ways\n"
                             "of programming beyond the object-oriented one, such as the following:\n"
                             "procedural and functional programming.\n"
                             "The next paragraph starts here and runs on for a while until its\n"
                             "last line, which is short.\n";
    // Lines that reach the full width join even where they end in a sentence end or in ":", and
    // "lan-" with "guage." becomes one word. A paragraph ends only after the short last lines "on
    // the site." and "procedural and functional programming.".
    EXPECT_EQ(clean(text), "To send us a change, fork the project and open a pull request from your copy; for that you "
                           "need to be able to log in to the GitHub site. If you don't already have a GitHub account, "
                           "make one for free: it takes a minute, and the same account works for every other project "
                           "on the site.\n\n"
                           "Python is a high-level, general-purpose and dynamic programming language. It incorporates "
                           "modules, exceptions, dynamic typing, very high level dynamic data types, and classes, and "
                           "it supports several ways of programming beyond the object-oriented one, such as the "
                           "following: procedural and functional programming.\n\n"
                           "The next paragraph starts here and runs on for a while until its last line, which is "
                           "short.");
    // Must not change: a full line before a label, a section number, a
    // command or a heading in capitals, which begin a paragraph of their own.
    const std::string labels = "Q: Why does the program read its whole input before it writes any\n"
                               "of its output, and how much memory does it then take while it does that?\n"
                               "A: It needs to see the lines around each one before it decides, so\n"
                               "it keeps as many of them as it looks at, and a few whole pieces of text.\n"
                               "1.2. The pieces are about sixty kilobytes each, and never fewer lines.\n"
                               "$ quillmend-clean -p \"PDF Text\" < input.txt > output.txt\n"
                               "and its output is then written to the file that stands last on the line.\n"
                               "SEE ALSO\n";
    // Each line that starts with a label such as "Q:" or "A:", a section number, a "$" command or
    // a heading in capitals begins a paragraph. The line after the command also stands alone, so
    // none of them join the full lines before them.
    EXPECT_EQ(clean(labels), "Q: Why does the program read its whole input before it writes any of its output, and how "
                             "much memory does it then take while it does that?\n\n"
                             "A: It needs to see the lines around each one before it decides, so it keeps as many of "
                             "them as it looks at, and a few whole pieces of text.\n\n"
                             "1.2. The pieces are about sixty kilobytes each, and never fewer lines.\n\n"
                             "$ quillmend-clean -p \"PDF Text\" < input.txt > output.txt\n\n"
                             "and its output is then written to the file that stands last on the line.\n\n"
                             "SEE ALSO");
}

// Hyphens and dashes at a line's end or start: "PDF Text" made "(2021-" +
// "08-01)" into "(2021- 08-01)", the "-" after an option a list item, and
// an option that goes on a sentence of a full line an entry of its own.
TEST_F(Pipeline_test, PdfTextKeepsHyphensAndDashesAtLineEndsInTheirText)
{
    use_preset("PDF Text");
    const std::string text = "The format of the archive was changed in the release of this summer\n"
                             "and all the files written since then carry their dates, which look\n"
                             "like this one, the date of the first release of the new format: (2021-\n"
                             "08-01). Older files are compared with the newer ones by diff --new-file\n"
                             "- foo, which reads the old file from its input, and writes the lines\n"
                             "that differ. Empty blocks of a file are made sparse when it is told\n"
                             "to, and so are blocks of a long enough sequence of zero bytes. Use\n"
                             "--sparse=never to inhibit the creation of sparse files entirely.\n"
                             "-a, --archive\n"
                             "same as -dR --preserve=all\n"
                             "--attributes-only\n"
                             "don't copy the file data, just the attributes\n";
    // The number split after a hyphen joins with no blank between its parts. A "-" starting a line
    // stays inside the sentence rather than becoming a list item, and the option "--sparse=never"
    // joins the sentence it continues. The lines that start with options and their descriptions
    // each become a paragraph.
    EXPECT_EQ(clean(text), "The format of the archive was changed in the release of this summer and all the files "
                           "written since then carry their dates, which look like this one, the date of the first "
                           "release of the new format: (2021-08-01). Older files are compared with the newer ones by "
                           "diff --new-file - foo, which reads the old file from its input, and writes the lines that "
                           "differ. Empty blocks of a file are made sparse when it is told to, and so are blocks of a "
                           "long enough sequence of zero bytes. Use --sparse=never to inhibit the creation of sparse "
                           "files entirely.\n\n"
                           "-a, --archive\n\nsame as -dR --preserve=all\n\n"
                           "--attributes-only\n\ndon't copy the file data, just the attributes");
}

// "PDF Text" and "Web Text" changed the case an author set: "CPython" to
// "Cpython", "b) use" to "B) use", a sentence's first word in small letters.
TEST_F(Pipeline_test, PdfTextAndWebTextKeepTheCaseOfEveryLetter)
{
    const std::string text = "The interpreter is CPython, built with GLib (tar, ar, .deb etc.) with care.\n\n"
                             "b) use the tool\n\nfakeroot works by replacing the library.\n";
    for (const char* preset : {"PDF Text", "Web Text"}) {
        use_preset(preset);
        // Mixed capitals inside a word, the small-letter marker "b)" and a sentence that starts in
        // small letters all keep their case under both presets.
        EXPECT_EQ(clean(text), "The interpreter is CPython, built with GLib (tar, ar, .deb etc.) with care.\n\n"
                               "b) use the tool\n\nfakeroot works by replacing the library.")
            << preset;
    }
}

// A changelog without blank lines ran into one paragraph under "PDF Text"
// and "Web Text": an entry's heading, its items, its sign-off and the next
// entry's heading.
constexpr const char* changelog = "bc (1.07.1-2) unstable; urgency=medium\n"
                                  "  * Fix circular dependency in Makefile\n"
                                  "    Thanks: Steve Langasek (Closes: #889176)\n"
                                  "  * Update Vcs-* fields to point to salsa\n"
                                  " -- Ryan Kavanagh <rak@debian.org>  Thu, 22 Mar 2018 12:20:34 -0400\n"
                                  "bc (1.07.1-1) unstable; urgency=medium\n"
                                  "  * New upstream version 1.07.1\n"
                                  " -- Ryan Kavanagh <rak@debian.org>  Sun, 18 Mar 2018 10:00:00 -0400\n";

TEST_F(Pipeline_test, PdfTextAndWebTextKeepTheEntriesOfAChangelogApart)
{
    for (const char* preset : {"PDF Text", "Web Text"}) {
        use_preset(preset);
        // Each heading, each item and each sign-off becomes its own paragraph. The item's indented
        // continuation joins its item, leading blanks go, and the two blanks inside each sign-off
        // shrink to one.
        EXPECT_EQ(clean(changelog), "bc (1.07.1-2) unstable; urgency=medium\n\n"
                                    "* Fix circular dependency in Makefile Thanks: Steve Langasek (Closes: #889176)\n\n"
                                    "* Update Vcs-* fields to point to salsa\n\n"
                                    "-- Ryan Kavanagh <rak@debian.org> Thu, 22 Mar 2018 12:20:34 -0400\n\n"
                                    "bc (1.07.1-1) unstable; urgency=medium\n\n"
                                    "* New upstream version 1.07.1\n\n"
                                    "-- Ryan Kavanagh <rak@debian.org> Sun, 18 Mar 2018 10:00:00 -0400")
            << preset;
    }
}

// The repair presets leave their own output as it is. "e.g." at a line's
// start was taken for the list marker "e." and became "e. g.", and then "E. G.".
TEST_F(Pipeline_test, PdfTextAndWebTextLeaveTheirOwnOutputAsItIs)
{
    // The word list holds exactly the joined forms of the words hyphenated across lines in the
    // fourth text.
    engine.words.assign({"available", "defined"});
    // Samples cover reply headers with a signature, bare and numbered marks with no text after
    // them, form feeds, and abbreviations that look like a list marker at a line's start.
    const std::string texts[] = {
        pdf_sample,
        "We use tools,\ne.g., hammers and nails.\n\ne.g. this one\ni.e. that one",
        "On Tue, Sam wrote:\n> the build\n> fails.\n\nFixed it.\n\nCheers,\nRobin\n-- \nRobin Hale\nroom 4.12",
        "\xE2\x80\xA2\n\n\xE2\x80\xA2 compat42\n-\n- item two\n1.\n2. item\nThe text is avail-\nable, as de-\nfined.",
        // A form feed hid the reply mark after it from the first cleaning only.
        "Can we move it?\n\n\f> Thursday works for me.\n\nSounds good.",
        // A form feed between blanks inside a line went and left both blanks behind.
        "1. Back up your files \f job 1390\n\f",
        changelog,
    };
    for (const char* preset : {"PDF Text", "Web Text"}) {
        use_preset(preset);
        for (const std::string& text : texts) {
            // Cleaning its own output a second time must give the same text again, for every
            // sample under both presets.
            const std::string once = clean(text);
            EXPECT_EQ(clean(once), once) << preset << ": " << text;
        }
    }
}

TEST_F(Pipeline_test, FullCleaningLeavesUtf8AndInvalidBytesAlone)
{
    use_preset("Full Cleaning");
    // The first letter gets a capital, and the sentence end gains a second blank. Multi-byte
    // sequences and invalid bytes pass unchanged, including an invalid byte just before a sentence
    // end.
    EXPECT_EQ(clean("caf\xc3\xa9 \xff\xfe na\xc3\xafve. \xe2\x80\x9cquoted\xe2\x80\x9d \xc3("),
              "Caf\xc3\xa9 \xff\xfe na\xc3\xafve.  \xe2\x80\x9cquoted\xe2\x80\x9d \xc3(");
}

} // namespace
