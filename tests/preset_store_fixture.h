// SPDX-License-Identifier: GPL-3.0-or-later
// The preset store and program settings on a fresh store of the platform's
// own kind, with the reports they show recorded: the SQLite store in a folder
// of the test's own on Linux, the registry below a key of the test's own on
// Windows.
#pragma once

#include "Cleaning_prefs.h"
#include "diagnostics.h"
#include "setting_keys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#ifdef _WIN32
#include "Win32_registry.h"
#else
#include "Sqlite_registry.h"
#endif

inline const std::string presets_path = "Software\\Corvanta\\Quillmender\\Presets";
inline const std::string current_path = "Software\\Corvanta\\Quillmender\\Current Cleaning Settings";

class Preset_store_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::string own_name =
            std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = std::filesystem::temp_directory_path() / ("qm_store_" + own_name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
#ifdef _WIN32
        root = "Software\\Quillmend tests\\" + own_name;
#endif
        remove_store();
        previous = set_report_presenter(
            [this](Report_level, const std::string&, const std::string& message) { warnings.push_back(message); });
        reopen_registry();
    }
    void TearDown() override
    {
        prefs.reset();
        registry.reset();
        set_report_presenter(previous);
        remove_store();
        std::filesystem::remove_all(folder);
    }

    // Closes the store and opens it again, as the next start of the program does.
    void reopen_registry()
    {
        prefs.reset();
        registry.reset();
#ifdef _WIN32
        std::unique_ptr<Win32_registry> store;
        ASSERT_EQ(Win32_registry::open(store, false, root), 0);
#else
        std::unique_ptr<Sqlite_registry> store;
        ASSERT_EQ(Sqlite_registry::open(store_file(), store), 0);
#endif
        registry = std::move(store);
    }
    // Removes the closed store with everything in it.
    void remove_store()
    {
#ifdef _WIN32
        std::unique_ptr<Win32_registry> user;
        ASSERT_EQ(Win32_registry::open(user, false), 0);
        delete_tree(*user, root);
        user->delete_key(reg_current_user, "Software\\Quillmend tests"); // once no other test's key is left
#else
        std::filesystem::remove(store_file());
#endif
    }
#ifdef _WIN32
    // Deletes the key at path with all its subkeys.
    static void delete_tree(Registry& user, const std::string& path)
    {
        Reg_key key = reg_current_user;
        bool existed = false;
        if (user.create_key(reg_current_user, path, key, existed) != 0)
            return;
        char name[256];
        for (std::uint32_t size = sizeof name; user.enum_key(key, 0, name, size) == 0; size = sizeof name)
            delete_tree(user, path + "\\" + std::string(name, size));
        user.delete_key(reg_current_user, path);
    }
#endif
    std::string store_file() const { return (folder / "registry.db").string(); }

    Cleaning_prefs& load()
    {
        prefs = std::make_unique<Cleaning_prefs>(*registry, "Corvanta");
        return *prefs;
    }
    Reg_key key(const std::string& path)
    {
        Reg_key k = reg_current_user;
        bool existed = false;
        EXPECT_EQ(registry->create_key(reg_current_user, path, k, existed), 0);
        return k;
    }
    // Stores a preset the way an earlier version or a damaged disk left it:
    // every value of "Full Cleaning" except the one named.
    void store_preset_without(const std::string& name, std::string_view missing)
    {
        Cleaning_prefs builtins;
        const Settings_record& full = builtins.get_preset("Full Cleaning");
        const Reg_key preset = key(presets_path + "\\" + name);
        for (const Number_setting& setting : number_settings)
            if (setting.key != missing) {
                const auto bytes = dword_bytes(*full.find_num(setting.key));
                ASSERT_EQ(registry->set_value(preset, setting.key, reg_dword, bytes.data(), bytes.size()), 0);
            }
        for (const Text_setting& setting : text_settings) {
            if (setting.key != missing) {
                ASSERT_EQ(registry->set_value(preset, setting.key, reg_sz, "", 1), 0);
            }
        }
    }
    void store_preset(const std::string& name) { store_preset_without(name, ""); }
    bool subkey_exists(const std::string& path)
    {
        Reg_key parent = key(presets_path);
        std::vector<std::string> names;
        char name[256];
        for (std::uint32_t i = 0;; ++i) {
            std::uint32_t size = sizeof name;
            if (registry->enum_key(parent, i, name, size) != 0)
                break;
            names.emplace_back(name, size);
        }
        return std::find(names.begin(), names.end(), path) != names.end();
    }

    std::filesystem::path folder; // the test's own files
#ifdef _WIN32
    std::string root; // the test's own key below HKEY_CURRENT_USER
#endif
    std::unique_ptr<Registry> registry;
    std::unique_ptr<Cleaning_prefs> prefs;
    std::vector<std::string> warnings;
    Report_presenter previous;
};
