// SPDX-License-Identifier: GPL-3.0-or-later
// A test fixture with an editor view and its cleaning services over a fresh
// settings store in a temporary folder, and the reports it shows recorded.
#pragma once

#include "Cleaning_prefs.h"
#include "Cleaning_service.h"
#include "Profile.h"
#include "Program_context.h"
#include "CQuillmenderEditView.h"
#include "diagnostics.h"
#include "test_store.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTextCursor>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

// Members are built in SetUp in dependency order: the store fills registry, then come the profile
// over it, the preset, the services and the view over all three. TearDown takes them down in
// reverse.
class Editor_fixture : public ::testing::Test {
protected:
    // An ASSERT failing here returns from SetUp early, and the members that come after it stay
    // null.
    void SetUp() override
    {
        ASSERT_TRUE(temporary.isValid());
        folder = QDir(temporary.path()).filesystemPath();
        // open_test_store returns 0 on success and fills registry. Naming the store after the
        // running test keeps each test's store apart.
        ASSERT_EQ(open_test_store(folder, store_name(), registry), 0);
        profile = std::make_unique<Profile>(*registry, "Corvanta");
        // Copies the "Full Cleaning" preset over current_prefs, so every test starts with that
        // preset current.
        prefs.copy_prefs(prefs.get_preset("Full Cleaning"), prefs.current_prefs);
        services = std::make_unique<Cleaning_service>(context, *profile, CQuillmenderEditView::max_text_bytes);
        view = std::make_unique<CQuillmenderEditView>(context, *profile, *services);
        // Every report's message is recorded in warnings, with its level and title dropped. The
        // presenter it replaces is kept so TearDown can restore it.
        previous = set_report_presenter(
            [this](Report_level, const std::string&, const std::string& message) { warnings.push_back(message); });
    }
    void TearDown() override
    {
        // The view goes before the services and both go before the profile, because closing them
        // writes settings such as the font size and AutoClean through the profile.
        view.reset();
        services.reset();
        set_report_presenter(previous);
        profile.reset();
        registry.reset();
        remove_test_store(folder, store_name());
    }
    // For example, "editor TypingIsRefusedAtTheTextLimit".
    static std::string store_name()
    {
        return std::string("editor ") + ::testing::UnitTest::GetInstance()->current_test_info()->name();
    }
    // start becomes the anchor and end the position. Equal values leave a caret, and end below
    // start selects backwards. The moved cursor takes effect only once it is set back on the view.
    void select(int start, int end)
    {
        QTextCursor cursor = view->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(end, QTextCursor::KeepAnchor);
        view->setTextCursor(cursor);
    }

    QTemporaryDir temporary;
    std::filesystem::path folder;
    std::unique_ptr<Registry> registry;
    std::unique_ptr<Profile> profile;
    Program_context context{std::make_unique<Cleaning_prefs>()};
    // This must stay declared after context, since it is bound to the prefs that context owns when
    // it is initialised.
    Cleaning_prefs& prefs = *context.g_prefs;
    std::unique_ptr<Cleaning_service> services;
    std::unique_ptr<CQuillmenderEditView> view;
    std::vector<std::string> warnings;
    Report_presenter previous;
};
