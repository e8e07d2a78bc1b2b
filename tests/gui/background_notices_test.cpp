// SPDX-License-Identifier: GPL-3.0-or-later
// Warnings of background events (a copy in another program, the hot key, the
// start-up) reach the user as notices, with the program's own presenter:
// no box waits for an answer, and Auto Clean goes on.
#include "CMainFrame.h"
#include "Memory_clipboard.h"
#include "Message_box_presenter.h"
#include "Cleaning_service.h"
#include "CQuillmenderEditView.h"
#include "Recording_notifier.h"
#include "app_fixture.h"
#include "gui_helpers.h"
#include "tray_functions.h"

#include <QMessageBox>

#include <deque>
#include <memory>

namespace {

const QString text_limit_warning =
    "Unable to clean the text on the clipboard.  It is larger than 1 MB, the most text the "
    "editor holds; the clipboard keeps it as it was.  The command quillmend-clean cleans "
    "larger texts.";

// Watches for a modal box while the test runs, and closes it.
std::shared_ptr<QStringList> watch_boxes()
{
    auto texts = std::make_shared<QStringList>();
    when_modal_opens([texts](QWidget* modal) {
        const auto* box = qobject_cast<QMessageBox*>(modal);
        *texts << (box ? box->text() : modal->windowTitle());
        modal->close();
    });
    return texts;
}

class Background_notices : public App_fixture {
protected:
    void SetUp() override
    {
        App_fixture::SetUp();
        install_notifier();
        auto owned = std::make_unique<Memory_clipboard>();
        clipboard = owned.get();
        app.services().set_clipboard(std::move(owned));
        app.services().clipboard_monitor().defer = [this](int, std::function<void()> work) {
            pending.push_back(std::move(work));
        };
        app.services().clipboard_monitor().now_seconds = [this] { return now += 10; };
        app.services().set_auto_clean(true);
        app.services().clipboard_monitor().start();
    }
    void install_notifier()
    {
        auto recorder = std::make_unique<Recording_notifier>();
        notices = recorder.get();
        context.notifier = std::move(recorder);
        install_message_box_presenter(context);
    }
    CQuillmenderEditView& view() { return *app.view(); }
    void run_pending()
    {
        while (!pending.empty()) {
            auto work = std::move(pending.front());
            pending.pop_front();
            work();
        }
    }

    Recording_notifier* notices = nullptr;
    Memory_clipboard* clipboard = nullptr;
    std::deque<std::function<void()>> pending;
    long long now = 100;
};

// Regression: a copy too long for the editor, made in another program, or
// the hot key pressed there, opened a modal box; until it was closed (on
// another workspace, or with the window hidden, nobody saw it) Auto Clean
// was dead.
TEST_F(Background_notices, WarningsOfACopyElsewhereOrTheHotKeyAreNoticesAndAutoCleanGoesOn)
{
    const QString too_long(int(CQuillmenderEditView::max_text_bytes) + 1, u'x');
    struct Case {
        const char* what;
        std::function<void()> event;
        QString notice;
    };
    const Case cases[] = {
        {"a copy too long for the editor", [&] { clipboard->copy_from_other_program(too_long); }, text_limit_warning},
        {"the hot key on a text too long",
         [&] {
             app.services().set_auto_clean(false);
             clipboard->copy_from_other_program(too_long);
             app.services().clean_clipboard_for_hot_key();
             app.services().set_auto_clean(true);
         },
         text_limit_warning},
        {"a clipboard that cannot be opened",
         [&] {
             clipboard->locked = true;
             clipboard->copy_from_other_program("some   text");
             run_pending();
             clipboard->locked = false;
         },
         "Couldn't open the clipboard.  Another application may be preventing Quillmend from doing this."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        notices->texts.clear();
        const auto boxes = watch_boxes();
        c.event();
        run_pending();
        EXPECT_EQ(*boxes, QStringList());
        EXPECT_EQ(notices->texts, QStringList{c.notice});
        // The next copy made elsewhere is cleaned at once.
        clipboard->copy_from_other_program("Next   copy.");
        run_pending();
        EXPECT_EQ(clipboard->text(), "Next copy.");
    }
}

// The user's own command keeps its message box.
TEST_F(Background_notices, CleanClipboardTextFromTheMenuWarnsInABox)
{
    app.services().set_auto_clean(false);
    clipboard->copy_from_other_program(QString(int(CQuillmenderEditView::max_text_bytes) + 1, u'x'));
    const auto boxes = watch_boxes();
    app.main_frame()->action(edit_clean_clipboard_text)->trigger();
    EXPECT_EQ(*boxes, QStringList{text_limit_warning});
    EXPECT_TRUE(notices->texts.isEmpty());
}

// A notifier that also notes whether the main window was shown when a notice came.
class Window_watching_notifier : public Recording_notifier {
public:
    explicit Window_watching_notifier(CQuillmenderApp& app) : app(app) {}
    void notify(const QString& title, const QString& text) override
    {
        Recording_notifier::notify(title, text);
        window_shown << (app.main_frame() && app.main_frame()->isVisible());
    }
    CQuillmenderApp& app;
    QList<bool> window_shown;
};

bool without_tray() { return false; }

class First_start_without_tray : public App_fixture {
protected:
    First_start_without_tray()
    {
        start_at_set_up = false;
        before_start = [](Profile& profile) {
            profile.WriteProfileInt("Settings", "Sys Tray Icon", 1);
            profile.WriteProfileInt("Settings", "Enable Hotkey", 1);
        };
        tray_available = without_tray;
    }
    ~First_start_without_tray() override { tray_available = &QSystemTrayIcon::isSystemTrayAvailable; }
    // Not a Wayland session either, where the desktop portal would be asked.
    Scoped_env display{"WAYLAND_DISPLAY", ""};
    Scoped_env type{"XDG_SESSION_TYPE", ""};
};

// Regression: the first start without a tray opened a box "Can't place icon
// in system tray." before the main window, unexplained, and another for the
// hot key.
TEST_F(First_start_without_tray, SaysSoInExplainedNoticesOnceTheWindowIsShownAndOpensNoBox)
{
    auto recorder = std::make_unique<Window_watching_notifier>(app);
    Window_watching_notifier& notifier = *recorder;
    context.notifier = std::move(recorder);
    install_message_box_presenter(context);
    const auto boxes = watch_boxes();
    ASSERT_TRUE(app.InitInstance({"quillmend"}));
    EXPECT_EQ(*boxes, QStringList());
    EXPECT_EQ(notifier.texts,
              (QStringList{"Can't enable the Control-Alt-C hot key.  This session offers no global hot keys.",
                           "Can't place icon in system tray.  This desktop shows no system tray: Quillmend minimizes "
                           "to the task bar instead, and its tray menu is not available.  The icon appears if a "
                           "tray starts later."}));
    EXPECT_EQ(notifier.window_shown, (QList<bool>{true, true}));
}

} // namespace
