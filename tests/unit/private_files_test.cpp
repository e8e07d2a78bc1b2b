// SPDX-License-Identifier: GPL-3.0-or-later
// The program's folders and its trace log are the user's alone: folders that
// others can write, files of other users and links are refused, and two
// running copies of the program never share one log.
#include "private_files.h"
#include "trace_log_file.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

std::string file_text(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

mode_t mode_of(const fs::path& path)
{
    struct stat info {};
    return ::lstat(path.c_str(), &info) == 0 ? info.st_mode & 07777 : 0;
}

class PrivateFiles : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "qm_private_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path folder;
};

TEST_F(PrivateFiles, FoldersAreMadePrivateAndRefusedWhenOthersCouldPutFilesThere)
{
    const mode_t previous = ::umask(0);
    const fs::path made = folder / "state" / "quillmend";
    const int status = make_private_folder(made.string());
    ::umask(previous);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(mode_of(made), 0700u);
    EXPECT_EQ(mode_of(made.parent_path()), 0700u);

    // The log was written through another user's link in a folder others can write.
    fs::permissions(made, fs::perms::all);
    EXPECT_EQ(make_private_folder(made.string()), folder_open_to_others);
    EXPECT_EQ(check_private_folder(made.string()), folder_open_to_others);
    fs::permissions(made, fs::perms::owner_all | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(make_private_folder(made.string()), 0); // readable by others is no danger

    std::ofstream(folder / "a file").close();
    EXPECT_EQ(make_private_folder((folder / "a file").string()), ENOTDIR);
    EXPECT_EQ(check_private_folder((folder / "missing").string()), ENOENT);
    fs::create_directory_symlink(made, folder / "linked");
    EXPECT_EQ(make_private_folder((folder / "linked").string()), 0); // the user's own link
    if (::geteuid() == 0) { // only root can give a folder or a link away
        ASSERT_EQ(::lchown((folder / "linked").c_str(), 65534, 65534), 0);
        EXPECT_EQ(make_private_folder((folder / "linked").string()), file_not_owned);
        ASSERT_EQ(::chown(made.c_str(), 65534, 65534), 0);
        EXPECT_EQ(make_private_folder(made.string()), file_not_owned);
    }
}

// A link in place of the log made the program overwrite the link's target.
TEST_F(PrivateFiles, TheLogIsNeverWrittenThroughALinkNorIntoAnotherUsersFile)
{
    const fs::path victim = folder / "victim.txt";
    std::ofstream(victim) << "someone's text\n";
    fs::create_symlink(victim, folder / "qm_log.txt");
    std::string path;
    int error = 0;
    EXPECT_EQ(open_trace_log_file(folder.string(), path, error), nullptr);
    EXPECT_EQ(error, ELOOP);
    EXPECT_EQ(path, (folder / "qm_log.txt").string());
    EXPECT_EQ(file_text(victim), "someone's text\n");

    if (::geteuid() != 0)
        return; // only root can give a file away
    fs::remove(folder / "qm_log.txt");
    std::ofstream(folder / "qm_log.txt") << "another user's\n";
    ASSERT_EQ(::chown((folder / "qm_log.txt").c_str(), 65534, 65534), 0);
    EXPECT_EQ(open_trace_log_file(folder.string(), path, error), nullptr);
    EXPECT_EQ(error, file_not_owned);
    EXPECT_EQ(file_text(folder / "qm_log.txt"), "another user's\n");
}

// A second running copy emptied the first one's log.
TEST_F(PrivateFiles, ASecondRunningCopyWritesALogOfItsOwn)
{
    const mode_t previous = ::umask(0);
    std::string first_path;
    int error = 0;
    std::FILE* first = open_trace_log_file(folder.string(), first_path, error);
    ::umask(previous);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first_path, (folder / "qm_log.txt").string());
    EXPECT_EQ(mode_of(first_path), 0600u);
    std::fputs("first copy\n", first);
    std::fflush(first);

    std::string second_path;
    std::FILE* second = open_trace_log_file(folder.string(), second_path, error);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second_path, (folder / "qm_log-2.txt").string());
    std::fputs("second copy\n", second);
    std::fflush(second);
    EXPECT_EQ(file_text(first_path), "first copy\n");
    EXPECT_EQ(file_text(second_path), "second copy\n");

    // Once the first copy has ended, the next one takes its log and empties it.
    std::fclose(first);
    std::string third_path;
    std::FILE* third = open_trace_log_file(folder.string(), third_path, error);
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third_path, first_path);
    EXPECT_EQ(file_text(third_path), "");
    EXPECT_EQ(file_text(second_path), "second copy\n");
    std::fclose(second);
    std::fclose(third);
}

} // namespace
