// The autostart entry is a copy of the program's desktop entry in the user's
// own autostart folder; the folders follow the XDG variables.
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

class AutostartEntry : public ::testing::Test {
protected:
    void SetUp() override
    {
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    // Puts a desktop entry with these bytes into data folder/applications.
    static void put_entry(const fs::path& data_folder, const std::string& bytes)
    {
        fs::create_directories(data_folder / "applications");
        std::ofstream(data_folder / "applications" / "quillmend.desktop", std::ios::binary) << bytes;
    }
    static std::string read(const fs::path& file)
    {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    std::vector<std::string> autostart_files() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder / "config" / "autostart"))
            names.push_back(entry.path().filename().string());
        return names;
    }

    const fs::path folder = fs::temp_directory_path() /
                            ("qm_autostart_" + std::to_string(::getpid()) + "_" +
                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    const fs::path user_data = folder / "data";
    const fs::path system_one = folder / "system one";
    const fs::path system_two = folder / "system two";
    Scoped_env home{"HOME", folder.string()};
    Scoped_env config{"XDG_CONFIG_HOME", (folder / "config").string()};
    Scoped_env data{"XDG_DATA_HOME", user_data.string()};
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
            c.expected.empty() ? "" : (c.expected / "applications" / "quillmend.desktop").string();
        EXPECT_EQ(find_desktop_entry(), expected);
    }
}

TEST_F(AutostartEntry, SystemFoldersComeFromXdgDataDirsOrTheStandardOnes)
{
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
    put_entry(user_data, bytes);
    const std::string folder_made = make_autostart_folder();
    ASSERT_EQ(folder_made, (folder / "config" / "autostart").string());
    std::ofstream(folder / "config" / "autostart" / "quillmend.desktop") << "an older, longer entry of another version";

    ASSERT_TRUE(copy_autostart_entry(find_desktop_entry(), folder_made));

    EXPECT_EQ(read(folder / "config" / "autostart" / "quillmend.desktop"), bytes);
    EXPECT_EQ(autostart_files(), std::vector<std::string>{"quillmend.desktop"});
    struct stat status {};
    ASSERT_EQ(::stat((folder / "config" / "autostart" / "quillmend.desktop").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0644u);
}

TEST_F(AutostartEntry, FailedCopyLeavesTheFolderAsItWas)
{
    const std::string folder_made = make_autostart_folder();
    ASSERT_FALSE(folder_made.empty());
    std::ofstream(folder / "config" / "autostart" / "quillmend.desktop") << "old";

    EXPECT_FALSE(copy_autostart_entry((folder / "no such entry").string(), folder_made));
    EXPECT_FALSE(copy_autostart_entry((system_one / "applications").string(), folder_made)) << "a folder, not a file";
    put_entry(user_data, "new");
    EXPECT_FALSE(copy_autostart_entry(find_desktop_entry(), (folder / "missing folder").string()));

    EXPECT_EQ(read(folder / "config" / "autostart" / "quillmend.desktop"), "old");
    EXPECT_EQ(autostart_files(), std::vector<std::string>{"quillmend.desktop"});
}

TEST_F(AutostartEntry, AutostartFolderThatCannotBeMadeIsNone)
{
    std::ofstream(folder / "config") << "a file where the configuration folder should be";
    EXPECT_EQ(make_autostart_folder(), "");
}

TEST_F(AutostartEntry, RemovingDeletesTheEntryAndAMissingEntryIsNoFailure)
{
    put_entry(user_data, "entry");
    ASSERT_TRUE(copy_autostart_entry(find_desktop_entry(), make_autostart_folder()));

    EXPECT_EQ(remove_autostart_entry(), 0);
    EXPECT_TRUE(autostart_files().empty());
    EXPECT_EQ(remove_autostart_entry(), 0);

    fs::create_directories(folder / "config" / "autostart" / "quillmend.desktop" / "inside");
    EXPECT_NE(remove_autostart_entry(), 0) << "a folder in the entry's place cannot be removed as an entry";
}

} // namespace
