// SPDX-License-Identifier: GPL-3.0-or-later
// Conversions between integers and the decimal texts of dialog fields.
#pragma once

#include <string>
#include <string_view>

std::string int_to_string(int value);

// The integer a "%d" scan reads from the start of text (leading white space,
// optional sign, digits; the rest is ignored), or 0 when there is none.
int string_to_int(std::string_view text);
