// SPDX-License-Identifier: GPL-3.0-or-later
// A text that spans many pieces, or that arrives a block at a time, cleans as
// one text would; what the pipeline carries from piece to piece and hands
// over at once stays small whatever the text's shape.
#include "engine_fixture.h"
#include "text_blocks.h"

#ifdef __linux__
#include <sys/resource.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

std::string repeated(std::string_view text, std::size_t times)
{
    std::string out;
    out.reserve(text.size() * times);
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// Lines of blanks, tabs and form feeds, of several lengths, in turn.
std::string mixed_blank_lines(std::size_t count)
{
    static constexpr std::string_view blanks[] = {"", "  ", "\t", " \f "};
    std::string out;
    for (std::size_t i = 0; i < count; ++i)
        (out += blanks[i % 4]) += '\n';
    return out;
}

class Pieces_test : public Engine_test {
protected:
    // Cleans text arriving block bytes at a time, as the filter reads a
    // stream; the lists of lines handed over are measured.
    std::string clean_in_blocks(std::string_view text, std::size_t block)
    {
        std::string out;
        bool first = true;
        largest_list_bytes = 0;
        engine.clean_text(text_in_blocks(text, block), [&](const Line_list& lines) {
            std::size_t bytes = 0;
            for (const std::string& line : lines) {
                out += (first ? "" : "\r\n") + line;
                first = false;
                bytes += line.size() + 1;
            }
            largest_list_bytes = std::max(largest_list_bytes, bytes);
        });
        return readable(out);
    }

    std::size_t largest_list_bytes = 0;
};

// Each case: its settings, a text of several pieces, and its cleaned text.
struct Long_case {
    const char* name;
    std::function<void()> settings;
    std::string input;
    std::string expected;
};

TEST_F(Pieces_test, LongRunsOfBlankLinesAndTinyParagraphsCleanAsOneText)
{
    const std::size_t n = 100'000; // 400 KB of "   \n": several pieces
    auto preset = [this](std::string_view name) { return [this, name] { use_preset(name); }; };
    auto joining = [this] {
        use_preset("Remove Formatting Only");
        set("para-remove line breaks", 1);
        set("para-blank lines separate paras", 0);
    };
    auto indented_begins = [this, joining] {
        joining();
        set("para-indented makes new para", 1);
        set("para-num indent spaces for new para", 2);
    };
    auto repairing = [this] {
        use_preset("Remove Formatting Only");
        set_list_ids(1);
        set("rep-normalise spaces", 1);
        set("rep-join lone list markers", 1);
    };
    const std::string wide_blank = std::string(200, ' ') + "\n"; // a thousand of them fill several pieces
    const std::vector<Long_case> cases = {
        {"lone markers join their text across piece ends", repairing,
         repeated("\xE2\x80\xA2\n\nitem\xC2\xA0one\n", n / 4), repeated("\xE2\x80\xA2 item one\n", n / 4)},
        {"a lone marker joins its text across a thousand blank lines of several pieces", repairing,
         "\xE2\x80\xA2\n" + repeated(wide_blank, 1000) + "item\n", "\xE2\x80\xA2 item\n"},
        {"a lone marker stays before more blank lines than that", repairing,
         "\xE2\x80\xA2\n" + repeated(wide_blank, 1001) + "item\n",
         "\xE2\x80\xA2\n" + repeated(wide_blank, 1001) + "item\n"},
        {"a lone marker keeps the blank lines of several pieces before the next item", repairing,
         "\xE2\x80\xA2\n" + repeated(wide_blank, 999) + "\xE2\x80\xA2 two\n",
         "\xE2\x80\xA2\n" + repeated(wide_blank, 999) + "\xE2\x80\xA2 two\n"},
        {"a lone marker keeps the blank lines of several pieces up to the end", repairing,
         "\xE2\x80\xA2\n" + repeated("\t\n", n), "\xE2\x80\xA2\n" + repeated("\t\n", n)},
        {"blank lines between two lines that join are dropped", joining, "para\n" + repeated("   \n", n) + "next\n",
         "para next\n"},
        {"blank lines before a new paragraph stay as they were", indented_begins,
         "para\n" + mixed_blank_lines(n) + "  next\n", "para\n" + mixed_blank_lines(n) + "  next\n"},
        {"blank lines up to the end stay", joining, "para\n" + repeated("\t\n", n), "para\n" + repeated("\t\n", n)},
        {"blank lines before any paragraph stay", joining, mixed_blank_lines(n) + "para\nnext",
         mixed_blank_lines(n) + "para next"},
        {"only empty lines", preset("Full Cleaning"), repeated("\n", 3 * n), ""},
        {"one line and blank lines", preset("Full Cleaning"), "one line.\n" + repeated("   \n", n) + "next.\n",
         "One line.\n\nNext."},
        {"tiny paragraphs", preset("Full Cleaning"), repeated("a.\n\n", n), repeated("A.\n\n", n - 1) + "A."},
        {"tiny paragraphs without a sentence end", preset("Light Cleaning"), repeated("a\n\n", n),
         repeated("a\n\n", n)},
        {"one long line", preset("Full Cleaning"), repeated("word ", n) + "end.",
         "Word " + repeated("word ", n - 1) + "end."},
    };
    for (const Long_case& c : cases) {
        SCOPED_TRACE(c.name);
        c.settings();
        EXPECT_TRUE(clean(c.input) == c.expected);
        // A stream ends a piece with each block: every carried state crosses many piece ends.
        EXPECT_TRUE(clean_in_blocks(c.input, 997) == c.expected);
    }
}

TEST_F(Pieces_test, TextArrivingInBlocksOfAnySizeCleansAsTheWholeText)
{
    const std::string sample = "> Hi bob,\r\n>\r\n> THanks for teh notes.  i read them\r\n> last night\r"
                               " and they   look fine.\n\n\n   \n1. check the totals\n2. fix teh\n   dates\n"
                               "\f3. Methods\nWe used two methods: \xe2\x80\xa2 surveys\n\xe2\x80\xa2 interviews with\n"
                               "editors etc. and more\n\n   indented para\nends here";
    add_misspelling("teh", "the");
    for (std::string_view preset : builtin_preset_names) {
        use_preset(preset);
        set("para-max chars on para line", 20);
        const std::string whole = clean(sample);
        for (std::size_t block : {1, 2, 3, 5, 8, 64, 100000}) {
            SCOPED_TRACE(std::string(preset) + ", blocks of " + std::to_string(block));
            EXPECT_EQ(clean_in_blocks(sample, block), whole);
            EXPECT_EQ(clean_in_blocks(sample + "\n", block), clean(sample + "\n"));
        }
    }
}

TEST_F(Pieces_test, PageFurnitureIsRecognisedAcrossPieceEnds)
{
    use_preset("Remove Formatting Only");
    set("rep-remove page furniture", 1);
    // Words of letters only, so that no two pages' text looks alike digits aside.
    auto words_of = [](int number) {
        std::string word;
        for (; number > 0; number /= 26)
            word += static_cast<char>('a' + number % 26);
        return word;
    };
    // The first page's header goes too: the text's start opens a page.
    std::string input = "Running Title  1\n";
    std::string expected;
    for (int page = 1; page <= 3000; ++page) {
        const std::string words = words_of(page);
        if (page > 1)
            input += "\fRunning Title  " + std::to_string(page) + "\n";
        input += "the text of page " + words + "\nends here " + words + "\n\n  - " + std::to_string(page) + " -\n";
        expected += std::string(page > 1 ? "\n" : "") + "the text of page " + words + "\nends here " + words;
    }
    input += "\f";
    EXPECT_TRUE(clean(input) == expected);
    EXPECT_TRUE(clean_in_blocks(input, 997) == expected);
}

// Whether a line is like one of its page's body is seen as far back in a
// piece as in the whole text: a log's lines next to the page breaks stay.
TEST_F(Pieces_test, PageFurnitureSeesThePagesBodyAcrossPieceEnds)
{
    use_preset("Remove Formatting Only");
    set("rep-remove page furniture", 1);
    std::string input;
    std::string expected;
    for (int line = 1; line <= 6000; ++line) {
        if (line % 50 == 1 && line > 1)
            input += "\f- " + std::to_string(line / 50 + 1) + " -\n";
        const std::string text = "12:" + std::to_string(line % 60) + " worker " + std::to_string(line % 7) +
                                 " finished job " + std::to_string(line) + "\n";
        input += text;
        expected += text;
    }
    EXPECT_TRUE(clean(input) == expected);
    EXPECT_TRUE(clean_in_blocks(input, 997) == expected);
}

// Each repair kept a copy of the last lines it let go, for the next piece to
// look back at: seven copies of a long paragraph. Those that look only ahead
// keep none, and after the last piece none is kept.
TEST_F(Pieces_test, RepairsKeepNoCopyOfLinesTheyNeedNotLookBackAt)
{
    use_preset("PDF Text");
    const std::string long_line(200000, 'x');
    Cleaning_engine::Repair_carries carries;
    Line_list lines = {"text", long_line, "more"};
    engine.repair_lines(lines, carries, true);
    for (std::size_t k = 0; k < carries.size(); ++k)
        if (Cleaning_engine::repair_steps()[k].reach.back == 0) {
            EXPECT_TRUE(carries[k].context.empty()) << Cleaning_engine::repair_steps()[k].name;
        }
    lines = {long_line};
    engine.repair_lines(lines, carries, false);
    for (const Cleaning_engine::Repair_carry& carry : carries)
        EXPECT_TRUE(carry.context.empty());
    // Without a line to look back at, the text's start is still told apart:
    // only its byte order mark stays.
    use_preset("Remove Formatting Only");
    set("rep-normalise spaces", 1);
    const std::string bom = "\xEF\xBB\xBF";
    const std::string text = bom + "start\n" + repeated("line\n", 20000) + bom + "later";
    EXPECT_TRUE(clean(text) == bom + "start\n" + repeated("line\n", 20000) + "later");
    EXPECT_TRUE(clean_in_blocks(text, 997) == clean(text));
}

// The hyphen and e-mail repairs took time growing with the square of a chain
// of hyphenated lines or of a run of mail lines (inserting and erasing lines
// inside a piece); rewritten to hand their lines over once, they still give
// one result however the text arrives.
TEST_F(Pieces_test, LongChainsOfHyphenatedAndMailLinesCleanAsOneText)
{
    use_preset("Remove Formatting Only");
    set("rep-rejoin hyphenated words", 1);
    set("rep-keep email structure", 1);
    const std::string chain = repeated("qx-\n", 40000) + "end";
    EXPECT_TRUE(clean(chain) == repeated("qx", 40000) + "end");
    EXPECT_TRUE(clean_in_blocks(chain, 997) == clean(chain));
    const std::string mail = repeated("Sam wrote:\n-- \nsig\n\nCheers,\nRobin\n> quoted\n", 6000);
    const std::string whole = clean(mail);
    const std::string first = "Sam wrote:\n\n-- \nsig\n\nCheers,\nRobin\n> quoted\nSam wrote:\n\n-- \n";
    EXPECT_EQ(whole.substr(0, first.size()), first);
    EXPECT_TRUE(clean_in_blocks(mail, 997) == whole);
}

// A piece kept too few lines before the one being decided: a line ten lines
// after a page break was not seen next to it, and its header stayed.
TEST_F(Pieces_test, PageFurnitureLooksAsFarBackInPiecesAsInTheWholeText)
{
    use_preset("Remove Formatting Only");
    set("rep-remove page furniture", 1);
    std::string input = "Some words here.\nChapter note\n\fPage intro\n" + repeated("\n", 9) + "Chapter note\n";
    std::string body;
    for (int line = 1; line <= 170; ++line) // beyond how far the repair looks ahead
        body += "body line " + std::to_string(line) + "\n";
    const std::string expected = "Some words here.\nPage intro\n" + repeated("\n", 9) + body;
    EXPECT_TRUE(clean(input + body) == expected);
    for (std::size_t block : {1, 2, 7})
        EXPECT_TRUE(clean_in_blocks(input + body, block) == expected) << "blocks of " << block;
}

// The text's start opens the first page: its first line, seen again at the
// top of the next page, is that page's header. A piece with no page break in
// sight skipped the repair, so that the first line was never remembered.
TEST_F(Pieces_test, TheFirstPagesHeaderIsRememberedBeforeAnyPageBreakIsInSight)
{
    use_preset("Remove Formatting Only");
    set("rep-remove page furniture", 1);
    // The page break stands beyond how far the repair looks ahead.
    const std::string input = "one line of text\n" + repeated("\n", 176) + "\f\n\n\n\none line of text\n\n\n";
    const std::string whole = clean(input);
    EXPECT_EQ(whole.find("one line of text"), 0u);
    EXPECT_EQ(whole.find("one line of text", 1), std::string::npos);
    for (std::size_t block = 1; block <= 13; ++block)
        EXPECT_TRUE(clean_in_blocks(input, block) == whole) << "blocks of " << block;
}

// A repair that joined lines held the line it had just decided back with the
// lines still to come, and decided it again with the next piece: "z." took up
// "C. -" once more.
TEST_F(Pieces_test, RepairsDecideEveryLineOnceWhateverTheBlocks)
{
    const std::vector<Long_case> cases = {
        {"lone markers",
         [this] {
             set("list-id letters", 1);
             set("rep-join lone list markers", 1);
         },
         "z.\nC.\n\n-\n" + repeated("\n", 10), "z.\nC. -\n" + repeated("\n", 10)},
        {"a chain of hyphenated words longer than the look-ahead", [this] { set("rep-rejoin hyphenated words", 1); },
         "We co-\nop-\ner-\nat-\ni-\nn-\ng-\nt-\nh-\ne-\nend of it.\n" + repeated("\n", 10),
         "We cooperatingtheend\nof it.\n" + repeated("\n", 10)},
    };
    for (const Long_case& c : cases) {
        SCOPED_TRACE(c.name);
        use_preset("Remove Formatting Only");
        c.settings();
        EXPECT_TRUE(clean(c.input) == c.expected);
        for (std::size_t block = 1; block <= 13; ++block)
            EXPECT_TRUE(clean_in_blocks(c.input, block) == c.expected) << "blocks of " << block;
    }
}

// Texts that each repair has work in, reading lines around the one it mends:
// the pinned corpus, and short texts for each repair.
std::vector<std::string> repair_texts()
{
    std::vector<std::string> texts = {
        "\xEF\xBB\xBFstart\xC2\xA0of it\n\xEF\xBB\xBFsecond\xE2\x80\x8B line \xEF\xAC\x81ne\n",
        "Running Title 1\ntext of page one\nends here\n\n- 1 -\n\fRunning Title 2\ntext of page two\n\n"
        "ends here too\n- 2 -\n\fRunning Title 3\nlast page\nPage 3 of 3\n\f",
        "PREFACE\n\n1\n\nA.1. The maze\ntext\n\fPREFACE\n\n2\n\nmore text\n\fPREFACE\n\n3\n\nlast\n",
        "\xE2\x80\xA2\n\nfirst item\n-\nsecond item\n1.\n\n\n\n\n\n\n\nfar item\nb)\n",
        "On Tue, Sam wrote:\n> quoted\n> more\n\nthanks for it.\n\nCheers,\nRobin\nThe Firm\n-- \nRobin Smith\n"
        "Engineer\n1 Road\nTown\n+1 555 0100\nexample.org\ntext after\n\nBest regards,\nSam\n",
        "We co-\noperated on the work-\ners' pro-\nject, avail-\nable to ev-\nery-\none\nend.\n",
        "This is a line of text that runs nearly to the margin of the page\n"
        "and this is another line that also runs nearly to the margin here\nshort end.\n"
        "A new paragraph starts here and runs on to nearly the margin again\n"
        "and it goes on for a line that is about as long as the others are\nend.\n"
        "then a third paragraph with a line that is as long as the others\nare, with its short end.\n",
        "Introduction\nThis text follows the heading and is a good deal longer than it.\n\n"
        "1.3 Language used\nThe words of this paragraph stand on a longer line than the heading.\n"
        "Not a heading\nbecause the line before it is text.\n\nSHORT\nlonger line of text after it\n",
        "Try:\n>>> a = 1\n>>> a + 1\n2\n>>>\n> quoted\n>>> deep\n\n>>> 1\n>>> 2\n>>> 3\n>>> 4\n>>> 5\n>>> 6\n"
        "1\nOn Mon, Robin wrote:\n\n>>> x\n",
        "Thanks.\n-----Original Message-----\nFrom: Sam\nSent: Tuesday\nTo: Robin\nCc: Team\nSubject: RE: it\n"
        "Date: today\nbody\n",
        // Justified: full lines that end a sentence or a ":", one after another.
        "This is a line of text that runs nearly to the margin of the page.\n"
        "And this is another line that also runs nearly to the margin here:\n"
        "A line that follows it and runs on to nearly the margin once more.\n"
        "Then it goes on for a line that is about as long as the others are\nend.\n"
        "then a third paragraph with a line that is as long as the others.\nare, with its short end.\n",
        "3. About this document\n3.1. Guiding rules\n\nThe first paragraph of the page, on one line however "
        "long it runs, past the width any text is wrapped at.\nItem one\nItem two\nItem three\nItem four\n"
        "Item five\nItem six\nItem seven\nItem eight\n\nshort\nlines\n",
        "bc (1.07.1-3) unstable; urgency=medium\n  [ Ryan Kavanagh ]\n  * drop unneeded phony target\n"
        "    in rules\n  * bump copyright years\n -- Ryan Kavanagh <rak@debian.org>  Wed, 01 Sep 2021 21:47:41 -0400\n"
        "43.beta.1\n - build: fix dist tarball creation\n43.beta\n",
    };
    // Log lines next to a page break are like those of the page's body, and stay.
    std::string log;
    for (int line = 1; line <= 60; ++line) {
        if (line % 15 == 1 && line > 1)
            log += "\f- " + std::to_string(line / 15 + 1) + " -\n";
        log += "12:" + std::to_string(line % 60) + " worker " + std::to_string(line % 7) + " finished job " +
               std::to_string(line) + "\n";
    }
    texts.push_back(log);
    // A header eleven lines after its page break, seen from farther ahead
    // than page furniture looks: it is decided in a later piece than the break.
    std::string far_header = "Some words here.\nChapter note\n\fPage intro\n" + std::string(9, '\n') + "Chapter note\n";
    for (int line = 1; line <= 180; ++line)
        far_header += "body line " + std::to_string(line) + "\n";
    texts.push_back(far_header);
    // The first page's header, known for one only at the next page, a page ahead.
    std::string long_pages;
    for (int page = 1; page <= 2; ++page) {
        long_pages += std::string(page > 1 ? "\f" : "") + "Running Head\n";
        for (int line = 1; line <= 130; ++line)
            long_pages += "page " + std::string(page, 'x') + " line " + std::string(line % 26 + 1, 'y') + "\n";
    }
    texts.push_back(long_pages);
    for (const char* name : {"email.txt", "pdf.txt", "web.txt", "wrapped.txt"}) {
        std::ifstream file(std::string(QUILLMEND_PINNED_DIR) + "/" + name, std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
        EXPECT_FALSE(texts.back().empty()) << name;
    }
    return texts;
}

// Each repair declares how many lines it looks at after and before the one it
// mends (its reach), and the pipeline keeps that many around each piece: a
// repair that read farther than it declares would repair a text cut into
// pieces otherwise than the whole. Each repair alone, the text is cut into
// pieces of every few lines, and in two at every line.
TEST_F(Pieces_test, EachRepairReadsNoFartherThanItsReach)
{
    const std::vector<std::string> texts = repair_texts();
    for (const Cleaning_engine::Repair_step& step : Cleaning_engine::repair_steps()) {
        use_preset("Remove Formatting Only");
        set_list_ids(1);
        for (const Cleaning_engine::Repair_step& other : Cleaning_engine::repair_steps())
            set(key_text(other.key), &other == &step ? 1 : 0);
        set("rep-full lines go on", 1); // a part of finding lost paragraph ends
        for (const std::string& text : texts) {
            const Line_list input = split_lines(text);
            Line_list whole = input;
            Cleaning_engine::Repair_carries carries;
            engine.repair_lines(whole, carries, false);
            // The lines repaired in pieces that end before the lines at the given ends.
            auto in_pieces = [&](const std::vector<std::size_t>& ends) {
                Cleaning_engine::Repair_carries carried;
                Line_list out;
                std::size_t begin = 0;
                for (std::size_t end : ends) {
                    Line_list piece(input.begin() + static_cast<std::ptrdiff_t>(begin),
                                    input.begin() + static_cast<std::ptrdiff_t>(end));
                    engine.repair_lines(piece, carried, end < input.size());
                    out.insert(out.end(), piece.begin(), piece.end());
                    begin = end;
                }
                return out;
            };
            for (std::size_t size = 1; size <= 3; ++size) {
                std::vector<std::size_t> ends;
                for (std::size_t end = size; end < input.size(); end += size)
                    ends.push_back(end);
                ends.push_back(input.size());
                EXPECT_EQ(in_pieces(ends), whole) << step.name << ", pieces of " << size << " lines of\n" << text;
            }
            for (std::size_t cut = 1; cut < input.size(); ++cut)
                EXPECT_EQ(in_pieces({cut, input.size()}), whole) << step.name << ", cut before line " << cut << " of\n"
                                                                 << text;
        }
    }
}

// Under each preset, and each with lines wrapped, a short text cleans in
// pieces of any size, down to a line each, as it does in one piece.
TEST_F(Pieces_test, ShortTextsCleanAlikeInPiecesOfAnySize)
{
    const std::vector<std::string> texts = repair_texts();
    add_misspelling("teh", "the");
    for (std::string_view preset : builtin_preset_names) {
        for (int wrap : {0, 30}) {
            use_preset(preset);
            set("para-max chars on para line", wrap);
            for (const std::string& text : texts) {
                engine.set_piece_bytes(Cleaning_engine::default_piece_bytes);
                const std::string whole = clean(text);
                for (std::size_t bytes : {1, 2, 16, 100}) {
                    engine.set_piece_bytes(bytes);
                    EXPECT_EQ(clean(text), whole)
                        << preset << ", wrapped at " << wrap << ", pieces of " << bytes << " bytes:\n"
                        << text;
                    EXPECT_EQ(clean_in_blocks(text, 3), whole) << preset << ", pieces of " << bytes << " bytes";
                }
            }
        }
    }
}

// A text read from a stream was cleaned only once it had all arrived.
TEST_F(Pieces_test, CleansWhatHasArrivedBeforeAskingForMore)
{
    use_preset("Full Cleaning");
    const std::vector<std::string_view> blocks = {"first paragraph.\n\nsecond", " paragraph.\n", ""};
    std::size_t given = 0;
    std::vector<std::string> written_when_asked;
    std::string written;
    auto next_block = [&] {
        written_when_asked.push_back(written);
        return blocks[given++];
    };
    engine.clean_text(next_block, [&](const Line_list& lines) {
        for (const std::string& line : lines)
            written += line + "|";
    });
    EXPECT_EQ(written_when_asked, (std::vector<std::string>{"", "First paragraph.|", "First paragraph.|"}));
    EXPECT_EQ(written, "First paragraph.||Second paragraph.|");
}

// The lines that joining might still have joined over, and the text's first
// lines while they waited for a sentence end, were carried whole into the next
// piece and handed over together at the end: a run of blank lines went through
// joining again with every piece, in time growing with the square of its length.
TEST_F(Pieces_test, HandsOverTheResultOfAnyShapeInListsOfAboutAPiece)
{
    const std::size_t n = 300'000;
    const std::vector<Long_case> cases = {
        {"blank lines after a paragraph",
         [this] {
             set("para-remove line breaks", 1);
             set("para-blank lines separate paras", 0);
             set("para-indented makes new para", 1);
             set("para-num indent spaces for new para", 1);
         },
         "para\n" + repeated("   \n", n) + " next\n", ""},
        {"blank lines only", [this] { set("para-remove line breaks", 1); }, repeated("\n", n), ""},
        {"no sentence end", [this] { set("corr-cap first letter", 1); }, repeated("Line\n", n), ""},
    };
    for (const Long_case& c : cases) {
        SCOPED_TRACE(c.name);
        use_preset("Remove Formatting Only");
        c.settings();
        EXPECT_TRUE(clean_in_blocks(c.input, c.input.size()) == c.input);
        EXPECT_LE(largest_list_bytes, 2 * Cleaning_engine::default_piece_bytes);
    }
}

// Joining carried every blank line after the last paragraph of a piece into
// the next piece and walked it again there.
TEST_F(Pieces_test, JoiningCarriesARunOfEqualBlankLinesAsOneCount)
{
    set("para-remove line breaks", 1);
    Cleaning_engine::Open_paragraph open;
    Line_list joined;
    auto keep = [&](Line_list& lines) { joined.insert(joined.end(), lines.begin(), lines.end()); };
    Line_list piece = {"a paragraph"};
    engine.join_paragraphs(piece, open, true, keep);
    for (int i = 0; i < 20; ++i) {
        piece.assign(10'000, "  ");
        engine.join_paragraphs(piece, open, true, keep);
    }
    EXPECT_TRUE(joined.empty());
    ASSERT_EQ(open.blanks.size(), 1u);
    EXPECT_EQ(open.blanks[0].line, "  ");
    EXPECT_EQ(open.blanks[0].count, 200'000u);

    piece = {"goes on"};
    engine.join_paragraphs(piece, open, false, keep);
    EXPECT_EQ(joined, Line_list{"a paragraph goes on"});
}

#ifdef __linux__
// Address space the process uses now, in bytes.
std::size_t address_space_in_use()
{
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0;
    statm >> pages;
    return pages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

// A find/replace pair that multiplies the text ended the program with
// std::bad_alloc.
TEST_F(Pieces_test, RunningOutOfMemoryEndsTheCleaningAndNothingElse)
{
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "AddressSanitizer ends the process when memory runs out instead of throwing std::bad_alloc";
#endif
    set_text("misc-find 0", "e");
    set_text("misc-replace 0", std::string(100 * 1024, 'x'));
    const std::string text = repeated("e ", 20'000); // 2 GB once replaced
    EXPECT_EXIT(
        {
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            limit.rlim_cur = address_space_in_use() + (512 << 20);
            setrlimit(RLIMIT_AS, &limit);
            const bool ran_out = !engine.clean_text(text);
            prefs.current_prefs.set_text("misc-find 0", "");
            const bool cleans_on = engine.clean_text("a  b\ne") == "a  b\r\ne";
            std::exit(ran_out && cleans_on ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}
#endif

} // namespace
