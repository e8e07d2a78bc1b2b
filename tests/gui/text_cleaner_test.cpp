// SPDX-License-Identifier: GPL-3.0-or-later
// The text-cleaning service the editor and the clipboard monitor share: its
// result is the engine's whole-text result with "\n" for each CR LF, wrapped
// lines and carriage returns left by a replacement included, and the text's
// final line end.
#include "Cleaning_prefs.h"
#include "Text_cleaner.h"
#include "line_ends.h"
#include "utf8_escapes.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(TextCleaner, GivesTheEnginesWholeTextResultWithLineFeeds)
{
    const struct {
        const char* what;
        const char* preset;
        const char* find; // a replacement of the first find/replace pair, when set
        const char* replace;
        std::string text;
    } cases[] = {
        {"mail text, full cleaning", "Full Cleaning", nullptr, nullptr,
         "> This sentence was\r\n> hard wrapped   by mail.\r\n>\r\n> - one item\r\n> - another\r\n"},
        {"long lines wrapped at 20 characters", "Full Cleaning", nullptr, nullptr,
         std::string(3, 'w') + " words words words words words words words words words words\n\nnext paragraph"},
        {"a replacement that leaves a carriage return at a line's end", "Remove Formatting Only", "end", "end\r",
         "line end\nsecond end\n\nlast end"},
        {"a paragraph separator from the editor", "Light Cleaning", nullptr, nullptr, "one\xE2\x80\xA9two"},
        {"no text", "Full Cleaning", nullptr, nullptr, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Cleaning_prefs prefs;
        prefs.copy_prefs(prefs.get_preset(c.preset), prefs.current_prefs);
        prefs.current_prefs.set_num("para-max chars on para line", 20);
        if (c.find) {
            prefs.current_prefs.set_text("misc-find 0", c.find);
            prefs.current_prefs.set_text("misc-replace 0", c.replace);
        }
        Text_cleaner cleaner(prefs.current_prefs);
        const QString text = QString::fromStdString(c.text);
        const std::optional<std::string> whole =
            cleaner.engine.clean_text(Text_cleaner::with_line_feeds(text).toStdString());
        ASSERT_TRUE(whole);
        std::string expected;
        append_with_lf_line_ends(expected, *whole);
        if (c.text.ends_with('\n') && !expected.ends_with('\n'))
            expected += '\n';
        const std::optional<QString> cleaned = cleaner.clean(text);
        ASSERT_TRUE(cleaned);
        EXPECT_EQ(cleaned->toStdString(), expected);
    }
}

// Regression: Clean Everything, Clean Selected, Auto Clean and the hot key
// dropped the text's final line end ("...mail.\n" came back "...mail."),
// where the filter keeps it.
TEST(TextCleaner, KeepsTheFinalLineEndAsTheFilterDoes)
{
    const struct {
        const char* what;
        QString text;
        QString cleaned;
    } cases[] = {
        {"a line end", "Sent by\nmail.\n", "Sent by mail.\n"},
        {"no line end", "Sent by\nmail.", "Sent by mail."},
        {"blank lines after the text", "Sent by\nmail.\n\n\n", "Sent by mail.\n"},
        {"the editor's paragraph separator", u"Sent by\u2029mail.\u2029"_qs, "Sent by mail.\n"},
        {"only a line end", "\n", "\n"},
    };
    Cleaning_prefs prefs;
    prefs.copy_prefs(prefs.get_preset("Full Cleaning"), prefs.current_prefs);
    Text_cleaner cleaner(prefs.current_prefs);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(cleaner.clean(c.text), c.cleaned);
    }
}

// Bytes a file held that are not UTF-8 (kept as escapes) go through a
// cleaning as they were, and cleaning never stumbles over them.
TEST(TextCleaner, KeepsTheStrayBytesOfAFile)
{
    Cleaning_prefs prefs;
    prefs.copy_prefs(prefs.get_preset("Full Cleaning"), prefs.current_prefs);
    Text_cleaner cleaner(prefs.current_prefs);
    const QString stray = decode_utf8_escaped("caf\xC3\xA9 \xFF").text;
    const std::optional<QString> cleaned = cleaner.clean("one  " + stray + "\nline\n");
    ASSERT_TRUE(cleaned);
    EXPECT_EQ(encode_utf8_escaped(*cleaned), "one caf\xC3\xA9 \xFF line\n");
}

} // namespace
