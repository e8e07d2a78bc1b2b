// SPDX-License-Identifier: GPL-3.0-or-later
// Prints to PDF files and reads them back with pdftotext: pages, footers,
// margins, wrapping and tabs as they come out on paper.
#include "Text_printer.h"

#include <QPageRanges>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// One word as pdftotext reports it, with its box in points; y grows downward from the top of the
// page.
struct Word {
    QString text;
    double x_min, y_min, x_max, y_max;
};

// Page size in points and the page's words, in the order pdftotext lists them.
struct Page {
    double width, height;
    std::vector<Word> words;
};

// Waits up to 30 seconds. A timeout or a nonzero exit code is recorded as a test failure, with the
// standard error attached. Standard output is returned as UTF-8 in every case, so callers go on
// with whatever output there was.
QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Every word of the PDF with its box in points, from the top left corner of
// its page.
std::vector<Page> read_pages(const QString& pdf)
{
    // With -bbox, pdftotext writes an HTML-like listing, and "-" sends it to standard output.
    const QString html = run("pdftotext", {"-bbox", pdf, "-"});
    // Either a page tag, with its width and height in groups 1 and 2, or a word, with its box in
    // groups 3 to 6 and its text in group 7. Matching both in one pass keeps the listing's order,
    // so each word lands on the page whose tag came before it.
    static const QRegularExpression tag(
        R"re(<page width="([\d.]+)" height="([\d.]+)">|)re"
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re");
    std::vector<Page> pages;
    for (const QRegularExpressionMatch& match : tag.globalMatch(html)) {
        // Group 1 is non-empty only for a page tag. A word met before any page tag is dropped.
        // Word text is kept exactly as it appears between the tags.
        if (!match.captured(1).isEmpty())
            pages.push_back({match.captured(1).toDouble(), match.captured(2).toDouble(), {}});
        else if (!pages.empty())
            pages.back().words.push_back({match.captured(7), match.captured(3).toDouble(), match.captured(4).toDouble(),
                                          match.captured(5).toDouble(), match.captured(6).toDouble()});
    }
    return pages;
}

// Builds one line per number, zero-padded to four digits, so each line is a single word that
// compares as text. For example, count 3 and first 9 give "row0009\nrow0010\nrow0011". The chop
// removes the last newline, so the text does not end with an empty line.
QString numbered_lines(int count, int first = 1)
{
    QString text;
    for (int i = first; i < first + count; ++i)
        text += QString("row%1\n").arg(i, 4, 10, QLatin1Char('0'));
    text.chop(1);
    return text;
}

// Returns the matching texts in page order. Tests use the "row" prefix to count body lines apart
// from footer words.
std::vector<QString> words_starting(const Page& page, const QString& prefix)
{
    std::vector<QString> found;
    for (const Word& word : page.words)
        if (word.text.startsWith(prefix))
            found.push_back(word.text);
    return found;
}

// The printer is expected to keep text this far, in points, inside the printable area.
constexpr double half_inch = 36;
// One point of slack for rounding in font metrics and in pdftotext's boxes.
constexpr double tolerance = 1;

class Text_printer_test : public ::testing::Test {
protected:
    QTemporaryDir folder;
    // Declared after folder, so the temporary folder already exists when its path is taken.
    // Swapping the two members would read from an unconstructed object.
    QString pdf = folder.filePath("out.pdf");
    QPrinter printer{QPrinter::HighResolution};
    QRectF printable; // in points, from the page's top left corner

    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        printer.setPageSize(QPageSize(QPageSize::A4));
        // Unequal margins show that everything is placed in the printable
        // area, not on the whole sheet.
        printer.setPageMargins(QMarginsF(20, 30, 28, 24), QPageLayout::Point);
        // The paint rect is the sheet minus the margins. For A4 (about 595.3 by 841.9 points) that
        // gives left 20, top 30, right about 567.3 and bottom about 817.9.
        printable = printer.pageLayout().paintRect(QPageLayout::Point);
    }

    // Fixed pitch gives every character the same advance, which the width and column checks depend
    // on. The style hint lets Qt fall back to another monospace font if Courier New is missing.
    static QFont editor_font()
    {
        QFont font("Courier New", 10);
        font.setStyleHint(QFont::TypeWriter);
        font.setFixedPitch(true);
        return font;
    }

    // Each call builds a new Text_printer and overwrites the same PDF file, then reads that file
    // back.
    std::vector<Page> print(const QString& text, int tab_width = 8)
    {
        EXPECT_TRUE(Text_printer(editor_font(), tab_width).print(text, printer));
        return read_pages(pdf);
    }

    // The -layout option keeps horizontal spacing, and -f and -l limit output to the single page
    // given, counting from 1.
    QString page_text(int page) { return run("pdftotext", {"-layout", "-f", QString::number(page), "-l", QString::number(page), pdf, "-"}); }

    // How many lines the first page holds, found by printing more than fit.
    int lines_per_page()
    {
        // 300 lines are meant to overflow the first page. Only "row" words are counted, so the
        // footer is left out.
        const std::vector<Page> pages = print(numbered_lines(300));
        EXPECT_GE(pages.size(), 2u);
        // Returns 0 when nothing was printed, so callers fail on their own checks instead of
        // indexing an empty vector.
        return pages.empty() ? 0 : int(words_starting(pages[0], "row").size());
    }

    // Any word whose top lies inside the bottom half inch of the printable area counts as footer.
    // This relies on body text stopping half an inch above that edge.
    bool is_footer(const Word& word) const { return word.y_min > printable.bottom() - half_inch; }

    // The footer's words (such as "-", "2", "-") joined and their common box.
    Word footer_of(const Page& page) const
    {
        // The box starts at the opposite extremes, so the first footer word sets it. A page with
        // no footer words gives empty text and an inverted box.
        Word footer{"", 1e9, 1e9, -1e9, -1e9};
        for (const Word& word : page.words)
            if (is_footer(word)) {
                // Joining with single spaces turns the words "-", "2" and "-" into "- 2 -".
                footer.text += (footer.text.isEmpty() ? "" : " ") + word.text;
                footer.x_min = std::min(footer.x_min, word.x_min);
                footer.y_min = std::min(footer.y_min, word.y_min);
                footer.x_max = std::max(footer.x_max, word.x_max);
                footer.y_max = std::max(footer.y_max, word.y_max);
            }
        return footer;
    }

    void expect_inside_text_area(const Word& word) const
    {
        // The text area is the printable rect shrunk by half an inch on each side. With the
        // margins above, the left bound is 20 + 36 − 1 = 55 points.
        EXPECT_GE(word.x_min, printable.left() + half_inch - tolerance) << word.text.toStdString();
        EXPECT_GE(word.y_min, printable.top() + half_inch - tolerance) << word.text.toStdString();
        EXPECT_LE(word.x_max, printable.right() - half_inch + tolerance) << word.text.toStdString();
        EXPECT_LE(word.y_max, printable.bottom() - half_inch + tolerance) << word.text.toStdString();
    }
};

TEST_F(Text_printer_test, NumbersThreePagesWithCentredFootersAndKeepsTextHalfAnInchInside)
{
    // Measured rather than fixed, so the test follows the font and layout in use.
    const int per_page = lines_per_page();
    ASSERT_GT(per_page, 20);

    // Exactly three full pages: the last line must not open an empty fourth.
    const std::vector<Page> pages = print(numbered_lines(3 * per_page));
    ASSERT_EQ(pages.size(), 3u);
    std::vector<QString> rows;
    for (int n = 1; n <= 3; ++n) {
        const Page& page = pages[n - 1];
        // Checked both in the -layout text and in the word boxes below.
        EXPECT_TRUE(page_text(n).contains(QString("- %1 -").arg(n))) << n;
        EXPECT_FALSE(page_text(n).contains("- 4 -"));
        const Word footer = footer_of(page);
        EXPECT_EQ(footer.text, QString("- %1 -").arg(n));
        // The centre of the joined footer box must lie within a point of the printable area's
        // centre.
        EXPECT_NEAR((footer.x_min + footer.x_max) / 2, printable.center().x(), tolerance);
        EXPECT_LE(footer.y_max, printable.bottom() + tolerance);
        EXPECT_GT(footer.y_min, printable.bottom() - 14); // an 11-point line at the bottom edge
        EXPECT_NEAR(footer.y_max - footer.y_min, 11, 3);
        for (const Word& word : page.words) {
            // Every word, footer included, must stay at least half an inch from the sheet's left
            // and right edges.
            EXPECT_GE(word.x_min, half_inch - tolerance);
            EXPECT_LE(word.x_max, page.width - half_inch + tolerance);
            if (!is_footer(word))
                expect_inside_text_area(word);
        }
        const std::vector<QString> on_page = words_starting(page, "row");
        EXPECT_EQ(int(on_page.size()), per_page) << n;
        rows.insert(rows.end(), on_page.begin(), on_page.end());
    }
    ASSERT_EQ(int(rows.size()), 3 * per_page);
    // The pages' rows are joined in page order, so this proves no line was lost, repeated or
    // reordered across page breaks.
    for (int i = 0; i < int(rows.size()); ++i)
        ASSERT_EQ(rows[i], QString("row%1").arg(i + 1, 4, 10, QLatin1Char('0')));
}

TEST_F(Text_printer_test, LineAfterThreeFullPagesStartsAFourthPage)
{
    const int per_page = lines_per_page();
    // One line more than three full pages. With 60 lines per page, row0181 would stand alone on
    // page 4.
    const std::vector<Page> pages = print(numbered_lines(3 * per_page + 1));
    ASSERT_EQ(pages.size(), 4u);
    EXPECT_EQ(words_starting(pages[3], "row"), std::vector<QString>{QString("row%1").arg(3 * per_page + 1, 4, 10, QLatin1Char('0'))});
    EXPECT_EQ(footer_of(pages[3]).text, "- 4 -");
}

TEST_F(Text_printer_test, PrintsOnlyThePagesTheUserChose)
{
    const int per_page = lines_per_page();
    const QString four_pages = numbered_lines(4 * per_page);
    struct Case {
        QString ranges;
        std::vector<int> pages;
    };
    for (const Case& choice : {Case{"2-3", {2, 3}}, Case{"1,4", {1, 4}}, Case{"4", {4}}}) {
        // Each pass replaces the ranges on the same printer. Footers keep the whole document's
        // numbering, and page n starts at row (n−1)·per_page+1; with 60 per page, page 4 starts at
        // row0181.
        printer.setPageRanges(QPageRanges::fromString(choice.ranges));
        const std::vector<Page> pages = print(four_pages);
        ASSERT_EQ(pages.size(), choice.pages.size()) << choice.ranges.toStdString();
        for (std::size_t i = 0; i < pages.size(); ++i) {
            const int n = choice.pages[i];
            EXPECT_EQ(footer_of(pages[i]).text, QString("- %1 -").arg(n));
            const std::vector<QString> rows = words_starting(pages[i], "row");
            ASSERT_FALSE(rows.empty());
            EXPECT_EQ(rows.front(), QString("row%1").arg((n - 1) * per_page + 1, 4, 10, QLatin1Char('0')));
        }
    }
}

TEST_F(Text_printer_test, WrapsLongLinesAtTheRightEdgeBetweenWords)
{
    // "w001 " is five characters, and 60 of them make 300. Chopping the last space and adding "X"
    // keeps the length at 300 and makes the last word "w060X".
    QString long_line; // 60 words of five characters with their spaces: 300 characters
    for (int i = 1; i <= 60; ++i)
        long_line += QString("w%1 ").arg(i, 3, 10, QLatin1Char('0'));
    long_line.chop(1);
    long_line += "X";
    ASSERT_EQ(long_line.size(), 300);

    const std::vector<Page> pages = print("before\n" + long_line + "\nafter");
    ASSERT_EQ(pages.size(), 1u);
    std::vector<Word> words;
    for (const Word& word : pages[0].words)
        if (word.text.startsWith("w"))
            words.push_back(word);
    ASSERT_EQ(words.size(), 60u); // no word was cut in two
    // Each "w" word has four characters, so a quarter of its box width is one character's advance.
    // With a fixed-pitch font, that is also the width of a space.
    const double advance = (words[0].x_max - words[0].x_min) / 4;
    int lines = 1;
    for (std::size_t i = 0; i < words.size(); ++i) {
        EXPECT_EQ(words[i].text, QString("w%1").arg(i + 1, 3, 10, QLatin1Char('0')) + (i == 59 ? "X" : ""));
        expect_inside_text_area(words[i]);
        // A jump of more than a point in y_min means the word starts a new line.
        if (i > 0 && words[i].y_min > words[i - 1].y_min + 1) {
            ++lines;
            EXPECT_NEAR(words[i].x_min, printable.left() + half_inch, tolerance);
            // The word went to the next line only because it did not fit.
            EXPECT_GT(words[i - 1].x_max + advance + (words[i].x_max - words[i].x_min),
                      printable.right() - half_inch + tolerance);
        }
    }
    // If Courier is used, its 6-point advance fits about 79 characters in the roughly 475-point
    // text area, so 300 characters need four lines.
    EXPECT_GE(lines, 4);
    EXPECT_TRUE(page_text(1).contains("after"));
}

TEST_F(Text_printer_test, BreaksAWordLongerThanALineAnywhere)
{
    const QString word = QString("abcdefghij").repeated(30);
    const std::vector<Page> pages = print(word + "\nend");
    ASSERT_EQ(pages.size(), 1u);
    QString joined;
    int pieces = 0;
    for (const Word& piece : pages[0].words)
        if (piece.text.startsWith(word.mid(joined.size(), 1)) && joined.size() < word.size()) {
            joined += piece.text;
            ++pieces;
            expect_inside_text_area(piece);
            if (joined.size() < word.size()) { // every piece but the last fills its line
                // The piece must end within one character's width of the right edge of the text
                // area, so the break falls where the line is full.
                EXPECT_NEAR(piece.x_max, printable.right() - half_inch, (piece.x_max - piece.x_min) / piece.text.size());
            }
        }
    EXPECT_EQ(joined, word);
    EXPECT_GE(pieces, 4);
}

TEST_F(Text_printer_test, ExpandsTabsToTheEditorsTabStops)
{
    for (const int tab_width : {4, 8}) {
        const std::vector<Page> pages = print("a\tb\n\tc\nabcdefghi\tf\nx\t\ty", tab_width);
        ASSERT_EQ(pages.size(), 1u);
        const double left = printable.left() + half_inch;
        // Each tab moves to the next multiple of tab_width. "abcdefghi" ends at column 9, so "f"
        // sits at (9/4+1)·4 = 12 for width 4 and at (9/8+1)·8 = 16 for width 8. Two tabs after "x"
        // reach 2·tab_width.
        const std::vector<std::pair<QString, int>> expected_columns = {
            {"a", 0}, {"b", tab_width}, {"c", tab_width}, {"abcdefghi", 0}, {"f", (9 / tab_width + 1) * tab_width},
            {"x", 0}, {"y", 2 * tab_width}};
        // Seven body words plus "- 1 -" in three words. A tab drawn as a visible glyph would add
        // extra words.
        ASSERT_EQ(pages[0].words.size(), expected_columns.size() + 3); // and the footer's three words
        const auto find = [&pages](const QString& text) {
            return *std::find_if(pages[0].words.begin(), pages[0].words.end(),
                                 [&text](const Word& word) { return word.text == text; });
        };
        // "a" is one character, so its box width is one column's advance.
        const double advance = find("a").x_max - find("a").x_min;
        for (const auto& [text, column] : expected_columns) {
            ASSERT_TRUE(std::any_of(pages[0].words.begin(), pages[0].words.end(),
                                    [&text](const Word& word) { return word.text == text; }))
                << text.toStdString();
            // The column is the distance from the left edge of the text area in advances, allowed
            // to be off by a tenth of a column.
            EXPECT_NEAR((find(text).x_min - left) / advance, column, 0.1)
                << "tab width " << tab_width << ", word " << text.toStdString();
        }
    }
}

TEST_F(Text_printer_test, FailsWhenThePrinterCannotStart)
{
    // The folder does not exist, so the output file cannot be created and print must return false.
    printer.setOutputFileName(folder.filePath("missing-folder/out.pdf"));
    EXPECT_FALSE(Text_printer(editor_font(), 8).print("some text", printer));
}

} // namespace
