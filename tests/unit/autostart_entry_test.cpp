// SPDX-License-Identifier: GPL-3.0-or-later
// The autostart entry is the program's desktop entry in the user's own
// autostart folder, with an Exec line that starts the running program; the
// folders follow the XDG variables.
#include "autostart_entry.h"
#include "config_paths.h"
#include "scoped_env.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace std::string_literals;

#include <sys/stat.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// Each test gets a folder of its own below the temporary folder, named by process id and test
// name, and HOME and the XDG variables point into it, so the functions under test never see the
// user's real folders. Members are set up in declaration order: folder and the paths built on it
// exist before the Scoped_env members read them, and those put the old variables back when the
// fixture is destroyed, after TearDown.
class AutostartEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Clears what a crashed run with the same process id and test name may have left.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Puts a desktop entry with these bytes into data folder/applications.
    static void put_entry(const fs::path& data_folder, const std::string& bytes)
    {
        fs::create_directories(data_folder / "applications");
        // Binary mode, so CR bytes reach the file unchanged; this file name is the one the
        // expected paths and autostart files below use.
        std::ofstream(data_folder / "applications" / "org.quillmend.Quillmend.desktop", std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        // Read in binary, so CR and NUL bytes survive and a byte-for-byte comparison is possible.
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> autostart_files() const
    {
        std::vector<std::string> names;
        // directory_iterator throws when config/autostart is missing, so this is called only after
        // a test has made that folder.
        for (const auto& entry : fs::directory_iterator(folder / "config" / "autostart"))
            names.push_back(entry.path().filename().string());
        return names;
    }

    // current_test_info is already set while the fixture is constructed, so the test name can go
    // into the folder name.
    const fs::path folder = fs::temp_directory_path() /
                            ("qm_autostart_" + std::to_string(::getpid()) + "_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path user_data = folder / "data";
    const fs::path system_one = folder / "system one";
    const fs::path system_two = folder / "system two";
    Scoped_env home{"HOME", folder.string()};
    Scoped_env config{"XDG_CONFIG_HOME", (folder / "config").string()};
    Scoped_env data{"XDG_DATA_HOME", user_data.string()};
    // Two system folders with spaces in their names, joined by a colon as one list.
    Scoped_env data_dirs{"XDG_DATA_DIRS", system_one.string() + ":" + system_two.string()};
};

TEST_F(AutostartEntry, DesktopEntryIsTheUsersBeforeTheSystemsInTheirOrder)
{
    const struct {
        const char* name;
        bool user, one, two;
        fs::path expected; // empty: none found
    } cases[] = {
        {"user and both systems", true, true, true, user_data},
        {"both systems", false, true, true, system_one},
        {"second system only", false, false, true, system_two},
        {"user only", true, false, false, user_data},
        {"none", false, false, false, {}},
    };
    // All three folders are emptied first so entries of an earlier case do not count in this one.
    // For "both systems" system one and system two hold an entry, and the first in XDG_DATA_DIRS
    // order, system one, is expected.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(user_data);
        fs::remove_all(system_one);
        fs::remove_all(system_two);
        if (c.user)
            put_entry(user_data, "user");
        if (c.one)
            put_entry(system_one, "one");
        if (c.two)
            put_entry(system_two, "two");
        const std::string expected =
            c.expected.empty() ? "" : (c.expected / "applications" / "org.quillmend.Quillmend.desktop").string();
        // find_desktop_entry gives the full path of the entry file, or "" when no folder holds
        // one.
        EXPECT_EQ(find_desktop_entry(), expected);
    }
}

// Regression: installed under another prefix than the standard ones, the
// program found no desktop entry and started at login with none; an entry
// whose Exec names a program not on PATH would start nothing at login.
TEST_F(AutostartEntry, EntryStartsTheRunningProgramWhenItsExecLineWouldNot)
{
    // A shell script with owner-only read, write and execute rights in bin, and PATH holding only
    // bin: "quillmend" is found on PATH, "quillmend-old" is not.
    const fs::path bin = folder / "bin";
    fs::create_directories(bin);
    const fs::path program = bin / "quillmend";
    std::ofstream(program) << "#!/bin/sh\n";
    fs::permissions(program, fs::perms::owner_all);
    Scoped_env path{"PATH", bin.string()};
    // own has a space and a dollar sign; own_exec is its Exec line, in double quotes with two
    // backslashes before the dollar.
    const std::string own = "/opt/my apps/bin/quill$mend";
    const std::string own_exec = R"(Exec="/opt/my apps/bin/quill\\$mend")";
    // The first three entries already start a program that exists and come back unchanged, CRLF
    // line ends included; the others get own_exec in place of their Exec line, or before Name when
    // they have none, and an empty entry becomes a whole default entry.
    const struct {
        const char* name;
        std::string entry, expected;
    } cases[] = {
        {"found on PATH: kept byte for byte", "[Desktop Entry]\r\nExec=quillmend %F\r\nName=Q\r\n",
         "[Desktop Entry]\r\nExec=quillmend %F\r\nName=Q\r\n"},
        {"a full path that exists", "[Desktop Entry]\nExec=" + program.string() + "\n",
         "[Desktop Entry]\nExec=" + program.string() + "\n"},
        {"a quoted full path that exists", "[Desktop Entry]\nExec=\"" + program.string() + "\" %F\n",
         "[Desktop Entry]\nExec=\"" + program.string() + "\" %F\n"},
        {"not on PATH", "[Desktop Entry]\nExec=quillmend-old %F\nName=Q\n",
         "[Desktop Entry]\n" + own_exec + "\nName=Q\n"},
        {"no Exec line", "[Desktop Entry]\nName=Q\n", "[Desktop Entry]\n" + own_exec + "\nName=Q\n"},
        {"no entry at all", "",
         "[Desktop Entry]\nType=Application\nName=Quillmend\n" + own_exec + "\nIcon=quillmend\nTerminal=false\n"},
    };
    // After the loop, 48 is where Exec starts in the default entry: its first three lines take 16,
    // 17 and 15 bytes.
    for (const auto& c : cases)
        EXPECT_EQ(autostart_entry_text(c.entry, own), c.expected) << c.name;
    // Backslash, quote, back quote and percent sign, quoted as desktop entries require.
    EXPECT_EQ(autostart_entry_text("", R"(/a\b"c`d%e)").find(R"(Exec="/a\\\\b\\"c\\`d%%e")"), 48u);
}

TEST_F(AutostartEntry, SystemFoldersComeFromXdgDataDirsOrTheStandardOnes)
{
    // Unset and empty fall back to the two standard folders; relative items and empty items are
    // dropped and trailing slashes trimmed, so "/opt/c//" gives "/opt/c/applications"; a list with
    // no absolute item falls back too.
    const struct {
        const char* data_dirs; // nullptr: unset
        std::vector<std::string> expected;
    } cases[] = {
        {nullptr, {"/usr/local/share/applications", "/usr/share/applications"}},
        {"", {"/usr/local/share/applications", "/usr/share/applications"}},
        {"/opt/a:relative/b::/opt/c//", {"/opt/a/applications", "/opt/c/applications"}},
        {"relative", {"/usr/local/share/applications", "/usr/share/applications"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data_dirs ? c.data_dirs : "(unset)");
        // Overrides the fixture's own XDG_DATA_DIRS; the data_dirs member still puts the value
        // from before the test back.
        if (c.data_dirs)
            ::setenv("XDG_DATA_DIRS", c.data_dirs, 1);
        else
            ::unsetenv("XDG_DATA_DIRS");
        EXPECT_EQ(system_application_folders(), c.expected);
    }
}

TEST_F(AutostartEntry, CopyIsByteIdenticalReplacesAnOldEntryAndLeavesNoTemporaryFile)
{
    // Bytes a text-mode copy or a line-end conversion would change.
    const std::string bytes = "[Desktop Entry]\r\nName=Quillmend\nExec=quillmend %F\n\xC3\xA9\0tail"s;
    // The s suffix keeps the NUL and the bytes after it in the string, so the copy must carry them
    // too.
    put_entry(user_data, bytes);
    const std::string folder_made = make_autostart_folder();
    ASSERT_EQ(folder_made, (folder / "config" / "autostart").string());
    // A longer old entry: the result must replace it, not overwrite its start and leave its tail.
    std::ofstream(folder / "config" / "autostart" / "org.quillmend.Quillmend.desktop") << "an older, longer entry of another version";

    std::string entry;
    ASSERT_TRUE(read_entry_file(find_desktop_entry(), entry));
    ASSERT_TRUE(write_autostart_entry(entry, folder_made));

    EXPECT_EQ(read(folder / "config" / "autostart" / "org.quillmend.Quillmend.desktop"), bytes);
    // A single file: nothing temporary remains beside the entry.
    EXPECT_EQ(autostart_files(), std::vector<std::string>{"org.quillmend.Quillmend.desktop"});
    struct stat status {};
    ASSERT_EQ(::stat((folder / "config" / "autostart" / "org.quillmend.Quillmend.desktop").c_str(), &status), 0);
    // The entry must end up with the permission bits 0644.
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST_F(AutostartEntry, FailedCopyLeavesTheFolderAsItWas)
{
    const std::string folder_made = make_autostart_folder();
    ASSERT_FALSE(folder_made.empty());
    std::ofstream(folder / "config" / "autostart" / "org.quillmend.Quillmend.desktop") << "old";

    std::string entry;
    // A missing file, a folder in place of a file and a write into a missing folder must all fail.
    EXPECT_FALSE(read_entry_file((folder / "no such entry").string(), entry));
    fs::create_directories(system_one / "applications");
    EXPECT_FALSE(read_entry_file((system_one / "applications").string(), entry)) << "a folder, not a file";
    EXPECT_FALSE(write_autostart_entry("new", (folder / "missing folder").string()));

    // None of the failures above touched the existing entry.
    EXPECT_EQ(read(folder / "config" / "autostart" / "org.quillmend.Quillmend.desktop"), "old");
    EXPECT_EQ(autostart_files(), std::vector<std::string>{"org.quillmend.Quillmend.desktop"});
}

TEST_F(AutostartEntry, AutostartFolderThatCannotBeMadeIsNone)
{
    // A regular file where config should be, so config/autostart cannot be made below it.
    std::ofstream(folder / "config") << "a file where the configuration folder should be";
    EXPECT_EQ(make_autostart_folder(), "");
}

TEST_F(AutostartEntry, RemovingDeletesTheEntryAndAMissingEntryIsNoFailure)
{
    ASSERT_TRUE(write_autostart_entry("entry", make_autostart_folder()));

    EXPECT_EQ(remove_autostart_entry(), 0);
    EXPECT_TRUE(autostart_files().empty());
    // Removing again with no entry left still returns 0.
    EXPECT_EQ(remove_autostart_entry(), 0);
    // An entry under the name older versions gave it starts the program too.
    std::ofstream(folder / "config" / "autostart" / "quillmend.desktop") << "entry";
    EXPECT_EQ(remove_autostart_entry(), 0);
    EXPECT_TRUE(autostart_files().empty());

    // A folder with content under the entry's name makes removal fail with a non-zero result.
    fs::create_directories(folder / "config" / "autostart" / "org.quillmend.Quillmend.desktop" / "inside");
    EXPECT_NE(remove_autostart_entry(), 0) << "a folder in the entry's place cannot be removed as an entry";
}

} // namespace
