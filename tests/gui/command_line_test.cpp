// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's command line: its options, one file, and arguments
// the toolkit never sees.
#include "autostart_entry.h"
#include "command_line.h"
#include "gui_helpers.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

namespace {

using Outcome = Command_line::Outcome;

// Regression: a file called "-reverse" was taken by the toolkit as its
// option and opened an empty right-to-left window. Now it is an unknown
// option of the program's own, and "--" opens it as a file.
TEST(CommandLine, OptionsAFileAndEverythingAfterADoubleDash)
{
    const QString here = QDir::currentPath() + "/";
    const struct {
        QStringList arguments;
        Outcome outcome;
        QString file;
        bool clean_clipboard;
    } cases[] = {
        {{"quillmend"}, Outcome::run, "", false},
        {{"quillmend", "notes.txt"}, Outcome::run, here + "notes.txt", false},
        {{"quillmend", "/tmp/caf\u00e9.txt"}, Outcome::run, "/tmp/caf\u00e9.txt", false},
        {{"quillmend", "--clean-clipboard"}, Outcome::run, "", true},
        {{"quillmend", "notes.txt", "--clean-clipboard"}, Outcome::run, here + "notes.txt", true},
        {{"quillmend", "--", "-reverse"}, Outcome::run, here + "-reverse", false},
        {{"quillmend", "--", "--clean-clipboard"}, Outcome::run, here + "--clean-clipboard", false},
        {{"quillmend", "-reverse"}, Outcome::error, "", false},
        {{"quillmend", "-style=fusion"}, Outcome::error, "", false},
        {{"quillmend", "a.txt", "b.txt"}, Outcome::error, "", false},
        {{"quillmend", ""}, Outcome::error, "", false},
        {{"quillmend", "--help"}, Outcome::print, "", false},
        {{"quillmend", "--version"}, Outcome::print, "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const Command_line line = parse_command_line(c.arguments);
        EXPECT_EQ(line.outcome, c.outcome);
        EXPECT_EQ(line.file, c.file);
        EXPECT_EQ(line.clean_clipboard, c.clean_clipboard);
        EXPECT_EQ(line.text.isEmpty(), c.outcome == Outcome::run);
    }
}

TEST(CommandLine, MessagesSayWhatWentWrongAndWhatTheProgramIs)
{
    const struct {
        QStringList arguments;
        QString text; // the start of what is printed
    } cases[] = {
        {{"quillmend", "-reverse"}, "quillmend: Unknown option 'reverse'.\nTry 'quillmend --help' for more information.\n"},
        {{"quillmend", "a", "b"}, "quillmend: Only one file can be opened at a time.\n"},
        {{"/usr/bin/quillmend", "--help"}, "Usage: quillmend [options] [--] [FILE]\n"},
        {{"quillmend", "--version"}, "Quillmend "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        EXPECT_TRUE(parse_command_line(c.arguments).text.startsWith(c.text)) << parse_command_line(c.arguments).text.toStdString();
    }
    const QString help = parse_command_line({"quillmend", "--help"}).text;
    for (const char* option : {"--help", "--version", "--clean-clipboard", "After \"--\" every argument is a file"})
        EXPECT_TRUE(help.contains(option)) << option;
}

// The options that the manual's OPTIONS section lists, and the text of its
// FILES section.
struct Manual {
    std::set<std::string> options;
    std::string files;
};

Manual read_manual()
{
    std::ifstream file(MANUAL_PAGE);
    Manual manual;
    std::string section;
    bool label_next = false;
    for (std::string line; std::getline(file, line);) {
        if (line.rfind(".SH ", 0) == 0) {
            section = line.substr(4);
            continue;
        }
        if (section == "FILES")
            manual.files += line + "\n";
        if (section != "OPTIONS")
            continue;
        if (line == ".TP") {
            label_next = true;
            continue;
        }
        if (!label_next)
            continue;
        label_next = false;
        // ".BR \-h ", " \-\-help": the words that start with a dash.
        std::string plain;
        for (std::size_t i = 0; i < line.size(); ++i) {
            if (line.compare(i, 2, "\\-") == 0) {
                plain += '-';
                ++i;
            } else {
                plain += line[i] == '"' || line[i] == ',' ? ' ' : line[i];
            }
        }
        std::istringstream words(plain);
        for (std::string word; words >> word;)
            if (word[0] == '-')
                manual.options.insert(word);
    }
    return manual;
}

// Regression: the manual lacked -v and named the autostart entry
// quillmend.desktop, which the program no longer writes; --help did not
// mention "--".
TEST(CommandLine, ManualListsEveryOptionAndTheAutostartEntryTheProgramWrites)
{
    const Manual manual = read_manual();
    EXPECT_EQ(manual.options, (std::set<std::string>{"-h", "--help", "-v", "--version", "--clean-clipboard", "--"}));
    const QString help = parse_command_line({"quillmend", "--help"}).text;
    for (const std::string& option : manual.options)
        EXPECT_TRUE(help.contains(QString::fromStdString(option))) << option;

    QTemporaryDir folder;
    ASSERT_TRUE(write_autostart_entry("[Desktop Entry]\n", folder.path().toStdString()));
    const QStringList written = QDir(folder.path()).entryList(QDir::Files);
    ASSERT_EQ(written.size(), 1);
    EXPECT_NE(manual.files.find("autostart/" + written.first().toStdString()), std::string::npos) << manual.files;
}

} // namespace
