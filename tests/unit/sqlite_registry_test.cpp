// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sqlite_registry.h"
#include "config_paths.h"
#include "private_files.h"
#include "private_mounts.h"
#include "registry_reading.h"
#include "store_holder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// A fresh folder for each test, holding the store at <folder>/quillmend/registry.db.
class SqliteRegistry : public ::testing::Test {
protected:
    // Opening read-write makes the quillmend folder and the store file, so each test starts on an
    // empty store that exists on disk.
    void SetUp() override
    {
        std::string pattern = (fs::temp_directory_path() / "qm_registry_XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        path = (folder / "quillmend" / "registry.db").string();
        ASSERT_EQ(Sqlite_registry::open(path, store), 0);
    }
    void TearDown() override
    {
        // The store is closed before its files are removed.
        store.reset();
        fs::remove_all(folder);
    }

    // A failed create_key is recorded without stopping the test, and the helper then returns -1.
    // existed is written only when it is asked for.
    Reg_key create(Reg_key parent, std::string_view key_path, bool* existed = nullptr)
    {
        Reg_key key = -1;
        bool was_there = false;
        EXPECT_EQ(store->create_key(parent, key_path, key, was_there), 0) << key_path;
        if (existed)
            *existed = was_there;
        return key;
    }
    static int set_text(Registry& registry, Reg_key key, std::string_view name, std::string_view text)
    {
        // The text is stored as reg_sz without a terminating NUL. "now text", for example, is
        // stored as 8 bytes.
        return registry.set_value(key, name, reg_sz, text.data(), static_cast<std::uint32_t>(text.size()));
    }

    fs::path folder;
    std::string path;
    std::unique_ptr<Sqlite_registry> store;
};

TEST_F(SqliteRegistry, CreateKeyMakesMissingKeysOnTheWayAndTellsWhetherItExisted)
{
    bool existed = true;
    // Every missing key on the way is made. existed is false because the last key, Presets, is
    // new.
    const Reg_key deep = create(reg_current_user, "Software\\Corvanta\\Quillmender\\Presets", &existed);
    EXPECT_FALSE(existed);
    create(reg_current_user, "Software\\Corvanta", &existed);
    EXPECT_TRUE(existed);
    const Reg_key middle = create(reg_current_user, "Software\\Corvanta\\Quillmender", &existed);
    EXPECT_TRUE(existed);
    // The same key opened by a relative path under its parent gives the same handle as the full
    // path.
    EXPECT_EQ(create(middle, "Presets", &existed), deep);
    EXPECT_TRUE(existed);
    // An empty path opens the key itself and reports it as existing.
    create(deep, "", &existed); // an empty path opens the key itself
    EXPECT_TRUE(existed);

    // The store is opened again, to show the keys were kept in the file. The root has only the one
    // direct subkey, "Software".
    store.reset();
    ASSERT_EQ(Sqlite_registry::open(path, store), 0);
    create(reg_current_user, "Software\\Corvanta\\Quillmender\\Presets", &existed);
    EXPECT_TRUE(existed);
    EXPECT_EQ(subkeys(*store, reg_current_user), std::vector<std::string>{"Software"});
}

TEST_F(SqliteRegistry, NamesCompareWithoutAsciiCaseAndKeepTheCaseTheyWereCreatedWith)
{
    const Reg_key presets = create(reg_current_user, "Software\\Corvanta\\Presets");
    create(presets, "My Preset");
    bool existed = false;
    // Every part of the path differs only in ASCII case, so this reaches the same key.
    const Reg_key other_case = create(reg_current_user, "SOFTWARE\\corvanta\\presets\\MY PRESET", &existed);
    EXPECT_TRUE(existed);
    // The listing keeps the case the key was first made with.
    EXPECT_EQ(subkeys(*store, presets), std::vector<std::string>{"My Preset"});
    EXPECT_EQ(subkeys(*store, reg_current_user), std::vector<std::string>{"Software"});

    ASSERT_EQ(set_text(*store, other_case, "Para-Key", "one"), 0);
    // The value name folds as well, so this replaces "one". It is read back through a key path and
    // a value name in yet another case.
    ASSERT_EQ(set_text(*store, other_case, "PARA-KEY", "two"), 0);
    EXPECT_EQ(bytes_of(*store, create(presets, "my preset"), "para-key"), "two");

    // Only the ASCII letters fold: these are two keys.
    create(presets, "\xC3\x84rger", &existed); // Ärger
    EXPECT_FALSE(existed);
    create(presets, "\xC3\xA4rger", &existed); // ärger
    EXPECT_FALSE(existed);
}

// The listing holds direct subkeys only: "C\\deep" adds C, not deep. The order A, b, C sorts
// without case; byte order would put C before b. The listing is taken twice to show it stays the
// same.
TEST_F(SqliteRegistry, EnumListsDirectSubkeysInAStableOrderThenNoMoreItems)
{
    const Reg_key parent = create(reg_current_user, "P");
    create(parent, "b");
    create(parent, "C\\deep");
    create(parent, "A");
    const std::vector<std::string> expected{"A", "b", "C"};
    EXPECT_EQ(subkeys(*store, parent), expected);
    EXPECT_EQ(subkeys(*store, parent), expected);

    char name[8];
    std::uint32_t size = sizeof name;
    // Index 3 equals the count, so there are no more items. A far larger index and a key with no
    // subkeys give the same status.
    EXPECT_EQ(store->enum_key(parent, 3, name, size), reg_no_more_items);
    EXPECT_EQ(store->enum_key(parent, 1000000, name, size), reg_no_more_items);
    EXPECT_EQ(store->enum_key(create(parent, "A"), 0, name, size), reg_no_more_items);
}

TEST_F(SqliteRegistry, EnumGivesANameOnlyWhenItFitsWithItsNul)
{
    struct Case {
        std::size_t name_length;
        std::uint32_t buffer_size;
        int status;
    };
    // A name fits only when the buffer has room for it and its NUL. For example, 80 characters
    // need 81 bytes, so a buffer of 80 gives reg_more_data.
    const Case cases[] = {
        {80, 81, 0}, {81, 81, reg_more_data}, {80, 80, reg_more_data}, {1, 2, 0}, {1, 1, reg_more_data}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name_length << " in " << c.buffer_size);
        // Each case has its own parent, so index 0 is its only child.
        const std::string parent_name = "Len" + std::to_string(c.name_length);
        const Reg_key parent = create(reg_current_user, parent_name);
        const std::string child(c.name_length, 'n');
        create(parent, child);

        // The buffer is one byte longer than it claims and filled with '#'. The extra byte shows
        // whether anything was written past the stated size.
        std::vector<char> buffer(c.buffer_size + 1, '#');
        std::uint32_t size = c.buffer_size;
        ASSERT_EQ(store->enum_key(parent, 0, buffer.data(), size), c.status);
        if (c.status == 0) {
            // On success the size is set to the name length without the NUL.
            EXPECT_EQ(size, c.name_length);
            EXPECT_EQ(std::string(buffer.data()), child);
        }
        EXPECT_EQ(buffer[c.buffer_size], '#'); // nothing written past the buffer
    }
}

TEST_F(SqliteRegistry, QueryValueGivesSizeOnlyTooSmallOrTheBytes)
{
    const Reg_key key = create(reg_current_user, "Values");
    const unsigned char stored[] = {0, 1, 2, 0xff, 0, 'x'};
    ASSERT_EQ(store->set_value(key, "blob", reg_binary, stored, sizeof stored), 0);

    std::uint32_t type = 0;
    std::uint32_t size = 0;
    // With no data buffer the call gives only the size and type and returns 0.
    EXPECT_EQ(store->query_value(key, "blob", &type, nullptr, size), 0); // size only
    EXPECT_EQ(size, sizeof stored);
    EXPECT_EQ(type, reg_binary);

    unsigned char buffer[8] = {};
    size = 5;
    type = 0;
    // 5 bytes are too few for the 6 stored. The call gives reg_more_data but still sets the needed
    // size and the type.
    EXPECT_EQ(store->query_value(key, "blob", &type, buffer, size), reg_more_data);
    EXPECT_EQ(size, sizeof stored);
    EXPECT_EQ(type, reg_binary);

    size = sizeof stored;
    // The value name matches without ASCII case, and the type pointer may be null.
    EXPECT_EQ(store->query_value(key, "BLOB", nullptr, buffer, size), 0);
    EXPECT_EQ(size, sizeof stored);
    EXPECT_EQ(std::memcmp(buffer, stored, sizeof stored), 0);

    size = sizeof buffer;
    // A missing value gives reg_not_found whether or not a buffer is given.
    EXPECT_EQ(store->query_value(key, "missing", &type, buffer, size), reg_not_found);
    EXPECT_EQ(store->query_value(key, "missing", &type, nullptr, size), reg_not_found);
}

TEST_F(SqliteRegistry, ValuesKeepTheirTypeAndBytesAsGiven)
{
    const Reg_key key = create(reg_current_user, "Values");
    const std::uint32_t number = 0x11223344;
    // The number is stored in memory order. The expected bytes below are written for a
    // little-endian machine.
    ASSERT_EQ(store->set_value(key, "dword", reg_dword, &number, sizeof number), 0);
    // The size given is what is stored: 4 bytes with the NUL, 3 without it.
    ASSERT_EQ(store->set_value(key, "with nul", reg_sz, "abc", 4), 0);
    ASSERT_EQ(store->set_value(key, "without nul", reg_sz, "abc", 3), 0);
    ASSERT_EQ(store->set_value(key, "empty", reg_sz, "", 0), 0);
    // Any type number is kept as given, along with leading NUL bytes in the data.
    ASSERT_EQ(store->set_value(key, "own type", 7, "\0\0z", 3), 0);

    struct Case {
        const char* name;
        std::uint32_t type;
        std::string bytes;
    };
    const Case cases[] = {
        {"dword", reg_dword, std::string("\x44\x33\x22\x11", 4)},
        {"with nul", reg_sz, std::string("abc", 4)},
        {"without nul", reg_sz, "abc"},
        {"empty", reg_sz, ""},
        {"own type", 7, std::string("\0\0z", 3)},
    };
    // The store is closed and opened again, so every value below is read from the file.
    store.reset(); // read back from the file
    ASSERT_EQ(Sqlite_registry::open(path, store), 0);
    const Reg_key reopened = create(reg_current_user, "Values");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::uint32_t type = 0;
        std::uint32_t size = 0;
        ASSERT_EQ(store->query_value(reopened, c.name, &type, nullptr, size), 0);
        EXPECT_EQ(type, c.type);
        EXPECT_EQ(bytes_of(*store, reopened, c.name), c.bytes);
    }

    // Replacing a value replaces its type and size too.
    ASSERT_EQ(set_text(*store, reopened, "DWORD", "now text"), 0);
    std::uint32_t type = 0;
    std::uint32_t size = 0;
    ASSERT_EQ(store->query_value(reopened, "dword", &type, nullptr, size), 0);
    EXPECT_EQ(type, reg_sz);
    // Replacing the value under another case of its name gives it type reg_sz and size 8, the
    // length of "now text".
    EXPECT_EQ(size, 8u);
}

TEST_F(SqliteRegistry, DeleteKeyRemovesALeafWithItsValuesOnly)
{
    const Reg_key parent = create(reg_current_user, "Software\\Presets");
    const Reg_key leaf = create(parent, "Mine");
    ASSERT_EQ(set_text(*store, leaf, "v", "x"), 0);

    // A missing key gives reg_not_found. A key that still has subkeys is refused with EACCES and
    // stays listed.
    EXPECT_EQ(store->delete_key(reg_current_user, "Software\\Missing"), reg_not_found);
    EXPECT_EQ(store->delete_key(reg_current_user, "Software"), EACCES); // has subkeys
    EXPECT_EQ(subkeys(*store, reg_current_user), std::vector<std::string>{"Software"});

    // The name matches without case, so "MINE" deletes "Mine". A second delete finds nothing.
    EXPECT_EQ(store->delete_key(parent, "MINE"), 0);
    EXPECT_EQ(store->delete_key(parent, "Mine"), reg_not_found);
    EXPECT_TRUE(subkeys(*store, parent).empty());
    // The old handle reads no values, and it takes none either.
    EXPECT_EQ(bytes_of(*store, leaf, "v"), "<" + std::to_string(reg_not_found) + ">");
    EXPECT_EQ(set_text(*store, leaf, "v", "x"), reg_not_found); // a deleted key takes no values

    bool existed = true;
    // Making the key again gives the same handle number, but existed is false and none of the old
    // values return.
    EXPECT_EQ(create(parent, "Mine", &existed), leaf);
    EXPECT_FALSE(existed);
    EXPECT_EQ(bytes_of(*store, leaf, "v"), "<" + std::to_string(reg_not_found) + ">"); // the old values are gone
    EXPECT_EQ(store->delete_key(parent, "Mine"), 0);
    // Keys are deleted from the bottom up until the root has no subkeys.
    EXPECT_EQ(store->delete_key(reg_current_user, "Software\\Presets"), 0);
    EXPECT_EQ(store->delete_key(reg_current_user, "Software"), 0);
    EXPECT_TRUE(subkeys(*store, reg_current_user).empty());
}

TEST_F(SqliteRegistry, RefusesUnknownHandlesAndEmptyPathComponents)
{
    Reg_key key = -1;
    bool existed = false;
    char name[8];
    std::uint32_t size = sizeof name;
    // Each operation refuses a handle it never gave out with EBADF.
    EXPECT_EQ(store->create_key(99, "A", key, existed), EBADF);
    EXPECT_EQ(store->enum_key(-1, 0, name, size), EBADF);
    EXPECT_EQ(store->query_value(99, "v", nullptr, nullptr, size), EBADF);
    EXPECT_EQ(store->set_value(99, "v", reg_sz, "", 0), EBADF);
    EXPECT_EQ(store->delete_key(99, "A"), EBADF);
    // A leading, trailing or doubled backslash, or a backslash alone, leaves an empty component
    // and is refused with EINVAL.
    for (const char* bad : {"\\A", "A\\", "A\\\\B", "\\"}) {
        EXPECT_EQ(store->create_key(reg_current_user, bad, key, existed), EINVAL) << bad;
        EXPECT_EQ(store->delete_key(reg_current_user, bad), EINVAL) << bad;
    }
    // An empty path names the key itself, and the root key cannot be deleted.
    EXPECT_EQ(store->delete_key(reg_current_user, ""), EACCES); // the root stays
    EXPECT_TRUE(subkeys(*store, reg_current_user).empty());
}

TEST_F(SqliteRegistry, NamesAreStoredAsPlainTextWhateverTheyHold)
{
    // Quotes, SQL-like text, percent signs, underscores and non-ASCII bytes all have to come back
    // exactly as given.
    const std::vector<std::string> names = {
        "it's",
        "say \"hi\"",
        "100% sure",
        "a_b%",
        "'); DROP TABLE keys; --",
        "\"); DELETE FROM vals; --",
        "x' OR '1'='1",
        "Gr\xC3\xBC\xC3\x9F"
        "e \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x98\x80", // Grüße 日本 😀
        "caf\xC3\xA9",                                 // café
    };
    const Reg_key parent = create(reg_current_user, "Names");
    for (const std::string& name : names) {
        bool existed = true;
        const Reg_key key = create(parent, name, &existed);
        EXPECT_FALSE(existed) << name;
        // Each name is used for a key, for a value in that key, and for a value in the parent with
        // "!" added to its text.
        EXPECT_EQ(set_text(*store, key, name, name), 0) << name;
        EXPECT_EQ(set_text(*store, parent, name, name + "!"), 0) << name;
    }
    // The names are checked after opening the store again, so they come from the file.
    store.reset();
    ASSERT_EQ(Sqlite_registry::open(path, store), 0);
    const Reg_key reopened = create(reg_current_user, "Names");
    const std::vector<std::string> listed = subkeys(*store, reopened);
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), std::set<std::string>(names.begin(), names.end()));
    for (const std::string& name : names) {
        EXPECT_EQ(bytes_of(*store, create(reopened, name), name), name);
        EXPECT_EQ(bytes_of(*store, reopened, name), name + "!");
    }
    // A percent sign or an underscore matches only itself.
    EXPECT_EQ(bytes_of(*store, reopened, "a_b%x"), "<" + std::to_string(reg_not_found) + ">");
    EXPECT_EQ(bytes_of(*store, reopened, "100%"), "<" + std::to_string(reg_not_found) + ">");
}

TEST_F(SqliteRegistry, FolderAndFilesArePrivateWhateverTheUmask)
{
    store.reset();
    fs::remove_all(folder / "quillmend");
    // With a umask of 0, any privacy has to come from the store itself.
    const mode_t previous = ::umask(0);
    const int opened = Sqlite_registry::open(path, store);
    ::umask(previous);
    ASSERT_EQ(opened, 0);
    // A write makes the -wal and -shm files appear, so all three files can be checked.
    ASSERT_EQ(set_text(*store, create(reg_current_user, "K"), "v", "x"), 0);

    struct stat info {};
    ASSERT_EQ(::stat((folder / "quillmend").c_str(), &info), 0);
    // The folder is 0700, and the store and both journal files are 0600.
    EXPECT_EQ(info.st_mode & 07777, 0700u);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        ASSERT_EQ(::stat((path + suffix).c_str(), &info), 0) << suffix;
        EXPECT_EQ(info.st_mode & 07777, 0600u) << suffix;
    }
}

TEST_F(SqliteRegistry, OpenReportsAFileThatIsNoStoreAndAFolderThatCannotBeMade)
{
    store.reset();
    // A file of 4096 'Z' bytes stands where the store was. The journal files are removed so that
    // only this file is read.
    std::ofstream(path, std::ios::binary) << std::string(4096, 'Z');
    fs::remove(path + "-wal");
    fs::remove(path + "-shm");
    // The file is reported as damaged and no store is handed out.
    EXPECT_EQ(Sqlite_registry::open(path, store), file_damaged);
    EXPECT_EQ(store, nullptr);
    // A folder cannot be made under a regular file, so the open fails with ENOTDIR.
    EXPECT_EQ(Sqlite_registry::open(path + "/below a file/registry.db", store), ENOTDIR);
}

TEST_F(SqliteRegistry, ASecondStoreOnTheSameFileSeesTheFirstOnesWrites)
{
    std::unique_ptr<Sqlite_registry> second;
    ASSERT_EQ(Sqlite_registry::open(path, second), 0);
    const Reg_key seen_by_second = create(reg_current_user, "Shared");
    // The second store sees the first store's new key at once.
    EXPECT_FALSE(subkeys(*second, reg_current_user).empty());

    Reg_key in_second = -1;
    bool existed = false;
    // The lowercase name finds the key the first store made.
    ASSERT_EQ(second->create_key(reg_current_user, "shared", in_second, existed), 0);
    EXPECT_TRUE(existed);
    for (int round = 0; round < 3; ++round) {
        const std::string text = "round " + std::to_string(round);
        ASSERT_EQ(set_text(*store, seen_by_second, "v", text), 0);
        // In each round the new value shows up in the second store, and the number of subkeys
        // grows by one: after round 0 there is 1, after round 2 there are 3.
        EXPECT_EQ(bytes_of(*second, in_second, "v"), text);
        create(seen_by_second, "Child" + std::to_string(round));
        EXPECT_EQ(subkeys(*second, in_second).size(), static_cast<std::size_t>(round + 1));
    }
    ASSERT_EQ(second->delete_key(in_second, "Child0"), 0);
    // A delete by the second store shows in the first store's listing.
    EXPECT_EQ(subkeys(*store, seen_by_second), (std::vector<std::string>{"Child1", "Child2"}));
}

TEST_F(SqliteRegistry, AGroupOfChangesIsSeenWholeOrNotAtAll)
{
    std::unique_ptr<Sqlite_registry> second;
    ASSERT_EQ(Sqlite_registry::open(path, second), 0);

    // Kept: the other store sees nothing until the outermost group ends.
    ASSERT_EQ(store->begin_changes(), 0);
    const Reg_key preset = create(reg_current_user, "Presets\\Mail");
    ASSERT_EQ(store->begin_changes(), 0);
    ASSERT_EQ(set_text(*store, preset, "misc-find 0", "teh"), 0);
    // Ending the inner group with true publishes nothing. The second store sees the changes only
    // after the outermost group ends.
    ASSERT_EQ(store->end_changes(true), 0);
    EXPECT_TRUE(subkeys(*second, reg_current_user).empty());
    ASSERT_EQ(store->end_changes(true), 0);
    EXPECT_EQ(subkeys(*second, reg_current_user), std::vector<std::string>{"Presets"});

    // Taken back by an inner group: none of the group's changes stay.
    ASSERT_EQ(store->begin_changes(), 0);
    ASSERT_EQ(set_text(*store, preset, "misc-find 0", "changed"), 0);
    create(reg_current_user, "Presets\\Other");
    ASSERT_EQ(store->begin_changes(), 0);
    // Ending the inner group with false undoes the whole group, even though the outer group then
    // ends with true. The changed value and the new key are both gone.
    ASSERT_EQ(store->end_changes(false), 0);
    ASSERT_EQ(store->end_changes(true), 0);
    Reg_key seen = -1;
    bool existed = false;
    ASSERT_EQ(second->create_key(reg_current_user, "Presets\\Mail", seen, existed), 0);
    EXPECT_EQ(bytes_of(*second, seen, "misc-find 0"), "teh");
    EXPECT_EQ(subkeys(*store, create(reg_current_user, "Presets")), std::vector<std::string>{"Mail"});
    // With no group open, ending a group gives EINVAL.
    EXPECT_EQ(store->end_changes(true), EINVAL); // no group is open
}

TEST_F(SqliteRegistry, SnapshotServesTheStoreAsItWasButItsWritesNeverReachTheFile)
{
    const Reg_key shared = create(reg_current_user, "Software\\Shared");
    ASSERT_EQ(set_text(*store, shared, "v", "in the file"), 0);
    create(reg_current_user, "Software\\Doomed");

    // Taken while the store is open, with its writes still in the WAL journal.
    std::unique_ptr<Sqlite_registry> snapshot;
    // The snapshot is taken while the store is still open, and it serves the writes that are still
    // in the WAL journal.
    ASSERT_EQ(Sqlite_registry::open_snapshot(path, snapshot), 0);
    Reg_key in_copy = -1;
    bool existed = false;
    ASSERT_EQ(snapshot->create_key(reg_current_user, "software\\shared", in_copy, existed), 0);
    EXPECT_TRUE(existed);
    EXPECT_EQ(bytes_of(*snapshot, in_copy, "v"), "in the file");

    ASSERT_EQ(set_text(*snapshot, in_copy, "v", "in the copy"), 0);
    // in_copy is reused as the output, so afterwards it names the new key Added under Shared.
    ASSERT_EQ(snapshot->create_key(in_copy, "Added", in_copy, existed), 0);
    ASSERT_EQ(snapshot->delete_key(reg_current_user, "Software\\Doomed"), 0);
    Reg_key software = -1;
    ASSERT_EQ(snapshot->create_key(reg_current_user, "Software", software, existed), 0);
    // The copy's listing of Software has Shared only, because Doomed was deleted in the copy.
    EXPECT_EQ(subkeys(*snapshot, software), std::vector<std::string>{"Shared"});

    // The store goes on without the copy's changes, and the copy without the store's.
    ASSERT_EQ(set_text(*store, shared, "later", "x"), 0);
    // A write made to the store after the snapshot does not show in the copy.
    EXPECT_EQ(bytes_of(*snapshot, in_copy, "later"), "<" + std::to_string(reg_not_found) + ">");
    store.reset();
    ASSERT_EQ(Sqlite_registry::open(path, store), 0);
    // Opened again from the file, the store still has the old value and both keys. None of the
    // copy's writes reached it.
    EXPECT_EQ(bytes_of(*store, create(reg_current_user, "Software\\Shared"), "v"), "in the file");
    EXPECT_EQ(subkeys(*store, create(reg_current_user, "Software")), (std::vector<std::string>{"Doomed", "Shared"}));
}

TEST_F(SqliteRegistry, SnapshotOfAStoreThatIsNotThereOrNotAStoreFailsAndCreatesNothing)
{
    store.reset();
    fs::remove_all(folder / "quillmend");
    std::unique_ptr<Sqlite_registry> snapshot;
    // With no folder, the snapshot gives ENOENT and makes no folder.
    EXPECT_EQ(Sqlite_registry::open_snapshot(path, snapshot), ENOENT); // no folder
    EXPECT_FALSE(fs::exists(folder / "quillmend"));
    fs::create_directory(folder / "quillmend");
    // With no file, it gives ENOENT and leaves the folder empty.
    EXPECT_EQ(Sqlite_registry::open_snapshot(path, snapshot), ENOENT); // no file
    EXPECT_TRUE(fs::is_empty(folder / "quillmend"));

    fs::create_directory(path);
    // A folder at the store path gives EISDIR. A junk file gives file_damaged and leaves the
    // snapshot null.
    EXPECT_EQ(Sqlite_registry::open_snapshot(path, snapshot), EISDIR);
    fs::remove(path);
    std::ofstream(path, std::ios::binary) << std::string(4096, 'Z');
    EXPECT_EQ(Sqlite_registry::open_snapshot(path, snapshot), file_damaged);
    EXPECT_EQ(snapshot, nullptr);
}

TEST_F(SqliteRegistry, SnapshotOfAnEmptyFileIsAnEmptyStoreAndTheFileStaysEmpty)
{
    store.reset();
    fs::remove_all(folder / "quillmend");
    fs::create_directory(folder / "quillmend");
    std::ofstream(path, std::ios::binary).close();
    std::unique_ptr<Sqlite_registry> snapshot;
    // An empty file serves as an empty store. The writes below succeed, and the file stays 0 bytes
    // long.
    ASSERT_EQ(Sqlite_registry::open_snapshot(path, snapshot), 0);
    EXPECT_TRUE(subkeys(*snapshot, reg_current_user).empty());
    Reg_key key = -1;
    bool existed = true;
    ASSERT_EQ(snapshot->create_key(reg_current_user, "K", key, existed), 0);
    EXPECT_FALSE(existed);
    EXPECT_EQ(set_text(*snapshot, key, "v", "x"), 0);
    EXPECT_EQ(fs::file_size(path), 0u);
}

// Runs body in a child process and returns its pid; the child's exit status is
// 0 when body returned true. The child never returns into the test.
template <typename Body>
pid_t run_child(Body body)
{
    // The child leaves through _exit, so it never returns into the test and runs none of the
    // parent's cleanup. It exits with 0 when the body returns true and 1 otherwise.
    const pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(body() ? 0 : 1);
    return pid;
}

bool exited_cleanly(pid_t pid)
{
    int status = 0;
    // True only for a normal exit with status 0. A killed child or a failed wait counts as
    // failure.
    return ::waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST_F(SqliteRegistry, TwoProcessesWritingAtOnceBothSucceed)
{
    store.reset();
    // The store is removed first, so both processes also race to make the folder and the file.
    fs::remove_all(folder / "quillmend"); // both copies also start on a store that is not there yet
    constexpr int rounds = 150;
    // Both children block reading this pipe. They start together when the parent closes its write
    // end.
    int start[2];
    ASSERT_EQ(::pipe(start), 0);
    auto writer = [&](int id) {
        // id is captured by value. Each child runs on its own copy of the parent's memory, so the
        // references it holds are to its own copies.
        return [&, id] {
            ::close(start[1]);
            char go;
            // A read gives 0 at end of file, which is the signal to start. Any byte or error
            // counts as failure.
            if (::read(start[0], &go, 1) != 0) // released when the pipe closes
                return false;
            std::unique_ptr<Sqlite_registry> own;
            if (Sqlite_registry::open(path, own) != 0)
                return false;
            const std::string me = "Writer" + std::to_string(id);
            for (int round = 0; round < rounds; ++round) {
                const std::string number = std::to_string(round);
                Reg_key shared = -1, mine = -1;
                bool existed = false;
                // Both writers write values into the same key Shared, with names like "Writer1-7".
                // Each one also makes its own key "WriterN\\RoundR" in every round.
                if (own->create_key(reg_current_user, "Shared", shared, existed) != 0 ||
                    own->create_key(reg_current_user, me + "\\Round" + number, mine, existed) != 0 ||
                    set_text(*own, mine, "v", number) != 0 || set_text(*own, shared, me + "-" + number, number) != 0)
                    return false;
            }
            return true;
        };
    };
    const pid_t first = run_child(writer(1));
    const pid_t second = run_child(writer(2));
    ::close(start[0]);
    ::close(start[1]);
    EXPECT_TRUE(exited_cleanly(first));
    EXPECT_TRUE(exited_cleanly(second));

    ASSERT_EQ(Sqlite_registry::open(path, store), 0);
    const Reg_key shared = create(reg_current_user, "Shared");
    for (int id = 1; id <= 2; ++id) {
        const std::string me = "Writer" + std::to_string(id);
        // Each writer ends with 150 Round keys, and every value of both writers is there. No write
        // was lost to the other process.
        EXPECT_EQ(subkeys(*store, create(reg_current_user, me)).size(), static_cast<std::size_t>(rounds));
        for (int round = 0; round < rounds; ++round) {
            const std::string number = std::to_string(round);
            EXPECT_EQ(bytes_of(*store, create(reg_current_user, me + "\\Round" + number), "v"), number);
            EXPECT_EQ(bytes_of(*store, shared, me + "-" + number), number);
        }
    }
}

TEST_F(SqliteRegistry, EveryWriteReportedBeforeTheWriterIsKilledIsKept)
{
    store.reset();
    int progress[2];
    ASSERT_EQ(::pipe(progress), 0);
    // The child writes a numbered value and only then reports its number through the pipe. Every
    // number reported was already accepted by the store.
    const pid_t child = run_child([&] {
        ::close(progress[0]);
        std::unique_ptr<Sqlite_registry> own;
        if (Sqlite_registry::open(path, own) != 0)
            return false;
        Reg_key key = -1;
        bool existed = false;
        // The loop bound only keeps the child writing until it is killed.
        for (std::uint32_t i = 0; i < 1000000; ++i) {
            const std::string name = std::to_string(i);
            // A new key is made every 10 values, and the values that follow go into it.
            if (i % 10 == 0 && own->create_key(reg_current_user, "Series\\Key" + name, key, existed) != 0)
                return false;
            if (own->set_value(key, name, reg_dword, &i, sizeof i) != 0)
                return false;
            if (::write(progress[1], &i, sizeof i) != sizeof i)
                return false;
        }
        return true;
    });
    ::close(progress[1]);
    std::uint32_t written = 0;
    std::uint32_t reported = 0;
    // The parent reads until 300 numbers have come, then kills the child in the middle of its
    // writing.
    while (reported < 300 && ::read(progress[0], &written, sizeof written) == sizeof written)
        ++reported;
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    ::waitpid(child, nullptr, 0);
    // Numbers already in the pipe also count. The parent closed its write end earlier, so this
    // loop ends once the killed child's data is read.
    while (::read(progress[0], &written, sizeof written) == sizeof written)
        ++reported;
    ::close(progress[0]);
    ASSERT_GE(reported, 300u);

    ASSERT_EQ(Sqlite_registry::open(path, store), 0);
    for (std::uint32_t i = 0; i < reported; ++i) {
        const std::string name = std::to_string(i);
        // The value starts as ~0u, which no reported number equals, so a read that leaves it
        // unchanged cannot pass.
        std::uint32_t value = ~0u;
        std::uint32_t size = sizeof value;
        // Value i lies in the key made at the last multiple of 10: for example, 347 is in Key340.
        ASSERT_EQ(store->query_value(create(reg_current_user, "Series\\Key" + std::to_string(i / 10 * 10)), name,
                                     nullptr, &value, size),
                  0)
            << name;
        EXPECT_EQ(value, i);
    }
    // After the kill the store opens and still takes writes.
    EXPECT_EQ(set_text(*store, create(reg_current_user, "After"), "v", "x"), 0); // still writable
}

TEST_F(SqliteRegistry, ListingFollowsChangesOfThisStoreAndOfAnother)
{
    // The subkeys are listed in one query and kept between calls: the
    // listing must still follow every change.
    const Reg_key parent = create(reg_current_user, "P");
    for (const char* name : {"b", "a", "c"})
        create(parent, name);
    // The listing is sorted without case: a, b, c.
    EXPECT_EQ(subkeys(*store, parent), (std::vector<std::string>{"a", "b", "c"}));
    create(parent, "B2");
    ASSERT_EQ(store->delete_key(parent, "a"), 0);
    // "B2" sorts between b and c when case is ignored. The deleted "a" no longer shows.
    EXPECT_EQ(subkeys(*store, parent), (std::vector<std::string>{"b", "B2", "c"}));

    std::unique_ptr<Sqlite_registry> other;
    ASSERT_EQ(Sqlite_registry::open(path, other), 0);
    Reg_key in_other = -1;
    bool existed = false;
    ASSERT_EQ(other->create_key(reg_current_user, "P\\a0", in_other, existed), 0);
    ASSERT_EQ(other->delete_key(reg_current_user, "P\\c"), 0);
    // A create and a delete made by another store show in this store's listing.
    EXPECT_EQ(subkeys(*store, parent), (std::vector<std::string>{"a0", "b", "B2"}));

    // Within a change, what it created and deleted counts at once.
    ASSERT_EQ(store->begin_changes(), 0);
    EXPECT_EQ(subkeys(*store, parent).size(), 3u);
    create(parent, "d");
    ASSERT_EQ(store->delete_key(parent, "b"), 0);
    // Inside a change, this store's own creates and deletes show at once. Undoing the change
    // brings back the earlier listing.
    EXPECT_EQ(subkeys(*store, parent), (std::vector<std::string>{"a0", "B2", "d"}));
    ASSERT_EQ(store->end_changes(false), 0);
    EXPECT_EQ(subkeys(*store, parent), (std::vector<std::string>{"a0", "b", "B2"}));
}

TEST_F(SqliteRegistry, ValuesReadWithinAChangeFollowItsOwnWrites)
{
    // Within a change the values of a key are read in one query and kept.
    const Reg_key key = create(reg_current_user, "K");
    const std::string large(3000, 'L');
    ASSERT_EQ(set_text(*store, key, "small", "one"), 0);
    ASSERT_EQ(set_text(*store, key, "large", large), 0);
    ASSERT_EQ(store->begin_changes(), 0);
    // Inside the change the values are read under a name in another case, and a 3000-byte value is
    // read too.
    EXPECT_EQ(bytes_of(*store, key, "SMALL"), "one");
    EXPECT_EQ(bytes_of(*store, key, "large"), large);
    std::uint32_t type = 0;
    std::uint32_t size = 2;
    char buffer[2];
    // "one" is 3 bytes without a NUL, so a 2-byte buffer gives reg_more_data and a size of 3.
    EXPECT_EQ(store->query_value(key, "small", &type, buffer, size), reg_more_data);
    EXPECT_EQ(size, 3u);
    EXPECT_EQ(type, reg_sz);
    // Values written, added or missing inside the change read back as they now are.
    ASSERT_EQ(set_text(*store, key, "small", "two"), 0);
    EXPECT_EQ(bytes_of(*store, key, "small"), "two");
    ASSERT_EQ(set_text(*store, key, "added", "three"), 0);
    EXPECT_EQ(bytes_of(*store, key, "added"), "three");
    EXPECT_EQ(bytes_of(*store, key, "missing"), "<" + std::to_string(reg_not_found) + ">");
    ASSERT_EQ(store->end_changes(true), 0);

    std::unique_ptr<Sqlite_registry> other;
    ASSERT_EQ(Sqlite_registry::open(path, other), 0);
    Reg_key in_other = -1;
    bool existed = false;
    ASSERT_EQ(other->create_key(reg_current_user, "K", in_other, existed), 0);
    ASSERT_EQ(set_text(*other, in_other, "small", "from the other"), 0);
    ASSERT_EQ(store->begin_changes(), 0);
    // The next change reads what another store wrote in between, so no values are kept from one
    // change to the next.
    EXPECT_EQ(bytes_of(*store, key, "small"), "from the other");
    ASSERT_EQ(store->end_changes(true), 0);
}

// Opening waited while another program held the store (500 tries of 5 s by
// the code), because it wrote the tables even when they were there.
TEST_F(SqliteRegistry, AStoreAnotherProgramHoldsOpensAndReadsAndOnlyItsWritesGiveUp)
{
    const Reg_key key = create(reg_current_user, "Software\\Settings");
    ASSERT_EQ(set_text(*store, key, "v", "before"), 0);
    store.reset();
    // The store is closed before the holder takes it.
    Store_holder holder(path);
    ASSERT_TRUE(holder.held);

    // While the store is held, opening and reading succeed.
    ASSERT_EQ(Sqlite_registry::open(path, store), 0);
    EXPECT_EQ(bytes_of(*store, create(reg_current_user, "software\\settings"), "v"), "before");
    // Writing a value, starting a group and making a new key all give EBUSY.
    EXPECT_EQ(set_text(*store, key, "v", "after"), EBUSY);
    EXPECT_EQ(store->begin_changes(), EBUSY);
    Reg_key added = -1;
    bool existed = false;
    EXPECT_EQ(store->create_key(reg_current_user, "Software\\New", added, existed), EBUSY);

    // Free again, the store takes writes at once.
    holder.release();
    // Once the holder lets go, the next write succeeds.
    EXPECT_EQ(set_text(*store, key, "v", "after"), 0);
}

// A dangling link made SQLite create the link's target with mode 0644.
TEST_F(SqliteRegistry, ASymbolicLinkInPlaceOfTheStoreIsRefusedAndNotFollowed)
{
    store.reset();
    const fs::path target = folder / "target.db";
    fs::remove(path);
    // A link to a file that does not exist stands in place of the store.
    fs::create_symlink(target, path);
    // Opening read-write and read-only both give ELOOP. Neither the target nor its journal files
    // are made.
    EXPECT_EQ(Sqlite_registry::open(path, store), ELOOP);
    EXPECT_EQ(Sqlite_registry::open_read_only(path, store), ELOOP);
    EXPECT_FALSE(fs::exists(target));
    for (const char* suffix : {"-wal", "-shm"})
        EXPECT_FALSE(fs::exists(target.string() + suffix)) << suffix;
}

// A store made wider by hand kept its mode, and SQLite gave its journal
// files the same.
TEST_F(SqliteRegistry, EveryFileOfTheStoreIsPrivateEvenWhenTheStoreWasNot)
{
    store.reset();
    // The store is widened to 0644 before it is opened.
    fs::permissions(path,
                    fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
    ASSERT_EQ(Sqlite_registry::open(path, store), 0);
    ASSERT_EQ(set_text(*store, create(reg_current_user, "K"), "v", "x"), 0);
    // After a write, the store and both journal files are 0600.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        struct stat info {};
        ASSERT_EQ(::stat((path + suffix).c_str(), &info), 0) << suffix;
        EXPECT_EQ(info.st_mode & 07777, 0600u) << suffix;
    }
}

// A store placed by another user, or in a folder others can write, was trusted.
TEST_F(SqliteRegistry, AStoreOrFolderThatIsNotTheUsersOwnIsRefused)
{
    store.reset();
    const std::string quillmend = (folder / "quillmend").string();
    // The store's folder is opened to writing by everyone.
    fs::permissions(quillmend, fs::perms::all);
    std::string problem;
    // Both open modes refuse the store and name the folder as the problem.
    EXPECT_EQ(Sqlite_registry::open(path, store, &problem), folder_open_to_others);
    EXPECT_EQ(problem, quillmend);
    EXPECT_EQ(Sqlite_registry::open_read_only(path, store, &problem), folder_open_to_others);
    EXPECT_EQ(problem, quillmend);
    // The folder is made private again, so only the ownership checks below can fail.
    fs::permissions(quillmend, fs::perms::owner_all);
    if (::geteuid() != 0)
        return; // only root can give a file away
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    // A store owned by another user is refused, and the store is named.
    EXPECT_EQ(Sqlite_registry::open(path, store, &problem), file_not_owned);
    EXPECT_EQ(problem, path);
    EXPECT_EQ(Sqlite_registry::open_read_only(path, store, &problem), file_not_owned);
    ASSERT_EQ(::chown(quillmend.c_str(), 65534, 65534), 0);
    // The store is still foreign here, but the folder is named. The folder is checked before the
    // file.
    EXPECT_EQ(Sqlite_registry::open(path, store, &problem), file_not_owned);
    EXPECT_EQ(problem, quillmend);
}

// Every read left the journal files beside the store, and a read-only
// folder failed with "Read-only file system".
TEST_F(SqliteRegistry, ReadingOnlyWritesNothingBesideTheStore)
{
    const Reg_key key = create(reg_current_user, "K");
    ASSERT_EQ(set_text(*store, key, "v", "stored"), 0);
    store.reset(); // the last user of the store removes its journal
    ASSERT_FALSE(fs::exists(path + "-wal"));
    // The body gives "" on success, "skip: " text when no read-only mount can be made, and
    // otherwise what went wrong.
    const std::string outcome = in_private_mounts([&]() -> std::string {
        if (!mount_read_only((folder / "quillmend").string()))
            return "skip: no read-only mount";
        std::unique_ptr<Sqlite_registry> reader;
        if (const int error = Sqlite_registry::open_read_only(path, reader))
            return "open: " + std::to_string(error);
        Reg_key read_key = -1;
        bool existed = false;
        if (reader->create_key(reg_current_user, "K", read_key, existed) != 0 ||
            bytes_of(*reader, read_key, "v") != "stored")
            return "not read";
        return "";
    });
    // A skip leaves the read-only mount untested. The checks after this still run on the ordinary
    // folder.
    if (outcome.rfind("skip: ", 0) != 0) {
        EXPECT_EQ(outcome, "");
    }

    std::unique_ptr<Sqlite_registry> reader;
    ASSERT_EQ(Sqlite_registry::open_read_only(path, reader), 0);
    Reg_key read_key = -1;
    bool existed = false;
    ASSERT_EQ(reader->create_key(reg_current_user, "K", read_key, existed), 0);
    EXPECT_EQ(bytes_of(*reader, read_key, "v"), "stored");
    // Opening read-only does not create keys: a missing one gives reg_not_found.
    EXPECT_EQ(reader->create_key(reg_current_user, "Missing", read_key, existed), reg_not_found);
    // Writes and deletes give EROFS, and file_unchanged confirms the file is as it was.
    EXPECT_EQ(set_text(*reader, read_key, "v", "x"), EROFS);
    EXPECT_EQ(reader->delete_key(reg_current_user, "K"), EROFS);
    EXPECT_TRUE(reader->file_unchanged());
    reader.reset();
    // Once the reader is closed, the folder holds the store file and nothing else.
    EXPECT_EQ(std::vector<fs::path>(fs::directory_iterator(folder / "quillmend"), fs::directory_iterator()),
              std::vector<fs::path>{path});
}

TEST_F(SqliteRegistry, ReadingOnlySeesWhatARunningWriterHoldsInItsJournalAndLeavesItAlone)
{
    // The writer keeps the store open: its last change is in its journal only.
    const Reg_key key = create(reg_current_user, "K");
    ASSERT_EQ(set_text(*store, key, "v", "in the journal"), 0);
    ASSERT_TRUE(fs::exists(path + "-wal"));
    // The inode of the journal is kept, to show later that it is the same file and not a new one.
    struct stat journal_before {};
    ASSERT_EQ(::stat((path + "-wal").c_str(), &journal_before), 0);

    std::unique_ptr<Sqlite_registry> reader;
    ASSERT_EQ(Sqlite_registry::open_read_only(path, reader), 0);
    Reg_key read_key = -1;
    bool existed = false;
    ASSERT_EQ(reader->create_key(reg_current_user, "K", read_key, existed), 0);
    // The reader sees the value that so far lies only in the writer's journal.
    EXPECT_EQ(bytes_of(*reader, read_key, "v"), "in the journal");

    // The writer closing while the reader reads cannot remove the journal
    // from under it; the next writer takes it over.
    store.reset();
    // The journal is still there after the writer closes, and the reader can still read from it.
    EXPECT_TRUE(fs::exists(path + "-wal"));
    EXPECT_EQ(bytes_of(*reader, read_key, "v"), "in the journal");
    reader.reset();
    struct stat journal_after {};
    ASSERT_EQ(::stat((path + "-wal").c_str(), &journal_after), 0);
    // After the reader closes, the journal is the same file it was. The next writer opens it and
    // finds the value.
    EXPECT_EQ(journal_after.st_ino, journal_before.st_ino);
    ASSERT_EQ(Sqlite_registry::open(path, store), 0);
    EXPECT_EQ(bytes_of(*store, create(reg_current_user, "K"), "v"), "in the journal");
}

// Restores an environment variable when the test ends.
class SqliteRegistryPaths : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* name : {"HOME", "XDG_CONFIG_HOME"}) {
            const char* value = std::getenv(name);
            // An unset variable is kept as nullopt, so TearDown unsets it again rather than
            // setting it to an empty value.
            saved.push_back({name, value ? std::optional<std::string>(value) : std::nullopt});
        }
    }
    void TearDown() override
    {
        // Each variable is put back as it was before the test, or unset.
        for (const auto& [name, value] : saved)
            value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
    }
    std::vector<std::pair<const char*, std::optional<std::string>>> saved;
};

TEST_F(SqliteRegistryPaths, RegistryLiesInXdgConfigHomeWhenItIsAbsoluteElseInDotConfig)
{
    struct Case {
        const char* xdg_config_home; // nullptr: unset
        const char* expected;
    };
    // Only an absolute XDG_CONFIG_HOME is used. When it is unset, empty or relative, the store
    // goes under HOME/.config.
    const Case cases[] = {
        {"/tmp/cfg", "/tmp/cfg/quillmend/registry.db"},
        {nullptr, "/home/tester/.config/quillmend/registry.db"},
        {"", "/home/tester/.config/quillmend/registry.db"},
        {"relative/cfg", "/home/tester/.config/quillmend/registry.db"},
    };
    ::setenv("HOME", "/home/tester", 1);
    for (const Case& c : cases) {
        // Each case sets or unsets XDG_CONFIG_HOME before registry_path is asked for.
        c.xdg_config_home ? ::setenv("XDG_CONFIG_HOME", c.xdg_config_home, 1) : ::unsetenv("XDG_CONFIG_HOME");
        EXPECT_EQ(registry_path(), c.expected) << (c.xdg_config_home ? c.xdg_config_home : "(unset)");
    }
}

} // namespace
