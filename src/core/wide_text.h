// SPDX-License-Identifier: GPL-3.0-or-later
// UTF-8 and the UTF-16 of the Windows API, both ways (Windows only). A text
// that is not valid in its encoding gives "".
#pragma once

#include <string>
#include <string_view>

std::wstring wide_from_utf8(std::string_view text);
std::string utf8_from_wide(std::wstring_view text);
// As utf8_from_wide, but with U+FFFD in place of each unit that is not valid
// (a lone surrogate): for a text that is shown or kept whatever it holds.
std::string utf8_from_wide_replacing(std::wstring_view text);
