// SPDX-License-Identifier: GPL-3.0-or-later
// The registry store on the real Windows registry (under Wine in the
// cross-build): each test works below a key of its own, which it deletes.
#include "Cleaning_prefs.h"
#include "Win32_registry.h"
#include "diagnostics.h"
#include "registry_reading.h"
#include "setting_keys.h"
#include "wide_text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <windows.h>

namespace {

// Parent of every test's own key below HKEY_CURRENT_USER. SetUp adds a process id and the test's
// name below it, and TearDown tries to remove it afterwards.
const std::string tests_key = "Software\\Quillmend tests";
// What bytes_of gives for a value that is not there.
const std::string missing = std::string("<").append(std::to_string(reg_not_found)).append(">");

// Each test gets a writable store on a key of its own, plus a raw HKEY to that same key. Through
// the raw handle, tests plant values and check results with the plain Win32 calls, without going
// through the store under test.
class Win32Registry : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps two runs of the tests at one time apart, and the test name keeps
        // the tests of one run apart. For example, pid 1234 in the test CreateKey… gives
        // "Software\Quillmend tests\1234 CreateKey…".
        root = tests_key + "\\" + std::to_string(::GetCurrentProcessId()) + " " +
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        wide_root = wide_from_utf8(root);
        // Deletes anything a run that ended before TearDown left behind, so every test starts on
        // an empty key. The result is ignored because the key is usually not there.
        RegDeleteTreeW(HKEY_CURRENT_USER, wide_root.c_str());
        // Passing false opens the store writable, which makes the root when it is missing. The raw
        // open on the next line relies on the root existing.
        ASSERT_EQ(Win32_registry::open(store, false, root), 0);
        ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, wide_root.c_str(), 0, KEY_ALL_ACCESS, &raw), ERROR_SUCCESS);
    }
    void TearDown() override
    {
        // The store is closed before the tree under it is deleted. Closing takes back a group a
        // test left open (see AGroupLeftOpenIsTakenBackWhenTheStoreCloses), and that has to reach
        // keys that still exist.
        store.reset();
        RegCloseKey(raw);
        RegDeleteTreeW(HKEY_CURRENT_USER, wide_root.c_str());
        RegDeleteKeyW(HKEY_CURRENT_USER, wide_from_utf8(tests_key).c_str()); // once no other test's key is left
    }

    // Creates or opens path below the store's reg_current_user handle, which lands at the same
    // path under raw (see raw_key_exists in the first test). EXPECT is used here instead of ASSERT
    // because gtest's ASSERT only works in functions that return void. A failure is recorded and
    // the test goes on.
    Reg_key create(Registry& registry, std::string_view path, bool* existed = nullptr)
    {
        Reg_key key = -1;
        bool was_there = false;
        EXPECT_EQ(registry.create_key(reg_current_user, path, key, was_there), 0) << path;
        if (existed)
            *existed = was_there;
        return key;
    }
    Reg_key create(std::string_view path, bool* existed = nullptr) { return create(*store, path, existed); }
    // Gives the bytes that dword_bytes makes for value as a string, so the result compares
    // directly with what bytes_of returns for a reg_dword.
    static std::string number(std::int32_t value)
    {
        const auto bytes = dword_bytes(value);
        return {bytes.begin(), bytes.end()};
    }
    static int set(Registry& registry, Reg_key key, std::string_view name, std::uint32_t type, std::string_view bytes)
    {
        // The string_view may hold NULs, and all of its bytes are written. For example, "old\0" of
        // size 4 writes four bytes, the NUL included.
        return registry.set_value(key, name, type, bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    // Writes a value past the store, as another program would.
    void set_raw(const std::wstring& path, const std::wstring& name, DWORD type, const void* data, DWORD size)
    {
        HKEY key = nullptr;
        // Opens path relative to the test root and makes any keys missing on the way. This lets a
        // value appear under a key the store deleted or never made.
        ASSERT_EQ(RegCreateKeyExW(raw, path.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &key, nullptr),
                  ERROR_SUCCESS);
        EXPECT_EQ(RegSetValueExW(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size), ERROR_SUCCESS);
        RegCloseKey(key);
    }
    // The value as the registry holds it: its type and bytes, or "" when missing.
    std::string raw_value(const std::wstring& path, const std::wstring& name, DWORD* type = nullptr)
    {
        HKEY key = nullptr;
        // A key that is missing yields "", the same as a missing value. The two cases cannot be
        // told apart from the result.
        if (RegOpenKeyExW(raw, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return {};
        DWORD size = 0;
        std::string bytes;
        // The first query passes no buffer and only learns the size in bytes. The second query
        // fills the buffer. For example, a REG_SZ holding 7 UTF-16 units comes back as 14 bytes.
        if (RegQueryValueExW(key, name.c_str(), nullptr, type, nullptr, &size) == ERROR_SUCCESS) {
            bytes.resize(size);
            RegQueryValueExW(key, name.c_str(), nullptr, type, reinterpret_cast<BYTE*>(bytes.data()), &size);
        }
        RegCloseKey(key);
        return bytes;
    }
    bool raw_key_exists(const std::wstring& path)
    {
        HKEY key = nullptr;
        // Only ERROR_SUCCESS counts as existing, so any other failure to open also reads as
        // absent.
        const bool exists = RegOpenKeyExW(raw, path.c_str(), 0, KEY_READ, &key) == ERROR_SUCCESS;
        if (exists)
            RegCloseKey(key);
        return exists;
    }

    // The test's key below HKEY_CURRENT_USER, as UTF-8, in the form Win32_registry::open takes it.
    std::string root;
    // The same path in UTF-16, for RegDeleteTreeW in SetUp and TearDown.
    std::wstring wide_root;
    std::unique_ptr<Win32_registry> store;
    // A handle to the root with KEY_ALL_ACCESS. The paths given to set_raw, raw_value and
    // raw_key_exists are relative to it.
    HKEY raw = nullptr;
};

TEST_F(Win32Registry, CreateKeyMakesMissingKeysOnTheWayAndTellsWhetherItExisted)
{
    bool existed = true;
    // All four levels are new here, so existed comes back false even though only the last one is
    // asked for.
    const Reg_key deep = create("Software\\Corvanta\\Quillmender\\Presets", &existed);
    EXPECT_FALSE(existed);
    create("Software\\Corvanta", &existed);
    EXPECT_TRUE(existed);
    // A different case reaches the same keys, because registry names compare without case.
    Reg_key middle = create("SOFTWARE\\corvanta\\QUILLMENDER", &existed);
    EXPECT_TRUE(existed);
    Reg_key again = -1;
    ASSERT_EQ(store->create_key(middle, "Presets", again, existed), 0);
    // Reaching a key by another parent and path gives a Reg_key equal to the first one, so a
    // Reg_key stands for the key itself.
    EXPECT_EQ(again, deep);
    EXPECT_TRUE(existed);
    ASSERT_EQ(store->create_key(deep, "", again, existed), 0); // an empty path opens the key itself
    EXPECT_EQ(again, deep);
    EXPECT_TRUE(existed);
    EXPECT_TRUE(raw_key_exists(L"Software\\Corvanta\\Quillmender\\Presets"));
    // location gives the store's root as a full registry path, starting from the hive's name.
    EXPECT_EQ(store->location(), "HKEY_CURRENT_USER\\" + root);

    // The refused paths are an empty part between separators, a leading separator, a trailing
    // separator, and a byte that is not UTF-8.
    for (const char* faulty : {"a\\\\b", "\\a", "a\\", "a\xff"}) {
        Reg_key key = -1;
        EXPECT_NE(store->create_key(reg_current_user, faulty, key, existed), 0) << faulty;
        // The root still holds only "Software" after each attempt. A refused path makes no key at
        // all, not even the valid "a" at its start.
        EXPECT_EQ(subkeys(*store, reg_current_user), std::vector<std::string>{"Software"}) << faulty;
    }
    // 42 is no handle this store gave out, so the call fails with EBADF instead of opening
    // anything.
    EXPECT_EQ(store->create_key(42, "a", again, existed), EBADF);
}

TEST_F(Win32Registry, EnumListsSubkeysInAStableOrderAndGivesANameOnlyWhenItFitsWithItsNul)
{
    const Reg_key presets = create("Presets");
    const std::string cafe = "Caf\xc3\xa9"; // 5 bytes, 4 UTF-16 units
    // A name of 255 characters is the longest key name the registry takes, so listing must bring
    // it back whole.
    for (const std::string& name : {std::string("b"), cafe, std::string("A"), std::string(255, 'z')})
        create("Presets\\" + name);
    const std::vector<std::string> listed = subkeys(*store, presets);
    ASSERT_EQ(listed.size(), 4u);
    // A second listing gives the same order. The order itself is compared as a set below, since
    // the test fixes no sorting.
    EXPECT_EQ(subkeys(*store, presets), listed);
    EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()),
              (std::set<std::string>{"A", "b", cafe, std::string(255, 'z')}));

    const auto index = static_cast<std::uint32_t>(std::find(listed.begin(), listed.end(), cafe) - listed.begin());
    char name[8] = "xxxxxxx";
    std::uint32_t size = 5; // the name's bytes, without room for the NUL
    // Five bytes fit the name but not its NUL, so the call gives reg_more_data. Size stays 5,
    // which is the name's length without the NUL.
    EXPECT_EQ(store->enum_key(presets, index, name, size), reg_more_data);
    EXPECT_EQ(size, 5u);
    size = 6;
    // Six bytes are enough. On success, size is set to the name's bytes without the NUL: 5 here,
    // not 4 UTF-16 units.
    ASSERT_EQ(store->enum_key(presets, index, name, size), 0);
    EXPECT_EQ(size, 5u);
    EXPECT_EQ(std::string(name), cafe);
    size = sizeof name;
    // Index 4 is one past the last of the four subkeys.
    EXPECT_EQ(store->enum_key(presets, 4, name, size), reg_no_more_items);
    // A null buffer is refused with EINVAL; it is not taken as a query for the size.
    EXPECT_EQ(store->enum_key(presets, 0, nullptr, size), EINVAL);
}

// A subkey another program named with a lone surrogate has no UTF-8 name:
// the others are listed without it and without a failure.
TEST_F(Win32Registry, EnumLeavesOutASubkeyWhoseNameIsNoValidUtf16)
{
    const Reg_key presets = create("Presets");
    create("Presets\\Before");
    create("Presets\\\xc3\xa4 after");
    HKEY faulty = nullptr;
    // The name holds a high surrogate with no low one after it. It is created through the raw
    // handle, outside the store.
    ASSERT_EQ(RegCreateKeyExW(raw, L"Presets\\B\xd800 lone", 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &faulty, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(faulty);
    // Only the two valid names come back, and the listing itself reports no failure.
    EXPECT_EQ(subkeys(*store, presets), (std::vector<std::string>{"Before", "\xc3\xa4 after"}));
}

TEST_F(Win32Registry, ValuesReadBackAsTheLinuxStoreGivesThemAndTextsAreUtf16InTheRegistry)
{
    const Reg_key key = create("Stra\xc3\x9f"
                               "e");
    // in_registry is left empty for non-text cases, because only reg_sz values are compared with
    // the raw registry below.
    struct Case {
        const char* name;
        std::uint32_t type;
        std::string bytes;
        std::wstring in_registry; // a text's UTF-16, as other programs read it
    };
    const auto seven = dword_bytes(7);
    // "Short number" stores 2 bytes under reg_dword, and they read back as given, not padded. "No
    // NUL" is stored without a terminator, while "Inner NUL" keeps both of its NULs.
    const Case cases[] = {
        {"Number", reg_dword, std::string(seven.begin(), seven.end()), {}},
        {"Short number", reg_dword, "ab", {}},
        {"Text", reg_sz, std::string("colour\0", 7), std::wstring(L"colour\0", 7)},
        {"Gr\xc3\xb6\xc3\x9f"
         "e \xe2\x82\xac",
         reg_sz, std::string("\xe2\x80\x94 \xf0\x9f\x98\x80 \xc3\xa9\0", 12),
         std::wstring(L"\x2014 \xd83d\xde00 \xe9\0", 7)},
        {"Empty text", reg_sz, std::string(1, '\0'), std::wstring(1, L'\0')},
        {"No NUL", reg_sz, "teh", L"teh"},
        {"Inner NUL", reg_sz, std::string("ab\0cd\0", 6), std::wstring(L"ab\0cd\0", 6)},
        {"Nothing", reg_sz, "", L""},
        {"", reg_binary, std::string("\0\xff\x01", 3), {}}, // the key's default value
        {"Empty binary", reg_binary, "", {}},
    };
    for (const Case& c : cases)
        ASSERT_EQ(set(*store, key, c.name, c.type, c.bytes), 0) << c.name;

    // Read by this store and by a fresh one, as the next start reads them.
    std::unique_ptr<Win32_registry> fresh;
    // Passing true opens read-only. Reading through a second store shows that the values come from
    // the registry and not from anything the writing store kept.
    ASSERT_EQ(Win32_registry::open(fresh, true, root), 0);
    const Reg_key fresh_key = create(*fresh, "Stra\xc3\x9f"
                                             "e");
    for (Registry* registry : {static_cast<Registry*>(store.get()), static_cast<Registry*>(fresh.get())}) {
        // Picks the handle that the store under check gave for the key.
        const Reg_key k = registry == store.get() ? key : fresh_key;
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            std::uint32_t type = 0;
            // The bytes written come back exactly. For example, the 12-byte text returns 12 bytes,
            // its NUL included.
            EXPECT_EQ(bytes_of(*registry, k, c.name, &type), c.bytes);
            EXPECT_EQ(type, c.type);
            std::string text;
            if (c.type == reg_sz) {
                EXPECT_EQ(registry->query_text(k, c.name, text), 0);
                // query_text stops at the first NUL. "ab\0cd\0" gives "ab", "teh" without a NUL
                // gives "teh", and "" gives "".
                EXPECT_EQ(text, c.bytes.substr(0, c.bytes.find('\0')));
            }
        }
    }
    for (const Case& c : cases) {
        if (c.type != reg_sz)
            continue;
        DWORD type = 0;
        const std::string held = raw_value(L"Stra\xdf"
                                           L"e",
                                           wide_from_utf8(c.name), &type);
        // The registry holds the code units of in_registry as raw bytes, two per unit. For
        // example, "colour\0" is 7 units and 14 bytes.
        EXPECT_EQ(held, std::string(reinterpret_cast<const char*>(c.in_registry.data()), c.in_registry.size() * 2))
            << c.name;
        EXPECT_EQ(type, static_cast<DWORD>(REG_SZ)) << c.name;
    }

    // Too small a buffer gives the size it needs in UTF-8 and leaves the buffer alone.
    const std::string& text = cases[3].bytes;
    // The buffer is one byte short of the 12-byte UTF-8 text, with 11 bytes all set to '?'.
    std::string buffer(text.size() - 1, '?');
    std::uint32_t size = static_cast<std::uint32_t>(buffer.size());
    EXPECT_EQ(store->query_value(key, cases[3].name, nullptr, buffer.data(), size), reg_more_data);
    // The needed size reported is 12, the size in UTF-8. It is not the 14 bytes that the 7 UTF-16
    // units take in the registry.
    EXPECT_EQ(size, text.size());
    EXPECT_EQ(buffer, std::string(text.size() - 1, '?'));
    // A name in another case reaches "Number".
    EXPECT_EQ(bytes_of(*store, key, "number"), cases[0].bytes) << "names compare without case";
    EXPECT_EQ(bytes_of(*store, key, "Missing"), missing);
}

// Texts the registry cannot hold as given are refused and nothing is written;
// the values another program left read as well as they can.
TEST_F(Win32Registry, FaultyTextsAreRefusedOnWritingAndReadAsWellAsTheyCanOnReading)
{
    const Reg_key key = create("Values");
    // Every refused write below must leave "old\0" here, including the writes aimed at "Kept"
    // itself.
    ASSERT_EQ(set(*store, key, "Kept", reg_sz, std::string("old\0", 4)), 0);
    const struct {
        const char* what;
        std::string name;
        std::string bytes;
        int status;
    } refused[] = {
        {"text that is no UTF-8", "Kept", std::string("caf\xe9\0", 5), EILSEQ},
        {"cut UTF-8 sequence", "Kept", std::string("caf\xc3", 4), EILSEQ},
        {"name that is no UTF-8", "caf\xe9", std::string("x\0", 2), EILSEQ},
        {"name with a NUL", std::string("a\0b", 3), std::string("x\0", 2), EINVAL},
    };
    for (const auto& c : refused) {
        EXPECT_EQ(set(*store, key, c.name, reg_sz, c.bytes), c.status) << c.what;
        // The check follows each refusal, so a write refused for its text or for its name changes
        // nothing.
        EXPECT_EQ(bytes_of(*store, key, "Kept"), std::string("old\0", 4)) << c.what;
    }

    const struct {
        const char* what;
        DWORD type;
        std::string raw; // as another program wrote it
        std::string read;
    } left[] = {
        {"lone surrogate", REG_SZ,
         std::string("a\0\x00\xd8"
                     "b\0\0\0",
                     8),
         "a\xef\xbf\xbd"
         "b" +
             std::string(1, '\0')},
        {"odd last byte", REG_SZ, std::string("a\0b\0c", 5), "ab"},
        {"expandable text", REG_EXPAND_SZ, std::string("%\0x\0\0\0", 6), std::string("%\0x\0\0\0", 6)},
    };
    for (const auto& c : left) {
        // Each case overwrites the same "Left" value, so the read always sees the last one
        // planted.
        set_raw(L"Values", L"Left", c.type, c.raw.data(), static_cast<DWORD>(c.raw.size()));
        std::uint32_t type = 0;
        EXPECT_EQ(bytes_of(*store, key, "Left", &type), c.read) << c.what;
        EXPECT_EQ(type, c.type) << c.what;
    }
}

TEST_F(Win32Registry, DeleteKeyRemovesALeafWithItsValuesOnlyAndKeysAreTheirPaths)
{
    const Reg_key leaf = create("Presets\\Mine");
    ASSERT_EQ(set(*store, leaf, "Number", reg_dword, number(1)), 0);
    // Presets still has Mine below it, so the call is refused with EACCES and the subtree stays.
    EXPECT_EQ(store->delete_key(reg_current_user, "Presets"), EACCES);
    EXPECT_TRUE(raw_key_exists(L"Presets\\Mine"));
    EXPECT_EQ(store->delete_key(reg_current_user, ""), EACCES); // the root stays
    EXPECT_EQ(store->delete_key(reg_current_user, "Presets\\Missing"), reg_not_found);

    // The path compares without case, like create_key's.
    ASSERT_EQ(store->delete_key(reg_current_user, "presets\\MINE"), 0);
    EXPECT_FALSE(raw_key_exists(L"Presets\\Mine"));
    // A handle to a deleted key fails with reg_not_found. Writing through it does not make the key
    // again.
    EXPECT_EQ(set(*store, leaf, "Number", reg_dword, number(2)), reg_not_found); // the key is gone
    // Presets has no subkey any more, so it can now go.
    EXPECT_EQ(store->delete_key(reg_current_user, "Presets"), 0);

    // Made again, here or by another program: the key's old Reg_key reaches it.
    create("Presets\\Mine");
    // The old handle reaches the new key, which starts with no values.
    EXPECT_EQ(bytes_of(*store, leaf, "Number"), missing);
    ASSERT_EQ(store->delete_key(reg_current_user, "Presets\\Mine"), 0);
    const DWORD three = 3;
    set_raw(L"Presets\\Mine", L"Number", REG_DWORD, &three, sizeof three);
    // A value that set_raw planted after the delete is seen through the old handle, so the handle
    // finds its key by path on each use.
    EXPECT_EQ(bytes_of(*store, leaf, "Number"), number(3));
    EXPECT_EQ(store->delete_key(42, "Presets"), EBADF);
}

TEST_F(Win32Registry, ReadOnlyStoreReadsButCreatesAndChangesNothing)
{
    const Reg_key written = create("Settings");
    ASSERT_EQ(set(*store, written, "Font Size", reg_dword, number(12)), 0);
    std::unique_ptr<Win32_registry> reader;
    ASSERT_EQ(Win32_registry::open(reader, true, root), 0);
    EXPECT_TRUE(reader->read_only());
    Reg_key key = -1;
    bool existed = false;
    // On a read-only store, create_key opens a key that exists and reports it as existing.
    ASSERT_EQ(reader->create_key(reg_current_user, "settings", key, existed), 0);
    EXPECT_TRUE(existed);
    EXPECT_EQ(bytes_of(*reader, key, "Font Size"), number(12));
    // A missing key is not made on a read-only store, and the call reports reg_not_found.
    EXPECT_EQ(reader->create_key(reg_current_user, "Settings\\Missing", key, existed), reg_not_found);
    EXPECT_FALSE(raw_key_exists(L"Settings\\Missing"));

    ASSERT_EQ(reader->begin_changes(), 0); // the core store reads within a group
    EXPECT_EQ(set(*reader, key, "Font Size", reg_dword, number(1)), EROFS);
    EXPECT_EQ(set(*reader, key, "New", reg_dword, number(1)), EROFS);
    EXPECT_EQ(reader->delete_key(reg_current_user, "Settings"), EROFS);
    // Ending the group succeeds even though every change in it was refused.
    EXPECT_EQ(reader->end_changes(true), 0);
    EXPECT_EQ(bytes_of(*store, written, "Font Size"), number(12));
    EXPECT_EQ(bytes_of(*store, written, "New"), missing);

    // A root that is not there is not made.
    EXPECT_EQ(Win32_registry::open(reader, true, root + "\\Missing"), reg_not_found);
    EXPECT_FALSE(raw_key_exists(L"Missing"));
}

TEST_F(Win32Registry, AGroupTakenBackLeavesTheRegistryAsItWas)
{
    const Reg_key settings = create("Settings");
    ASSERT_EQ(set(*store, settings, "Changed", reg_dword, number(1)), 0);
    ASSERT_EQ(set(*store, settings, "Retyped", reg_sz, std::string("text\0", 5)), 0);
    const Reg_key old = create("Presets\\Old");
    ASSERT_EQ(set(*store, old, "Kept", reg_sz, std::string("\xc3\xa4\0", 3)), 0);
    ASSERT_EQ(set(*store, old, "Number", reg_dword, number(5)), 0);
    // Gives every value and key that change touches. Key existence is given as "0" or "1", so one
    // vector compare covers all of them.
    const auto state = [&] {
        return std::vector<std::string>{
            bytes_of(*store, settings, "Changed"),
            bytes_of(*store, settings, "Retyped"),
            bytes_of(*store, settings, "New"),
            bytes_of(*store, old, "Kept"),
            bytes_of(*store, old, "Number"),
            std::to_string(raw_key_exists(L"Presets\\New\\Deeper")),
            std::to_string(raw_key_exists(L"Presets\\New")),
        };
    };
    const std::vector<std::string> before = state();
    // Changed is set twice, so taking back must restore 1, not the first change. "Retyped" is
    // reached in lower case and turned from reg_sz into reg_dword. The change also adds a new
    // value, makes two new keys and deletes Presets\Old with its values.
    const auto change = [&] {
        ASSERT_EQ(store->begin_changes(), 0);
        EXPECT_EQ(set(*store, settings, "Changed", reg_dword, number(2)), 0);
        EXPECT_EQ(set(*store, settings, "Changed", reg_dword, number(3)), 0);
        EXPECT_EQ(set(*store, settings, "retyped", reg_dword, number(4)), 0);
        EXPECT_EQ(set(*store, settings, "New", reg_sz, std::string("x\0", 2)), 0);
        const Reg_key added = create("Presets\\New\\Deeper");
        EXPECT_EQ(set(*store, added, "Value", reg_dword, number(1)), 0);
        EXPECT_EQ(store->delete_key(reg_current_user, "Presets\\Old"), 0);
    };
    const struct {
        const char* what;
        std::vector<bool> keep; // end_changes from the innermost group out
        bool kept;
    } cases[] = {
        {"taken back", {false}, false},
        {"inner group taken back", {false, true}, false},
        {"outer group taken back", {true, false}, false},
        {"kept", {true, true}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // With two entries in keep, one outer group is opened, so the begin_changes inside change
        // is the inner one.
        for (std::size_t outer = 1; outer < c.keep.size(); ++outer)
            ASSERT_EQ(store->begin_changes(), 0);
        change();
        const std::vector<std::string> changed = state();
        for (bool keep : c.keep)
            EXPECT_EQ(store->end_changes(keep), 0);
        EXPECT_EQ(state(), c.kept ? changed : before);
    }
    // The last case kept its changes, so the state now differs from before. The kept case runs
    // after the others, which all left the state as it was.
    EXPECT_NE(before, state());
    // With no group open, end_changes fails with EINVAL.
    EXPECT_EQ(store->end_changes(true), EINVAL);
}

// The Linux store takes back a change that is open when it closes.
TEST_F(Win32Registry, AGroupLeftOpenIsTakenBackWhenTheStoreCloses)
{
    ASSERT_EQ(store->begin_changes(), 0);
    create("Presets\\Unfinished");
    store.reset();
    // Even Presets, made within the group, is gone, so the whole chain created inside the group is
    // removed.
    EXPECT_FALSE(raw_key_exists(L"Presets"));
}

// Two copies of the program on one root (threads here: the lock belongs to a
// thread) never meet each other's group half made: a group, and a change
// outside one, wait for the other copy's group; reads outside a group do not.
TEST_F(Win32Registry, AGroupOfAnotherCopyIsWaitedForAndThenSeenWhole)
{
    const Reg_key settings = create("Settings");
    // begun tells the main thread that the other copy's group is open with First already written.
    // release lets that copy finish.
    std::promise<void> begun;
    std::promise<void> release;
    std::thread other([&] {
        std::unique_ptr<Win32_registry> copy;
        ASSERT_EQ(Win32_registry::open(copy, false, root), 0);
        ASSERT_EQ(copy->begin_changes(), 0);
        const Reg_key key = create(*copy, "Settings");
        EXPECT_EQ(set(*copy, key, "First", reg_dword, number(1)), 0);
        begun.set_value();
        release.get_future().wait();
        EXPECT_EQ(set(*copy, key, "Second", reg_dword, number(2)), 0);
        EXPECT_EQ(copy->end_changes(true), 0);
    });
    begun.get_future().wait();
    std::unique_ptr<Win32_registry> reader;
    ASSERT_EQ(Win32_registry::open(reader, true, root), 0);
    for (Win32_registry* waiting : {store.get(), reader.get()})
        waiting->set_busy_wait(std::chrono::milliseconds(20));
    EXPECT_EQ(store->begin_changes(), EBUSY);
    EXPECT_EQ(reader->begin_changes(), EBUSY);
    EXPECT_EQ(set(*store, settings, "Mine", reg_dword, number(3)), EBUSY);
    // A read outside a group returns at once and already sees First from the other copy's open
    // group.
    EXPECT_EQ(bytes_of(*store, settings, "First"), number(1));

    // With a minute to wait, the begin_changes below waits for the other group to end instead of
    // failing.
    store->set_busy_wait(std::chrono::minutes(1));
    release.set_value();
    ASSERT_EQ(store->begin_changes(), 0);
    // Second is there because begin_changes returned only after the other group had ended with
    // both values.
    EXPECT_EQ(bytes_of(*store, settings, "Second"), number(2));
    EXPECT_EQ(store->end_changes(true), 0);
    other.join();

    // A copy that ended within its group leaves what it made, and the lock.
    std::thread ending([&] {
        std::unique_ptr<Win32_registry> copy;
        ASSERT_EQ(Win32_registry::open(copy, false, root), 0);
        ASSERT_EQ(copy->begin_changes(), 0);
        EXPECT_EQ(set(*copy, create(*copy, "Settings"), "Third", reg_dword, number(3)), 0);
        // Releasing the pointer without deleting it means the store's destructor never runs, so
        // nothing is taken back.
        copy.release(); // as if the program ended here
    });
    ending.join();
    // The group can start once that thread has ended, and the value written in its unfinished
    // group is kept.
    ASSERT_EQ(store->begin_changes(), 0);
    EXPECT_EQ(bytes_of(*store, settings, "Third"), number(3));
    EXPECT_EQ(store->end_changes(true), 0);
}

// What the core store makes of values another program damaged.
TEST_F(Win32Registry, ThePresetStoreReadsDamagedValuesAsMissingAndFaultyTextAsWellAsItCan)
{
    std::vector<std::string> warnings;
    // Collects each reported message. The previous presenter is put back before the checks.
    const Report_presenter previous = set_report_presenter(
        [&](Report_level, const std::string&, const std::string& message) { warnings.push_back(message); });
    {
        Cleaning_prefs saving(*store, "Corvanta");
        saving.copy_prefs(saving.get_preset("Web Text"), saving.temp_prefs);
        for (const char* name : {"Damaged", "Faulty text", "Fine"})
            saving.copy_temp_to_preset(name);
    }
    const std::wstring presets = L"Software\\Corvanta\\Quillmender\\Presets\\";
    const WORD short_number = 4;
    // The number is written as REG_DWORD but only 2 bytes long.
    set_raw(presets + L"Damaged", L"spac-tab stops", REG_DWORD, &short_number, sizeof short_number);
    // A low surrogate with no high one before it, followed by "h" and a NUL: 5 units, 10 bytes.
    const std::wstring faulty = std::wstring(L"te") + L'\xdc00' + L"h" + L'\0';
    set_raw(presets + L"Faulty text", L"misc-find 1", REG_SZ, faulty.data(), static_cast<DWORD>(faulty.size() * 2));

    // Loading every preset gives exactly one warning, for the short number. The damaged preset is
    // dropped and its key deleted, while the faulty text is kept.
    Cleaning_prefs p(*store, "Corvanta");
    set_report_presenter(previous);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Unable to read preference 'spac-tab stops'.", 0), 0u) << warnings[0];
    EXPECT_FALSE(p.preset_exists("Damaged"));
    EXPECT_FALSE(raw_key_exists(presets + L"Damaged"));
    ASSERT_TRUE(p.preset_exists("Faulty text"));
    // The lone unit becomes the replacement bytes, and the terminating NUL does not appear in the
    // text.
    EXPECT_EQ(*p.get_preset("Faulty text").find_text("misc-find 1"), "te\xef\xbf\xbdh");
    EXPECT_TRUE(p.preset_exists("Fine"));
}

// The filter reads the settings from a read-only store: what is there, the
// built-in settings where nothing is, and it neither makes keys nor heals.
TEST_F(Win32Registry, ThePresetStoreOnAReadOnlyStoreReadsWhatIsThereAndWritesNothing)
{
    std::vector<std::string> warnings;
    const Report_presenter previous = set_report_presenter(
        [&](Report_level, const std::string&, const std::string& message) { warnings.push_back(message); });
    std::unique_ptr<Win32_registry> reader;
    ASSERT_EQ(Win32_registry::open(reader, true, root), 0);
    {
        // On the empty root this reports no failure, takes "Full Cleaning" as the current
        // settings, and makes no key.
        Cleaning_prefs empty(*reader, "Corvanta");
        EXPECT_EQ(empty.store_failure(), 0);
        Settings_record expected;
        empty.copy_prefs(empty.get_preset("Full Cleaning"), expected);
        EXPECT_EQ(empty.current_prefs, expected);
        EXPECT_FALSE(raw_key_exists(L"Software"));
    }
    {
        Cleaning_prefs saving(*store, "Corvanta");
        saving.copy_prefs(saving.get_preset("Web Text"), saving.temp_prefs);
        saving.set_temp_num(Number_key::spac_tab_stops, 7);
        saving.copy_temp_to_preset("Mine");
        saving.copy_temp_to_preset("Damaged");
    }
    const Reg_key damaged = create("Software\\Corvanta\\Quillmender\\Presets\\Damaged");
    // "spac-tab stops" becomes a text, so the Damaged preset no longer holds a number there.
    ASSERT_EQ(set(*store, damaged, "spac-tab stops", reg_sz, std::string("abc\0", 4)), 0);
    Cleaning_prefs p(*reader, "Corvanta");
    set_report_presenter(previous);
    EXPECT_EQ(p.store_failure(), 0);
    ASSERT_TRUE(p.preset_exists("Mine"));
    EXPECT_EQ(*p.get_preset("Mine").find_num("spac-tab stops"), 7);
    // The unreadable preset is left out and warned of once, while the key stays in place.
    EXPECT_FALSE(p.preset_exists("Damaged"));
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].rfind("Unable to read preference 'spac-tab stops'.", 0), 0u) << warnings[0];
    EXPECT_TRUE(raw_key_exists(L"Software\\Corvanta\\Quillmender\\Presets\\Damaged")); // left for the program
}

} // namespace
