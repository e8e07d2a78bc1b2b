// SPDX-License-Identifier: GPL-3.0-or-later
// A test fixture that makes main frames over a fresh settings store in a
// temporary folder.
#pragma once

#include "Cleaning_prefs.h"
#include "MainFrm.h"
#include "Profile.h"
#include "QuillmenderEditView.h"
#include "Sqlite_registry.h"
#include "program_state.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class Frame_fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(Sqlite_registry::open((folder.path() + "/registry.db").toStdString(), registry), 0);
        profile = std::make_unique<Profile>(*registry, "Corvanta");
        g_prefs = &prefs; // the toolbar's preset selector lists its presets
    }
    void TearDown() override { g_prefs = nullptr; }

    std::unique_ptr<CMainFrame> make_frame()
    {
        return std::make_unique<CMainFrame>(*profile, new CQuillmenderEditView(prefs, *profile));
    }

    int setting(const char* entry) const { return profile->GetProfileInt("Settings", entry, -12345); }
    void set(const char* entry, int value) const { profile->WriteProfileInt("Settings", entry, value); }

    QTemporaryDir folder;
    std::unique_ptr<Sqlite_registry> registry;
    std::unique_ptr<Profile> profile;
    Cleaning_prefs prefs;
};
