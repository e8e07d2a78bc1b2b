// SPDX-License-Identifier: GPL-3.0-or-later
// The four original built-in presets give exactly the texts they gave before
// the repairs were added: a small corpus of damaged text (e-mail, hard-wrapped
// paragraphs with lists, text from a PDF file, web copy) is cleaned under each
// and compared with the output quillmend-clean gave for it then.
#include "Cleaning_engine.h"
#include "Cleaning_prefs.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string read_file(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    EXPECT_TRUE(in) << path;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The engine's CRLF line ends as the filter writes them: every line ends
// with a line feed.
std::string with_line_feeds(const std::string& crlf_text)
{
    std::string text;
    for (std::size_t i = 0; i < crlf_text.size(); ++i)
        if (crlf_text.compare(i, 2, "\r\n") != 0)
            text += crlf_text[i];
    if (!text.empty() && text.back() != '\n')
        text += '\n';
    return text;
}

TEST(Builtin_presets, CleanThePinnedCorpusAsTheyAlwaysHave)
{
    const fs::path folder = QUILLMEND_PINNED_DIR;
    Cleaning_prefs prefs;
    Cleaning_engine engine(prefs.current_prefs);
    ASSERT_FALSE(engine.read_word_lists(QUILLMEND_DATA_DIR));
    for (const char* preset : {"Full Cleaning", "Light Cleaning", "Remove Formatting Only", "Acrobat PDF"}) {
        std::string slug = preset;
        for (char& c : slug)
            c = c == ' ' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        prefs.copy_prefs(prefs.get_preset(preset), prefs.current_prefs);
        for (const char* text : {"email", "wrapped", "pdf", "web"}) {
            SCOPED_TRACE(std::string(preset) + ", " + text);
            const std::string cleaned = engine.clean_text(read_file(folder / (std::string(text) + ".txt"))).value();
            EXPECT_EQ(with_line_feeds(cleaned), read_file(folder / (std::string(text) + "." + slug + ".out")));
        }
    }
}

} // namespace
