// SPDX-License-Identifier: GPL-3.0-or-later
// The clipboard monitor over an in-memory clipboard, a fake clock and a
// deferral the test runs by hand.
#include "Auto_clean_paused.h"
#include "Memory_clipboard.h"
#include "Recording_sound_player.h"
#include "cleaning_sound.h"
#include "editor_fixture.h"
#include "Program_context.h"

#include <QSignalSpy>

#include <deque>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

const QString wrapped = "This sentence was\nhard wrapped   by mail.";
const QString cleaned = "This sentence was hard wrapped by mail.";
const QStringList secret{"text/plain", clipboard_secret_format};

class ClipboardMonitor : public Editor_fixture {
protected:
    void SetUp() override
    {
        Editor_fixture::SetUp();
        auto owned = std::make_unique<Memory_clipboard>();
        clipboard = owned.get();
        services->set_clipboard(std::move(owned));
        monitor().now_seconds = [this] { return now; };
        monitor().defer = [this](int delay_ms, std::function<void()> work) {
            if (delay_ms == 0)
                pending.push_back(std::move(work));
            else
                later.push_back({now + (delay_ms + 999) / 1000, std::move(work)});
        };
        services->set_auto_clean(true);
        monitor().start();
    }
    Clipboard_monitor& monitor() { return services->clipboard_monitor(); }
    // Runs what the monitor deferred, as the event loop would: what it
    // deferred by a delay once the clock has reached its second.
    void run_pending()
    {
        for (auto due = later.begin(); due != later.end();)
            if (due->first <= now) {
                pending.push_back(std::move(due->second));
                due = later.erase(due);
            } else {
                ++due;
            }
        while (!pending.empty()) {
            auto work = std::move(pending.front());
            pending.pop_front();
            work();
        }
    }
    // Announces the program's own write-back after the cleaning, as a
    // Wayland compositor does: the monitor listens again by then.
    void announce_write_back() { clipboard->on_changed(); }

    Memory_clipboard* clipboard = nullptr;
    std::deque<std::function<void()>> pending;
    std::vector<std::pair<long long, std::function<void()>>> later;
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
    std::optional<Auto_clean_paused> dialog_open;
    const Case cases[] = {
        {"the program's own write", nothing, [this] { clipboard->set_text(wrapped.toUtf8()); }, 1},
        {"a copy in the editor (local copy flag)", [this] { monitor().ignore_next_change = true; }, copy_elsewhere, 0},
        {"Auto Clean off", [this] { services->set_auto_clean(false); }, copy_elsewhere, 0},
        {"one of the program's dialogs open", [&] { dialog_open.emplace(context); }, copy_elsewhere, 0},
        {"a password manager's secret", nothing, [this] { clipboard->copy_from_other_program(wrapped, secret); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        now += 10;
        dialog_open.reset();
        services->set_auto_clean(true);
        clipboard->writes = 0;
        c.arrange();
        c.change();
        run_pending();
        EXPECT_EQ(clipboard->text(), wrapped);
        EXPECT_EQ(clipboard->writes, c.writes);
        EXPECT_FALSE(monitor().ignore_next_change) << "every notification clears the local copy flag";
        EXPECT_TRUE(monitor().in_viewer_chain());
    }
}

// Regression: the end of a dialog opened from another dialog switched Auto
// Clean back on while the first one was still open.
TEST_F(ClipboardMonitor, AutoCleanStaysPausedUntilTheLastOfNestedDialogsCloses)
{
    {
        const Auto_clean_paused options_open(context);
        {
            const Auto_clean_paused question_open(context);
        }
        clipboard->copy_from_other_program(wrapped);
        run_pending();
        EXPECT_EQ(clipboard->text(), wrapped);
    }
    now += 10;
    clipboard->copy_from_other_program(wrapped);
    run_pending();
    EXPECT_EQ(clipboard->text(), cleaned);
}

TEST_F(ClipboardMonitor, SeventhNotificationOfABurstIsDropped)
{
    services->set_auto_clean(false);
    for (int i = 0; i < 6; ++i)
        clipboard->copy_from_other_program("x");
    EXPECT_EQ(monitor().message_serial, 1006);
    // Dropped notifications leave the local copy flag as it was.
    monitor().ignore_next_change = true;
    now += 2; // still the same burst: no more than 2 whole seconds after its start
    services->set_auto_clean(true);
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

// Only about three copies a burst were cleaned: the program's own write-backs counted in the limit.
TEST_F(ClipboardMonitor, OwnWriteBacksDoNotCountInTheBurstLimit)
{
    // Four copies 300 ms apart, all within the same whole second or two.
    for (int i = 1; i <= 4; ++i) {
        SCOPED_TRACE(i);
        now += i % 2;
        clipboard->copy_from_other_program(QString("Copy %1,\nhard   wrapped.").arg(i));
        run_pending();
        announce_write_back();
        EXPECT_EQ(clipboard->text(), QString("Copy %1, hard wrapped.").arg(i));
    }
}

// A copy whose notification a burst dropped stayed uncleaned, silently.
TEST_F(ClipboardMonitor, ABurstThatDroppedACopyCleansTheNewestCopyWhenItIsOver)
{
    for (int i = 1; i <= 7; ++i) {
        clipboard->copy_from_other_program(QString("Copy %1,\nhard   wrapped.").arg(i));
        run_pending();
    }
    EXPECT_EQ(clipboard->text(), "Copy 7,\nhard   wrapped.") << "the seventh notification of a burst was handled";
    now += 2;
    run_pending();
    EXPECT_EQ(clipboard->text(), "Copy 7,\nhard   wrapped.") << "cleaned before the burst was over";
    now += 1;
    run_pending();
    EXPECT_EQ(clipboard->text(), "Copy 7, hard wrapped.");
    EXPECT_EQ(clipboard->writes, 7);
    EXPECT_TRUE(monitor().in_viewer_chain());
}

// A file manager's copy came back as plain text only (pasting files failed); a picture offered with text was lost.
TEST_F(ClipboardMonitor, AutoCleanLeavesCopiesOfFilesAndPicturesAlone)
{
    const QString paths = "/home/ann/Mail  notes.txt\n/home/ann/report.pdf";
    const QStringList gnome_files{"text/uri-list", "x-special/gnome-copied-files", "text/plain"};
    const QStringList kde_cut{"text/uri-list", "application/x-kde-cutselection", "text/plain"};
    const QStringList picture{"image/png", "text/plain"};
    struct Case {
        const char* what;
        QStringList formats;
        bool copied_while_a_cleaning_waits;
    };
    const Case cases[] = {
        {"a GNOME file manager's copy", gnome_files, false},
        {"a KDE file manager's cut", kde_cut, false},
        {"a picture with text", picture, false},
        {"files copied while the cleaning of a copy before waits", gnome_files, true},
    };
    QSignalSpy replaced(view.get(), &CQuillmenderEditView::clipboard_files_or_picture_replaced);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        now += 10;
        clipboard->writes = 0;
        if (c.copied_while_a_cleaning_waits)
            clipboard->copy_from_other_program(wrapped);
        clipboard->copy_from_other_program(paths, c.formats);
        run_pending();
        EXPECT_EQ(clipboard->writes, 0);
        EXPECT_EQ(clipboard->formats(), c.formats);
        EXPECT_TRUE(monitor().in_viewer_chain());
    }
    EXPECT_EQ(replaced.count(), 0);

    // Asked for by the user, the text is cleaned, and the user is told what went.
    view->OnCleanClipboardText();
    EXPECT_EQ(clipboard->text(), "/home/ann/Mail notes.txt /home/ann/report.pdf");
    EXPECT_EQ(replaced.count(), 1);
    now += 10;
    clipboard->copy_from_other_program(wrapped);
    run_pending();
    services->clean_clipboard_for_hot_key();
    EXPECT_EQ(replaced.count(), 1) << "said for a copy of text alone";
}

// A copy of HTML with text that was clean already lost its HTML to a write-back of the same text.
TEST_F(ClipboardMonitor, ACleaningThatChangesNothingWritesNothingBack)
{
    const QStringList html{"text/html", "text/plain"};
    clipboard->copy_from_other_program(cleaned, html);
    run_pending();
    services->clean_clipboard_for_hot_key();
    EXPECT_EQ(clipboard->writes, 0);
    EXPECT_EQ(clipboard->formats(), html);
    EXPECT_EQ(clipboard->text(), cleaned);
}

TEST_F(ClipboardMonitor, CleanClipboardTextCleansWhateverAutoCleanSays)
{
    services->set_auto_clean(false);
    clipboard->copy_from_other_program(wrapped, secret);
    view->OnCleanClipboardText();
    EXPECT_EQ(clipboard->text(), cleaned) << "the user asked for it: even a secret is cleaned";
    EXPECT_TRUE(pending.empty());

    // With Auto Clean on, the write-back is announced inside the cleaning and
    // is not cleaned a second time.
    services->set_auto_clean(true);
    now += 10;
    clipboard->copy_from_other_program("Twice  spaced.");
    run_pending();
    services->clean_clipboard_for_hot_key();
    EXPECT_TRUE(pending.empty());
    EXPECT_EQ(clipboard->text(), "Twice spaced.");
}

// A copy made while a cleaning ran was overwritten by the older copy's cleaned text.
TEST_F(ClipboardMonitor, ACopyMadeWhileACleaningRunsIsNeverOverwritten)
{
    auto copy_elsewhere = [this] { clipboard->copy_from_other_program(wrapped); };
    auto hot_key = [this] { services->clean_clipboard_for_hot_key(); };
    // The newer copy comes while the text is read, or (as on X11, where a
    // write-back older than the newer copy is refused) only when it is written.
    struct Case {
        const char* what;
        bool auto_clean;
        std::function<void()> start;
        bool at_write;
        QString left;
    };
    const Case cases[] = {
        {"Auto Clean", true, copy_elsewhere, false, "Newer copy."},
        {"the hot key, Auto Clean on", true, hot_key, false, "Newer copy."},
        {"the hot key, Auto Clean off", false, hot_key, false, "Newer   copy."},
        {"Auto Clean, refused write", true, copy_elsewhere, true, "Newer copy."},
        {"the hot key, Auto Clean off, refused write", false, hot_key, true, "Newer   copy."},
    };
    QSignalSpy told(&monitor(), &Clipboard_monitor::clipboard_cleaned);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        now += 10;
        services->set_auto_clean(false);
        clipboard->copy_from_other_program(wrapped);
        services->set_auto_clean(c.auto_clean);
        clipboard->writes = 0;
        told.clear();
        (c.at_write ? clipboard->while_writing : clipboard->while_reading) = [this] {
            clipboard->copy_from_other_program("Newer   copy.");
        };
        c.start();
        run_pending();
        // The newer copy is handled as any copy: cleaned with Auto Clean on, left alone with it off.
        EXPECT_EQ(clipboard->text(), c.left);
        EXPECT_EQ(clipboard->writes, c.auto_clean ? 1 : 0);
        EXPECT_EQ(told.count(), c.auto_clean ? 1 : 0) << "a write-back that did not happen was claimed";
        EXPECT_TRUE(monitor().in_viewer_chain());
    }
}

TEST_F(ClipboardMonitor, AutoPasteDecidesWhetherTheEditorShowsTheCleanedText)
{
    view->setPlainText("typed by the user");
    ASSERT_TRUE(profile->WriteProfileInt("Settings", "Auto Paste to Editor", 0));
    services->read_program_settings(); // as Program Options does
    clipboard->copy_from_other_program(wrapped);
    run_pending();
    EXPECT_EQ(view->document_text(), "typed by the user");

    ASSERT_TRUE(profile->WriteProfileInt("Settings", "Auto Paste to Editor", 1));
    services->read_program_settings();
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
    services->read_program_settings();
    view->setPlainText("kept");
    const QString too_long(int(CQuillmenderEditView::max_text_bytes) + 1, u'x');
    struct Case {
        const char* what;
        std::function<void()> copy;
        std::vector<std::string> expected_warnings;
    };
    const Case cases[] = {
        {"only a picture", [this] { clipboard->copy_from_other_program(QString(), {"image/png"}); }, {}},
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
    services->read_program_settings();

    clipboard->copy_from_other_program(wrapped);
    run_pending();
    EXPECT_EQ(player.played, std::vector<std::string>{"dialog-question"});

    now += 10;
    clipboard->copy_from_other_program(QString(), {"image/png"});
    run_pending();
    now += 10;
    clipboard->copy_from_other_program(cleaned);
    run_pending();
    EXPECT_EQ(player.played.size(), 1u) << "a sound after a cleaning that wrote nothing";
}

// Regression: a clipboard that could not be opened was asked a thousand
// times in a row, though nothing could change its answer meanwhile.
TEST_F(ClipboardMonitor, ClipboardThatCannotBeOpenedIsAskedOnceAndReported)
{
    clipboard->copy_from_other_program(wrapped);
    clipboard->locked = true;
    run_pending();
    EXPECT_EQ(clipboard->opens, 1);
    EXPECT_EQ(warnings, std::vector<std::string>{"Couldn't open the clipboard.  Another application may be "
                                                 "preventing Quillmend from doing this."});
    EXPECT_TRUE(monitor().in_viewer_chain());
}

// Regression: one Auto Clean read the offered formats three times (when told
// of the change, again before the cleaning, and for files or a picture).
TEST_F(ClipboardMonitor, AnAutoCleanReadsTheOfferedFormatsOnce)
{
    clipboard->copy_from_other_program(wrapped);
    run_pending();
    ASSERT_EQ(clipboard->text(), cleaned);
    EXPECT_EQ(clipboard->format_reads, 1);
}

} // namespace
