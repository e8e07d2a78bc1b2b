// SPDX-License-Identifier: GPL-3.0-or-later
// Copies text as a password manager does on Windows, for the installed
// program's test: offer_marked_copy MARK TEXT. The text goes on the clipboard
// as Unicode text together with the registered format MARK (with a DWORD 0,
// which "CanIncludeInClipboardHistory" reads as "keep it out of the history").
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

namespace {

// A movable global copy of size bytes at data, as SetClipboardData takes it.
HGLOBAL global_copy(const void* data, size_t size)
{
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!memory)
        return nullptr;
    std::memcpy(GlobalLock(memory), data, size);
    GlobalUnlock(memory);
    return memory;
}

std::wstring wide(const char* utf8)
{
    const int length = MultiByteToWideChar(CP_UTF8, 0, utf8, -1, nullptr, 0);
    std::wstring text(length, L'\0'); // the terminating zero included
    MultiByteToWideChar(CP_UTF8, 0, utf8, -1, text.data(), length);
    return text;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: offer_marked_copy MARK TEXT\n");
        return 2;
    }
    const UINT mark = RegisterClipboardFormatA(argv[1]);
    const std::wstring text = wide(argv[2]);
    const DWORD zero = 0;
    // The clipboard may be open in another program for a moment.
    bool opened = false;
    for (int attempt = 0; attempt < 50 && !(opened = OpenClipboard(nullptr)); ++attempt)
        Sleep(20);
    if (!mark || !opened) {
        std::fprintf(stderr, "offer_marked_copy: the clipboard cannot be opened\n");
        return 1;
    }
    EmptyClipboard();
    const bool copied = SetClipboardData(mark, global_copy(&zero, sizeof zero)) &&
                        SetClipboardData(CF_UNICODETEXT, global_copy(text.c_str(), text.size() * sizeof(wchar_t)));
    CloseClipboard();
    if (!copied) {
        std::fprintf(stderr, "offer_marked_copy: the copy was refused\n");
        return 1;
    }
    return 0;
}
