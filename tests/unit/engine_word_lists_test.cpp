// SPDX-License-Identifier: GPL-3.0-or-later
// The word-list files abbr.dat and spelling.dat, and spelling correction.
#include "engine_fixture.h"
#include "os_files.h"
#include "temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Each test gets a new temporary folder, whose UTF-8 name is kept in folder. The folder is removed
// with everything in it when the test ends.
class Word_lists_test : public Engine_test {
protected:
    Word_lists_test()
    {
        // Both members are set up in declaration order before this body runs, so top already
        // exists here.
        folder = utf8_from_path(top);
        // The test is marked as failed but goes on, with paths built from an empty folder name.
        if (folder.empty())
            ADD_FAILURE() << "no temporary folder";
    }
    // remove_all also removes any folder a test makes inside top.
    ~Word_lists_test() override { std::filesystem::remove_all(top); }

    void write(const std::string& name, const std::string& contents)
    {
        // Binary mode keeps the "\r\n" in contents as written. The temporary stream is closed at
        // the end of the statement, so the file is complete before anything reads it.
        std::ofstream(path_from_utf8(folder + "/" + name), std::ios::binary) << contents;
    }

    void read_lists(const std::string& abbr, const std::string& spelling)
    {
        // All three files are written, with words.dat empty, so read_word_lists finds each one it
        // opens. The message is only built when failure holds a value.
        write("abbr.dat", abbr);
        write("spelling.dat", spelling);
        write("words.dat", "");
        std::optional<Word_list_failure> failure = engine.read_word_lists(folder);
        EXPECT_FALSE(failure.has_value()) << failure->path;
    }

    const std::filesystem::path top = make_temp_folder("quillmend-words");
    std::string folder; // where the lists are read from: top, or a folder in it
};

TEST_F(Word_lists_test, ReadsAbbreviationsSkippingCommentsAndBlankLines)
{
    // Blanks and tabs are trimmed from both ends, and lines that start with '#' after trimming are
    // skipped. Blank and tab-only lines are skipped too. A trailing "\r" goes, case is kept
    // ("Prof."), and a last line with no line end is still read.
    read_lists("# titles\n"
               "\n"
               "   mr.   \n"
               "  # also a comment\n"
               "\t\n"
               "dr.\r\n"
               "e.g.\n"
               "Prof.\n"
               "etc.",
               "");
    // decltype gives the expected set the same container type as engine.abbreviations.
    EXPECT_EQ(engine.abbreviations, (decltype(engine.abbreviations){"mr.", "dr.", "e.g.", "Prof.", "etc."}));
    EXPECT_TRUE(engine.misspellings.empty());
}

TEST_F(Word_lists_test, ReadsMisspellingsWithTheirCorrections)
{
    // Fields are split on runs of blanks or tabs. A third field is ignored ("teh the end" keeps
    // "the"), and a line with no correction is skipped. A later line for the same word replaces
    // the earlier correction ("receeve").
    read_lists("", "# misspelling correction\n"
                   "teh the\n"
                   "adn\t\tand\r\n"
                   "teh the end\n"
                   "TEH\n"
                   "  recieve   receive  \n"
                   "recieve receeve\n"
                   "#wierd weird\n"
                   "Acheive achieve\n"
                   "didnt didn't");
    // The five kept are teh, adn, recieve, Acheive and didnt. The second recieve line replaces the
    // first instead of adding to the count.
    EXPECT_EQ(engine.misspellings.size(), 5U);
    ASSERT_TRUE(engine.misspellings.find("teh").has_value());
    EXPECT_EQ(*engine.misspellings.find("teh"), "the");
    ASSERT_TRUE(engine.misspellings.find("recieve").has_value());
    EXPECT_EQ(*engine.misspellings.find("recieve"), "receeve");
    EXPECT_FALSE(engine.misspellings.find("wierd").has_value());
    set("corr-correct spelling", 1);
    // Lookup ignores ASCII case, so ACHEIVE and TEH are found. The first capital of the found word
    // is kept, the rest of the correction comes as listed, and the commented "wierd" stays.
    EXPECT_EQ(clean("teh adn recieve ACHEIVE TEH wierd didnt"), "the and receeve Achieve The wierd didn't");
}

TEST_F(Word_lists_test, FilesOfCommentsOnlyGiveEmptyLists)
{
    read_lists("# nothing\n\n", "   # nothing either\n");
    EXPECT_TRUE(engine.abbreviations.empty());
    EXPECT_TRUE(engine.misspellings.empty());
    use_preset("Full Cleaning");
    // With empty lists nothing is corrected, so only the preset's capitals and two blanks after
    // the sentence end appear.
    EXPECT_EQ(clean("teh cat. a dog"), "Teh cat.  A dog");
}

TEST_F(Word_lists_test, NamesTheMissingAbbreviationFile)
{
    // Nothing was written, so abbr.dat is the first file reported missing. Its path is folder plus
    // "/abbr.dat", with the error ENOENT.
    std::optional<Word_list_failure> failure = engine.read_word_lists(folder);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->path, folder + "/abbr.dat");
    EXPECT_EQ(failure->error, ENOENT);
}

TEST_F(Word_lists_test, NamesTheMissingSpellingFile)
{
    // With abbr.dat in place, spelling.dat is the next one reported, before words.dat, which is
    // also missing.
    write("abbr.dat", "mr.\n");
    std::optional<Word_list_failure> failure = engine.read_word_lists(folder);
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->path, folder + "/spelling.dat");
    EXPECT_EQ(failure->error, ENOENT);
}

TEST_F(Word_lists_test, LoadsAllThreeFiles)
{
    write("abbr.dat", "mr.\n");
    write("spelling.dat", "teh the\n");
    write("words.dat", "# words\ndefined\n\n  known \n");
    // load_word_lists also reads words.dat, where the comment and blank line are skipped and "
    // known " is trimmed, leaving two words.
    engine.load_word_lists(folder);
    EXPECT_EQ(engine.abbreviations.count("mr."), 1U);
    EXPECT_EQ(engine.misspellings.size(), 1U);
    EXPECT_EQ(engine.words.size(), 2U);
    EXPECT_TRUE(engine.words.contains("defined"));
    EXPECT_TRUE(engine.words.contains("known"));
}

// A program folder named in the user's language (C:\Users\Jürgen\...) was
// opened through the ANSI code page on Windows, where the name is lost.
TEST_F(Word_lists_test, ReadsTheListsFromAFolderWithANonAsciiName)
{
    // The UTF-8 name of a subfolder is appended. The subfolder lives inside top, so the destructor
    // removes it, and read_lists then writes and reads there.
    folder += "/W\u00f6rter \u65e5\u672c";
    ASSERT_TRUE(std::filesystem::create_directory(path_from_utf8(folder)));
    read_lists("mr.\n", "teh the\n");
    EXPECT_EQ(engine.abbreviations.count("mr."), 1U);
    EXPECT_EQ(engine.misspellings.size(), 1U);
}

TEST_F(Word_lists_test, FindsWordsOfAListInAnyOrder)
{
    // Lookup is exact and case-sensitive. Prefixes ("wel"), longer forms ("wells") and the empty
    // string are not found.
    engine.words.assign({"well", "known", "a", "defined", "wellknown", "de"});
    for (const char* word : {"a", "de", "defined", "known", "well", "wellknown"})
        EXPECT_TRUE(engine.words.contains(word)) << word;
    for (const char* word : {"", "b", "d", "def", "wel", "wells", "zz", "Well"})
        EXPECT_FALSE(engine.words.contains(word)) << word;
}

// A lookup goes to the table only when the bit of the word's hash is set: a
// bit set in the wrong place, or for too few words, loses words of a large list.
TEST_F(Word_lists_test, FindsEveryWordOfALargeList)
{
    std::vector<std::string> listed;
    // Makes 70000 distinct words, "w0" to "w69999". Each must be found, and its "x" extension must
    // not be.
    for (int number = 0; number < 70000; ++number)
        listed.push_back(std::string("w").append(std::to_string(number)));
    // The views point into listed, which lives until the test ends.
    engine.words.assign(std::vector<std::string_view>(listed.begin(), listed.end()));
    EXPECT_EQ(engine.words.size(), listed.size());
    for (const std::string& word : listed) {
        ASSERT_TRUE(engine.words.contains(word)) << word;
        ASSERT_FALSE(engine.words.contains(word + "x")) << word;
    }
}

// A slot keeps a word's length in 16 bits: a longer word taken in would be
// found as the first bytes of it that the cut length leaves.
TEST_F(Word_lists_test, LeavesOutWordsTooLongForTheirSlot)
{
    // A word of longest_listed bytes is kept, while one two bytes longer is left out, so two words
    // remain. longest() reports the length of the longest word kept.
    const std::string longest(Word_list::longest_listed, 'a');
    const std::string too_long = std::string(Word_list::longest_listed + 2, 'b');
    engine.words.assign({longest, too_long, "c"});
    EXPECT_EQ(engine.words.size(), 2U);
    EXPECT_EQ(engine.words.longest(), longest.size());
    EXPECT_TRUE(engine.words.contains(longest));
    EXPECT_TRUE(engine.words.contains("c"));
    // Neither the dropped word nor its one-byte prefix is found, and neither is a word one byte
    // longer than the longest kept.
    for (const std::string& word : {too_long, std::string("b"), std::string(longest.size() + 1, 'a')})
        EXPECT_FALSE(engine.words.contains(word)) << word.size();
}

TEST_F(Word_lists_test, FindsEveryMisspellingAfterTheTableGrows)
{
    // Far more words than the first table holds, added without making room first.
    for (int number = 0; number < 5000; ++number)
        engine.misspellings.add("Wrd" + std::to_string(number), "word" + std::to_string(number));
    // Keys compare without ASCII case, so "WRD17" replaces the correction of "Wrd17" and the size
    // stays at 5000.
    engine.misspellings.add("WRD17", "replaced");
    EXPECT_EQ(engine.misspellings.size(), 5000U);
    for (int number = 0; number < 5000; ++number) {
        const std::optional<std::string_view> found = engine.misspellings.find("wRd" + std::to_string(number));
        ASSERT_TRUE(found.has_value()) << number;
        EXPECT_EQ(*found, number == 17 ? "replaced" : "word" + std::to_string(number));
    }
    // "wrd5000" is just past the numbers added.
    EXPECT_FALSE(engine.misspellings.find("wrd5000").has_value());
}

TEST_F(Word_lists_test, MissingFileEndsTheProgramWithAReport)
{
    // The file's folder is left out: on Windows the dying copy of the test
    // runs in a process of its own, with a temporary folder of its own.
    const std::string report = "Unable to open file \".+abbr\\.dat\"\\.  You may need to reinstall the program\\.";
    // EXPECT_EXIT runs the call in a child process, which must end with code 1 and print a report
    // matching the regular expression. The engine in this process is left unchanged. Each step
    // below writes the next file, so the next one missing is the one named.
    EXPECT_EXIT(engine.load_word_lists(folder), testing::ExitedWithCode(1), report);

    write("abbr.dat", "mr.\n");
    const std::string spelling_report = "Unable to open file \".+spelling\\.dat\"";
    EXPECT_EXIT(engine.load_word_lists(folder), testing::ExitedWithCode(1), spelling_report);

    write("spelling.dat", "teh the\n");
    const std::string words_report = "Unable to open file \".+words\\.dat\"";
    EXPECT_EXIT(engine.load_word_lists(folder), testing::ExitedWithCode(1), words_report);
}

// Spelling correction.

class Spelling_test : public Engine_test {
protected:
    Spelling_test()
    {
        set("corr-correct spelling", 1);
        // The constructor turns correction on and lists four pairs, one of them with a non-ASCII
        // correction, so every test starts with the same list.
        add_misspelling("teh", "the");
        add_misspelling("adn", "and");
        add_misspelling("didnt", "didn't");
        add_misspelling("cafe", "caf\xc3\xa9");
    }
};

TEST_F(Spelling_test, CorrectsWholeWordsWhateverTheirCapitals)
{
    // Listed words follow the whole-word boundaries of replace_in_line: . ? ! a blank, a tab or
    // the line end after the word, and never a comma or colon. A period before the word bounds
    // nothing. Each line of "teh\nadn" is corrected on its own.
    expect_cleaned({
        {"Teh cat", "The cat"},
        {"TEH", "The"},
        {"teh.", "the."},
        {"teh...", "the..."},
        {"teh? teh! teh", "the? the! the"},
        {"\tteh\tadn", "\tthe\tand"},
        {"teh adn teh", "the and the"},
        {"I didnt go. Didnt you?", "I didn't go. Didn't you?"},
        {"a cafe.", "a caf\xc3\xa9."},
        {"teh, tehran (teh \"teh\" teh: xteh", "teh, tehran (teh \"teh\" teh: xteh"},
        {"teh.teh", "the.teh"},
        {"teh\nadn", "the\nand"},
    });
}

TEST_F(Spelling_test, MatchesListedWordsAsTheFindTextWouldBeFound)
{
    add_misspelling("should'nt", "shouldn't");
    add_misspelling("ect.", "etc.");
    add_misspelling("tis", "'tis");
    add_misspelling("gar\xc3\xa7on", "garcon");
    // Apostrophes and a closing period belong to the listed word, so "ect" alone is not matched. A
    // correction starting with an apostrophe does not take the capital. The upper-case non-ASCII
    // form is not found. A non-ASCII letter joined to "teh" makes it part of a longer word. An
    // unlisted long word does not stop the search.
    expect_cleaned({
        {"I should'nt go", "I shouldn't go"},
        {"and ect. more", "and etc. more"},
        {"and ect.", "and etc."},
        {"and ect.. more", "and etc.. more"},
        {"and ect more", "and ect more"},
        {"Tis so", "'tis so"},
        {"Gar\xc3\xa7on, GAR\xc3\x87ON gar\xc3\xa7on", "Gar\xc3\xa7on, GAR\xc3\x87ON garcon"},
        {"Gar\xc3\xa7on!", "Garcon!"},
        {"teh?x x?teh teh?teh a!teh", "the?x x?teh the?teh a!teh"},
        {"teh\xc3\xa9 \xc3\xa9teh", "teh\xc3\xa9 \xc3\xa9teh"},
        {"a verylongwordthatisnotlisted teh", "a verylongwordthatisnotlisted the"},
    });
}

TEST_F(Spelling_test, DoesNothingWhenSwitchedOff)
{
    set("corr-correct spelling", 0);
    // With the switch off, listed words are left as they are.
    EXPECT_EQ(clean("teh adn"), "teh adn");
}

} // namespace
