// SPDX-License-Identifier: GPL-3.0-or-later
// The preset store and program settings on a fresh store of the platform's
// own kind (test_store.h), with the reports they show recorded.
#pragma once

#include "Cleaning_prefs.h"
#include "diagnostics.h"
#include "setting_keys.h"
#include "test_store.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

inline const std::string presets_path = "Software\\Corvanta\\Quillmender\\Presets";
inline const std::string current_path = "Software\\Corvanta\\Quillmender\\Current Cleaning Settings";

class Preset_store_test : public ::testing::Test {
protected:
    void SetUp() override
    {
        test_name = std::to_string(::getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name();
        folder = std::filesystem::temp_directory_path() / ("qm_store_" + test_name);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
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
        ASSERT_EQ(open_test_store(folder, test_name, registry), 0);
    }
    // Removes the closed store with everything in it.
    void remove_store() { remove_test_store(folder, test_name); }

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

    std::string test_name;        // the test's own
    std::filesystem::path folder; // the test's own files
    std::unique_ptr<Registry> registry;
    std::unique_ptr<Cleaning_prefs> prefs;
    std::vector<std::string> warnings;
    Report_presenter previous;
};
