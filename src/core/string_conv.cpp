// SPDX-License-Identifier: GPL-3.0-or-later
#include "string_conv.h"

#include <climits>
#include <cstdio>

std::string int_to_string(int value) { return std::to_string(value); }

int string_to_int(std::string_view text)
{
    std::size_t i = 0;
    // Skips spaces and the bytes tab through carriage return.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    // Accumulate as a negative number so INT_MIN is reachable; saturate on overflow.
    long long value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = value * 10 - (text[i] - '0');
        // Returning at the first step past INT_MIN keeps value near the int range, so the long
        // long never overflows however many digits follow.
        if (value < -static_cast<long long>(INT_MAX) - 1)
            return negative ? INT_MIN : INT_MAX;
    }
    if (!negative)
        return value < -static_cast<long long>(INT_MAX) ? INT_MAX : static_cast<int>(-value);
    return static_cast<int>(value);
}
