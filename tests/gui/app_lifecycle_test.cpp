// SPDX-License-Identifier: GPL-3.0-or-later
// The application's start-up and shutdown paths that must keep what the user
// saved: a file that cannot be opened at start-up, and the end of the session.
#include "app_fixture.h"
#include "CMainFrame.h"
#include "CQuillmenderEditView.h"
#include "command_ids.h"
#include "gui_helpers.h"
#include "tray_functions.h"

#include <QAction>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QSystemTrayIcon>
#include "CQuillmenderDoc.h"
#include <QTest>
#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <vector>

namespace {

class AppLifecycle : public App_fixture {
protected:
    AppLifecycle()
    {
        start_at_set_up = false;
        before_start = [](Profile& profile) {
            profile.WriteProfileInt("Settings", "AutoClean", 1);
            profile.WriteProfileInt("Settings", "Font Size", 18);
            profile.WriteProfileInt("Settings", "Show Toolbar", 0);
        };
    }

    // The program settings as the store holds them now.
    int stored_int(const char* name, int fallback = -12345)
    {
        std::unique_ptr<Sqlite_registry> registry;
        EXPECT_EQ(Sqlite_registry::open_snapshot(registry_path(), registry), 0);
        return Profile(*registry, "Corvanta").GetProfileInt("Settings", name, fallback);
    }
    std::string stored_text(const char* name)
    {
        std::unique_ptr<Sqlite_registry> registry;
        EXPECT_EQ(Sqlite_registry::open_snapshot(registry_path(), registry), 0);
        return Profile(*registry, "Corvanta").GetProfileString("Settings", name, "");
    }
};

// Regression: the windows were built before the file was read and, destroyed
// after the failure, stored their defaults (AutoClean 0, Font Size 10) over
// the user's settings; the message named no file.
TEST_F(AppLifecycle, AFileThatCannotBeOpenedAtStartUpChangesNoSettingAndIsNamed)
{
    const QString missing = folder.filePath("missing.txt");
    QString message;
    when_modal_opens([&](QWidget* modal) {
        message = static_cast<QMessageBox*>(modal)->text();
        static_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
    });
    EXPECT_FALSE(app.InitInstance({"quillmend", missing}));
    app.ExitInstance();
    EXPECT_EQ(message, QStringLiteral("Unable to open \"%1\".  No such file or directory").arg(missing));
    EXPECT_EQ(stored_int("AutoClean"), 1);
    EXPECT_EQ(stored_int("Font Size"), 18);
    EXPECT_EQ(stored_int("Show Toolbar"), 0);
    EXPECT_EQ(stored_int("Window Width"), -12345);
}

// Regression: the document was made without a parent and never deleted.
TEST_F(AppLifecycle, TheDocumentGoesWithTheWindows)
{
    ASSERT_TRUE(app.InitInstance({"quillmend"}));
    const QPointer<QObject> document = app.document();
    app.ExitInstance();
    EXPECT_TRUE(document.isNull());
}

// Regression: SIGTERM, SIGHUP and SIGINT killed the program where it stood,
// so the settings that File > Exit stores were lost at every logout.
TEST_F(AppLifecycle, TerminationSignalsEndTheProgramAsExitDoesWithoutTheQuestion)
{
    for (int signal_number : {SIGTERM, SIGHUP, SIGINT}) {
        SCOPED_TRACE(signal_number);
        ASSERT_TRUE(app.InitInstance({"quillmend"}));
        CMainFrame* frame = app.main_frame();
        frame->action(options_auto_clean)->trigger(); // Auto Clean off
        frame->action(view_font_size_18)->trigger();  // 18 points
        app.view()->setPlainText("unsaved text");     // no question may hold the shutdown
        std::raise(signal_number);
        EXPECT_TRUE(QTest::qWaitFor([frame] { return !frame->isVisible(); }, 2000));
        app.ExitInstance();
        EXPECT_EQ(stored_int("AutoClean"), 0);
        EXPECT_EQ(stored_int("Font Size"), 18);
        EXPECT_NE(stored_int("Window Width"), -12345);
        std::ifstream log(trace_log_path());
        std::string line, last;
        while (std::getline(log, line))
            last = line;
        EXPECT_EQ(last, "CQuillmenderApp::ExitInstance()");
        // The next round starts with Auto Clean on again.
        std::unique_ptr<Sqlite_registry> registry;
        ASSERT_EQ(Sqlite_registry::open(registry_path(), registry), 0);
        Profile(*registry, "Corvanta").WriteProfileInt("Settings", "AutoClean", 1);
    }
}

// Regression: the Auto Clean warning shown at start-up left Auto Clean
// running, so a copy made elsewhere while it was open was cleaned.
class StartUpDialogs : public AppLifecycle {
protected:
    StartUpDialogs()
    {
        before_start = [](Profile& profile) {
            profile.WriteProfileInt("Settings", "AutoClean", 1);
            profile.WriteProfileInt("Settings", "Show Welcome Screen", 1);
            profile.WriteProfileInt("Settings", "Show Auto Clean Warning", 1);
        };
    }
};

TEST_F(StartUpDialogs, PauseAutoCleanWhileTheyAreOpen)
{
    std::vector<bool> paused_while_open;
    when_modal_opens([&](QWidget* welcome) {
        paused_while_open.push_back(context.auto_clean_paused());
        when_modal_opens([&](QWidget* warning) {
            paused_while_open.push_back(context.auto_clean_paused());
            static_cast<QDialog*>(warning)->reject();
        });
        static_cast<QDialog*>(welcome)->reject();
    });
    ASSERT_TRUE(app.InitInstance({"quillmend"}));
    EXPECT_EQ(paused_while_open, (std::vector<bool>{true, true}));
    EXPECT_FALSE(context.auto_clean_paused());
}

// Regression: started with "Hide Editor", the window was shown and only went
// into the tray once the event loop ran, after the start-up's slow steps: on
// a busy machine it stood on the screen for seconds.
TEST_F(AppLifecycle, StartedHiddenTheWindowGoesIntoTheTrayWithoutBeingShownOrOntoTheTaskBarWithoutATray)
{
    struct Case {
        bool (*tray)();
        bool visible, minimized;
    };
    for (const Case& c : {Case{[] { return true; }, false, false}, Case{[] { return false; }, true, true}}) {
        SCOPED_TRACE(c.visible ? "without a tray" : "with a tray");
        tray_available = c.tray;
        {
            std::unique_ptr<Sqlite_registry> registry;
            ASSERT_EQ(Sqlite_registry::open(registry_path(), registry), 0);
            Profile profile(*registry, "Corvanta");
            profile.WriteProfileInt("Settings", "Hide Editor", 1);
            profile.WriteProfileInt("Settings", "Sys Tray Icon", 1);
            profile.WriteProfileInt("Settings", "Tray Warning Shown", 1);
        }
        ASSERT_TRUE(app.InitInstance({"quillmend"}));
        CMainFrame* frame = app.main_frame();
        // Before the event loop: what the user sees while the start-up ends.
        EXPECT_EQ(frame->isVisible(), c.visible);
        QTest::qWait(50);
        EXPECT_EQ(frame->isVisible(), c.visible);
        EXPECT_EQ(frame->isMinimized(), c.minimized);
        app.ExitInstance();
    }
    tray_available = &QSystemTrayIcon::isSystemTrayAvailable;
}

} // namespace
