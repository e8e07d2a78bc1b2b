// SPDX-License-Identifier: GPL-3.0-or-later
#include "wide_text.h"

#include <windows.h>

std::wstring wide_from_utf8(std::string_view text)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    // The sizing call counts the UTF-16 units of exactly size bytes, with no terminator; invalid
    // UTF-8 makes it fail and return 0.
    const int length = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    // A failed sizing call leaves the string empty and skips the second call.
    if (length > 0)
        MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), size, wide.data(), length);
    return wide;
}

namespace {

// Shared by both public conversions: flags choose whether a lone surrogate fails the call, giving
// 0 and so an empty result, or is replaced.
std::string utf8_from_wide(std::wstring_view text, DWORD flags)
{
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length = WideCharToMultiByte(CP_UTF8, flags, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string utf8(static_cast<std::size_t>(length), '\0');
    if (length > 0)
        WideCharToMultiByte(CP_UTF8, flags, text.data(), size, utf8.data(), length, nullptr, nullptr);
    return utf8;
}

} // namespace

std::string utf8_from_wide(std::wstring_view text) { return utf8_from_wide(text, WC_ERR_INVALID_CHARS); }

std::string utf8_from_wide_replacing(std::wstring_view text) { return utf8_from_wide(text, 0); }
