// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the word lists: abbr.dat (abbreviations whose "." does not end a
// sentence), spelling.dat (a misspelling and its correction per line) and
// words.dat (English words, for rejoining words hyphenated at a line end).
#include "Cleaning_engine.h"

#include "diagnostics.h"
#include "os_files.h"
#include "text_chars.h"

#include <algorithm>
#include <cerrno>
#include <functional>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Reads the whole file into content. Returns errno of a failed open or read, else 0.
int read_file(const std::string& path, std::string& content)
{
    const int fd = open_for_reading(path);
    if (fd < 0)
        return errno;
    // One block of a regular file's size, so that the text is not copied as it grows.
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0)
        content.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    int error = 0;
    for (;;) {
        const auto got = ::read(fd, buffer, sizeof buffer);
        if (got > 0)
            content.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR) {
            error = got < 0 ? errno : 0;
            break;
        }
    }
    ::close(fd);
    return error;
}

// Calls use with every line of content that is neither blank nor a comment,
// trimmed at both ends.
void for_each_entry(std::string_view content, const std::function<void(std::string_view)>& use)
{
    std::string_view rest = content;
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        std::string_view line = trim_left(trim_right(rest.substr(0, end)));
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        if (!line.empty() && line.front() != '#')
            use(line);
    }
}

} // namespace

std::optional<Word_list_failure> Cleaning_engine::read_word_lists(const std::string& folder)
{
    const std::string abbr_path = folder + "/abbr.dat";
    std::string content;
    if (const int error = read_file(abbr_path, content))
        return Word_list_failure{abbr_path, error};
    for_each_entry(content, [&](std::string_view entry) {
        console_print("Added abbr: %.*s\n", static_cast<int>(entry.size()), entry.data());
        abbreviations.emplace(entry);
    });

    const std::string spelling_path = folder + "/spelling.dat";
    content.clear();
    if (const int error = read_file(spelling_path, content))
        return Word_list_failure{spelling_path, error};
    misspellings.reserve(std::count(content.begin(), content.end(), '\n') + 1, content.size());
    for_each_entry(content, [&](std::string_view entry) {
        // The word, blanks or tabs, and a correction that holds no blank or tab.
        // A line of one field is ignored: mapping a word to itself would only
        // change its capitals.
        std::size_t gap = 0;
        while (gap < entry.size() && !is_blank_or_tab(entry[gap]))
            ++gap;
        if (gap == entry.size())
            return;
        const std::string_view word = entry.substr(0, gap);
        const std::string_view correction = trim_left(entry.substr(gap));
        for (char c : correction)
            if (is_blank_or_tab(c))
                return;
        console_print("Added misspelling: %.*s %.*s\n", static_cast<int>(word.size()), word.data(),
                      static_cast<int>(correction.size()), correction.data());
        misspellings.add(word, correction);
    });

    const std::string words_path = folder + "/words.dat";
    content.clear();
    if (const int error = read_file(words_path, content))
        return Word_list_failure{words_path, error};
    std::vector<std::string_view> entries;
    entries.reserve(static_cast<std::size_t>(std::count(content.begin(), content.end(), '\n')) + 1);
    for_each_entry(content, [&](std::string_view entry) { entries.push_back(entry); });
    words.assign(entries);
    return std::nullopt;
}

void Cleaning_engine::load_word_lists(const std::string& folder)
{
    if (std::optional<Word_list_failure> failure = read_word_lists(folder)) {
        report_critical(QM_TEXT("word_lists", "Unable to open file \"%1\".  You may need to reinstall the program.")
                            .arg(failure->path));
        fatal_exit();
    }
}
