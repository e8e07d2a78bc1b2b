// SPDX-License-Identifier: GPL-3.0-or-later
// A test fixture that makes main frames over a fresh settings store in a
// temporary folder.
#pragma once

#include "Cleaning_prefs.h"
#include "Cleaning_service.h"
#include "CMainFrame.h"
#include "Profile.h"
#include "CQuillmenderEditView.h"
#include "Program_context.h"
#include "test_store.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <memory>

class Frame_fixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        ASSERT_EQ(open_test_store(QDir(folder.path()).filesystemPath(), store_name(), registry), 0);
        profile = std::make_unique<Profile>(*registry, "Corvanta");
    }

    void TearDown() override
    {
        services.reset();
        context.g_prefs.reset();
        profile.reset();
        registry.reset();
        remove_test_store(QDir(folder.path()).filesystemPath(), store_name());
    }
    static std::string store_name()
    {
        return std::string("frame ") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }

    // The frame's services are made with it, over the preset store in the context then.
    std::unique_ptr<CMainFrame> make_frame()
    {
        services = std::make_unique<Cleaning_service>(context, *profile, CQuillmenderEditView::max_text_bytes);
        return std::make_unique<CMainFrame>(context, *profile, new CQuillmenderEditView(context, *profile, *services));
    }

    int setting(const char* entry) const { return profile->GetProfileInt("Settings", entry, -12345); }
    void set(const char* entry, int value) const { profile->WriteProfileInt("Settings", entry, value); }

    QTemporaryDir folder;
    std::unique_ptr<Registry> registry;
    std::unique_ptr<Profile> profile;
    // Built-in presets only; a test may put a store's in their place before it makes a frame.
    Program_context context{std::make_unique<Cleaning_prefs>()};
    std::unique_ptr<Cleaning_service> services;
};
