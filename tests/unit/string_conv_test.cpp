// SPDX-License-Identifier: GPL-3.0-or-later
#include "string_conv.h"

#include <gtest/gtest.h>

#include <climits>

TEST(StringConv, StringToIntReadsLikeADecimalScan)
{
    struct Case {
        const char* text;
        int expected;
    };
    // The cases expect leading blanks and tabs to be skipped, then one sign, then digits up to the
    // first other character; no digit gives 0 ("- 3" too), and values out of range clamp, so
    // "99999999999" gives INT_MAX.
    const Case cases[] = {
        {"12abc", 12}, {"abc", 0},    {"", 0},         {" -3", -3},          {"\t+7 ", 7},
        {"-", 0},      {"- 3", 0},    {"007", 7},      {"2147483647", INT_MAX}, {"-2147483648", INT_MIN},
        {"99999999999", INT_MAX},     {"-99999999999", INT_MIN},
    };
    for (const Case& c : cases)
        EXPECT_EQ(string_to_int(c.text), c.expected) << '"' << c.text << '"';
}

TEST(StringConv, IntToStringIsDecimal)
{
    EXPECT_EQ(int_to_string(-5), "-5");
    EXPECT_EQ(int_to_string(0), "0");
    // INT_MIN's magnitude exceeds INT_MAX, so this checks that the most negative value still
    // prints in full.
    EXPECT_EQ(int_to_string(INT_MIN), "-2147483648");
    EXPECT_EQ(string_to_int(int_to_string(123456)), 123456);
}
