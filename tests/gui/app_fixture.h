// SPDX-License-Identifier: GPL-3.0-or-later
// A test fixture that runs the whole application start-up with its settings
// store, state and log in a temporary folder, the start-up dialogs and the
// tray icon switched off, and the reports it shows recorded.
#pragma once

#include "Cleaning_prefs.h"
#include "Profile.h"
#include "CQuillmenderApp.h"
#include "Sqlite_registry.h"
#include "config_paths.h"
#include "diagnostics.h"
#include "Program_context.h"
#include "scoped_env.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class App_fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        {
            std::unique_ptr<Sqlite_registry> registry;
            ASSERT_EQ(Sqlite_registry::open(registry_path(), registry), 0);
            Profile profile(*registry, "Corvanta");
            profile.WriteProfileInt("Settings", "Show Welcome Screen", 0);
            profile.WriteProfileInt("Settings", "Show Auto Clean Warning", 0);
            // Offscreen there is no tray: its warning is not what these tests are about.
            profile.WriteProfileInt("Settings", "Sys Tray Icon", 0);
            // Nor is there a hot key, which would warn at every start.
            profile.WriteProfileInt("Settings", "Enable Hotkey", 0);
            if (before_start)
                before_start(profile);
        }
        previous = set_report_presenter(
            [this](Report_level, const std::string&, const std::string& message) { reports.push_back(message); });
        if (start_at_set_up) {
            ASSERT_TRUE(app.InitInstance({"quillmend"}));
        }
    }

    void TearDown() override
    {
        app.ExitInstance();
        set_report_presenter(previous);
    }

    // What the store holds now: its user presets and current settings, read afresh.
    const Cleaning_prefs& stored()
    {
        stored_prefs.reset();
        snapshot.reset();
        EXPECT_EQ(Sqlite_registry::open_snapshot(registry_path(), snapshot), 0);
        stored_prefs = std::make_unique<Cleaning_prefs>(*snapshot, "Corvanta");
        return *stored_prefs;
    }

    QTemporaryDir folder;
    Scoped_env home{"HOME", folder.path().toStdString()};
    Scoped_env config{"XDG_CONFIG_HOME", folder.filePath("config").toStdString()};
    Scoped_env state{"XDG_STATE_HOME", folder.filePath("state").toStdString()};
    // Runs on the program settings before the start-up, when set by a test's constructor.
    std::function<void(Profile&)> before_start;
    // Tests of the start-up itself clear it in their constructor and start the program themselves.
    bool start_at_set_up = true;
    CQuillmenderApp app;
    Program_context& context = app.context();
    std::vector<std::string> reports;
    Report_presenter previous;
    std::unique_ptr<Sqlite_registry> snapshot;
    std::unique_ptr<Cleaning_prefs> stored_prefs;
};
