// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard monitor over an in-memory clipboard, a fake clock and a
// deferral the test runs by hand.
#include "Memory_clipboard.h"
#include "Recording_sound_player.h"
#include "cleaning_sound.h"
#include "editor_fixture.h"
#include "Program_context.h"

#include <deque>
#include <functional>

namespace {

const QString wrapped = "This sentence was\nhard wrapped   by mail.";
const QString cleaned = "This sentence was hard wrapped by mail.";

class ClipboardMonitor : public Editor_fixture {
protected:
    void SetUp() override
    {
        Editor_fixture::SetUp();
        auto owned = std::make_unique<Memory_clipboard>();
        clipboard = owned.get();
        view->set_clipboard(std::move(owned));
        monitor().now_seconds = [this] { return now; };
        monitor().defer = [this](std::function<void()> work) { pending.push_back(std::move(work)); };
        view->set_auto_clean(true);
        context.g_auto_clean_allowed = 1;
        monitor().start();
    }
    Clipboard_monitor& monitor() { return view->clipboard_monitor(); }
    // Runs what the monitor deferred, as the event loop would.
    void run_pending()
    {
        while (!pending.empty()) {
            auto work = std::move(pending.front());
            pending.pop_front();
            work();
        }
    }

    Memory_clipboard* clipboard = nullptr;
    std::deque<std::function<void()>> pending;
    long long now = 100;
};

TEST_F(ClipboardMonitor, AnotherProgramsCopyIsCleanedAMomentLater)
{
    clipboard->copy_from_other_program(wrapped);
    EXPECT_EQ(clipboard->text(), wrapped) << "cleaned at once instead of from the event loop";
    EXPECT_FALSE(monitor().in_viewer_chain()) << "the monitor listens while the cleaning is pending";
    run_pending();
    EXPECT_EQ(clipboard->text(), cleaned);
    EXPECT_TRUE(clipboard->is_own());
    EXPECT_EQ(clipboard->writes, 1);
    EXPECT_TRUE(monitor().in_viewer_chain());
    EXPECT_TRUE(warnings.empty());

    // The next copy made elsewhere is cleaned too.
    now += 10;
    clipboard->copy_from_other_program("Second   copy.");
    run_pending();
    EXPECT_EQ(clipboard->text(), "Second copy.");
}

TEST_F(ClipboardMonitor, ChangesThatAreNotCleaned)
{
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::function<void()> change;
        int writes;
    };
    auto nothing = [] {};
    auto copy_elsewhere = [this] { clipboard->copy_from_other_program(wrapped); };
    const Case cases[] = {
        {"the program's own write", nothing, [this] { clipboard->set_text(wrapped); }, 1},
        {"a copy in the editor (local copy flag)", [this] { monitor().ignore_next_change = true; }, copy_elsewhere, 0},
        {"Auto Clean off", [this] { view->set_auto_clean(false); }, copy_elsewhere, 0},
        {"one of the program's dialogs open", [this] { context.g_auto_clean_allowed = 0; }, copy_elsewhere, 0},
        {"a password manager's secret", nothing, [this] { clipboard->copy_from_other_program(wrapped, true); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        now += 10;
        context.g_auto_clean_allowed = 1;
        view->set_auto_clean(true);
        clipboard->writes = 0;
        c.arrange();
        c.change();
        run_pending();
        EXPECT_EQ(clipboard->text(), wrapped);
        EXPECT_EQ(clipboard->writes, c.writes);
        EXPECT_FALSE(monitor().ignore_next_change) << "every notification clears the local copy flag";
        EXPECT_TRUE(monitor().in_viewer_chain());
    }
    context.g_auto_clean_allowed = 1;
}

TEST_F(ClipboardMonitor, SeventhNotificationOfABurstIsDropped)
{
    view->set_auto_clean(false);
    for (int i = 0; i < 6; ++i)
        clipboard->copy_from_other_program("x");
    EXPECT_EQ(monitor().message_serial, 1006);
    // Dropped notifications leave the local copy flag as it was.
    monitor().ignore_next_change = true;
    now += 2; // still the same burst: no more than 2 whole seconds after its start
    view->set_auto_clean(true);
    clipboard->copy_from_other_program(wrapped);
    run_pending();
    EXPECT_EQ(clipboard->text(), wrapped) << "the seventh notification was handled";
    EXPECT_TRUE(monitor().ignore_next_change);

    // More than 2 seconds after the burst's start a new burst begins.
    now += 1;
    monitor().ignore_next_change = false;
    clipboard->copy_from_other_program(wrapped);
    run_pending();
    EXPECT_EQ(clipboard->text(), cleaned);
}

TEST_F(ClipboardMonitor, CleanClipboardTextCleansWhateverAutoCleanSays)
{
    view->set_auto_clean(false);
    clipboard->copy_from_other_program(wrapped, true);
    view->OnCleanClipboardText();
    EXPECT_EQ(clipboard->text(), cleaned) << "the user asked for it: even a secret is cleaned";
    EXPECT_TRUE(pending.empty());

    // With Auto Clean on, the write-back is announced inside the cleaning and
    // is not cleaned a second time.
    view->set_auto_clean(true);
    now += 10;
    clipboard->copy_from_other_program("Twice  spaced.");
    run_pending();
    view->OnHotKey();
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(clipboard->text(), "Twice spaced.");
}

// A copy made while a cleaning ran was overwritten by the older copy's cleaned text.
TEST_F(ClipboardMonitor, ACopyMadeWhileACleaningRunsIsNeverOverwritten)
{
    struct Case {
        const char* what;
        bool auto_clean;
        std::function<void()> start;
        QString left;
    };
    const Case cases[] = {
        {"Auto Clean", true, [this] { clipboard->copy_from_other_program(wrapped); }, "Newer copy."},
        {"the hot key, Auto Clean on", true, [this] { view->OnHotKey(); }, "Newer copy."},
        {"the hot key, Auto Clean off", false, [this] { view->OnHotKey(); }, "Newer   copy."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        now += 10;
        view->set_auto_clean(false);
        clipboard->copy_from_other_program(wrapped);
        view->set_auto_clean(c.auto_clean);
        clipboard->writes = 0;
        clipboard->while_reading = [this] { clipboard->copy_from_other_program("Newer   copy."); };
        c.start();
        run_pending();
        // The newer copy is handled as any copy: cleaned with Auto Clean on, left alone with it off.
        EXPECT_EQ(clipboard->text(), c.left);
        EXPECT_EQ(clipboard->writes, c.auto_clean ? 1 : 0);
        EXPECT_TRUE(monitor().in_viewer_chain());
    }
}

TEST_F(ClipboardMonitor, AutoPasteDecidesWhetherTheEditorShowsTheCleanedText)
{
    view->setPlainText("typed by the user");
    ASSERT_TRUE(profile->WriteProfileInt("Settings", "Auto Paste to Editor", 0));
    clipboard->copy_from_other_program(wrapped);
    run_pending();
    EXPECT_EQ(view->document_text(), "typed by the user");

    ASSERT_TRUE(profile->WriteProfileInt("Settings", "Auto Paste to Editor", 1));
    now += 10;
    clipboard->copy_from_other_program(wrapped);
    run_pending();
    EXPECT_EQ(view->document_text(), cleaned);
    // The user's text is one undo away.
    view->undo();
    EXPECT_EQ(view->document_text(), "typed by the user");
}

TEST_F(ClipboardMonitor, ContentThatIsLeftAlone)
{
    ASSERT_TRUE(profile->WriteProfileInt("Settings", "Auto Paste to Editor", 1));
    view->setPlainText("kept");
    const QString too_long(int(CQuillmenderEditView::max_text_bytes) + 1, u'x');
    struct Case {
        const char* what;
        std::function<void()> copy;
        std::vector<std::string> expected_warnings;
    };
    const Case cases[] = {
        {"only a picture", [this] { clipboard->copy_picture_from_other_program(); }, {}},
        {"empty text", [this] { clipboard->copy_from_other_program(""); }, {}},
        {"text too long for the editor",
         [&] { clipboard->copy_from_other_program(too_long); },
         // Regression: the warning named no limit and no way to clean a larger text.
         {"Unable to clean the text on the clipboard.  It is larger than 1 MB, the most text the editor holds; the "
          "clipboard keeps it as it was.  The command quillmend-clean cleans larger texts."}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        now += 10;
        warnings.clear();
        c.copy();
        const QString before = clipboard->text();
        run_pending();
        EXPECT_EQ(clipboard->writes, 0);
        EXPECT_EQ(clipboard->text(), before);
        EXPECT_EQ(view->document_text(), "kept");
        EXPECT_EQ(warnings, c.expected_warnings);
        EXPECT_TRUE(monitor().in_viewer_chain());
    }
}

TEST_F(ClipboardMonitor, CleaningSoundPlaysOnlyAfterTextWasWrittenBack)
{
    auto owned = std::make_unique<Recording_sound_player>();
    Recording_sound_player& player = *owned;
    context.sound_player = std::move(owned);
    ASSERT_TRUE(profile->WriteProfileString("Settings", "Cleaning Sound", "Question"));

    clipboard->copy_from_other_program(wrapped);
    run_pending();
    EXPECT_EQ(player.played, std::vector<std::string>{"dialog-question"});

    now += 10;
    clipboard->copy_picture_from_other_program();
    run_pending();
    EXPECT_EQ(player.played.size(), 1u) << "a sound after a cleaning that wrote nothing";
}

TEST_F(ClipboardMonitor, ClipboardThatCannotBeOpenedIsReported)
{
    clipboard->copy_from_other_program(wrapped);
    clipboard->locked = true;
    run_pending();
    EXPECT_EQ(warnings, std::vector<std::string>{"Couldn't open the clipboard.  Another application may be "
                                                 "preventing Quillmend from doing this."});
    EXPECT_TRUE(monitor().in_viewer_chain());
}

} // namespace
