// SPDX-License-Identifier: GPL-3.0-or-later
#include "text_chars.h"

#include <gtest/gtest.h>

#include <string>

// Eight bytes are tested at once: a blank or tab must be found at every place
// of such a block and past it, and bytes that differ from a blank or a tab by
// one bit, or follow a found one, must not be taken for one.
TEST(Text_chars, FindsTheFirstBlankOrTabAtEveryPlaceOfAnEightByteBlock)
{
    const std::string fillers[] = {"x", "!", "\x21", "\x08", "\x28", "\xe2\x80\xa2", "\x01", "\xa0"};
    for (const std::string& filler : fillers) {
        for (const char blank : {' ', '\t'}) {
            for (std::size_t at = 0; at < 20; ++at) {
                std::string text;
                while (text.size() < at)
                    text += filler;
                text.resize(at);
                const std::string line = text + blank + filler + " ";
                for (std::size_t from = 0; from <= at; ++from)
                    EXPECT_EQ(find_blank_or_tab(line, from), at)
                        << "filler " << filler << " at " << at << " from " << from;
                EXPECT_EQ(find_blank_or_tab(text, 0), text.size()) << "filler " << filler << " size " << at;
            }
        }
    }
}

TEST(Text_chars, TellsAsciiTextFromTextWithOtherBytes)
{
    EXPECT_TRUE(is_ascii(""));
    EXPECT_TRUE(is_ascii("plain text\twith tabs ~\x7f"));
    EXPECT_FALSE(is_ascii("a bullet \xe2\x80\xa2 here"));
    EXPECT_FALSE(is_ascii("\x80"));
    // Every place of a line read eight bytes at a time and its last bytes one by one.
    const std::string ascii(19, '~');
    for (std::size_t at = 0; at < ascii.size(); ++at) {
        std::string line = ascii;
        line[at] = '\xa0';
        EXPECT_FALSE(is_ascii(line)) << at;
    }
}
