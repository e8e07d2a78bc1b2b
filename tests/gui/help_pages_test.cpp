// SPDX-License-Identifier: GPL-3.0-or-later
// The help pages in the program's own help window, which needs no browser,
// and the support page.
#include "D_Program_Opts.h"
#include "D_welcome.h"
#include "Help_window.h"
#include "CMainFrame.h"
#include "CQuillmenderEditView.h"
#include "app_fixture.h"
#include "command_ids.h"
#include "diagnostics.h"
#include "gui_helpers.h"
#include "help_pages.h"
#include "option_helpers.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QObject>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QToolButton>
#include <QUrl>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// Takes the URLs the desktop would open in the browser.
class Url_catcher : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { opened.push_back(url); }

public:
    std::vector<QUrl> opened;
};

// The help window, if one is open.
Help_window* help_window()
{
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* help = qobject_cast<Help_window*>(window); help && help->isVisible())
            return help;
    return nullptr;
}

// The file name of the page the help window shows, or "" without one.
QString page_shown()
{
    const Help_window* help = help_window();
    return help ? QFileInfo(help->browser()->source().toLocalFile()).fileName() : QString();
}

class Help : public App_fixture {
protected:
    void SetUp() override
    {
        App_fixture::SetUp();
        // Whatever would go to a browser lands here; the help must not need one.
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::setUrlHandler(scheme, &browser, "open");
    }
    void TearDown() override
    {
        for (const char* scheme : {"file", "http", "https"})
            QDesktopServices::unsetUrlHandler(scheme);
        delete help_window();
        App_fixture::TearDown();
    }
    Url_catcher browser;
};

// Regression: help went to the desktop's browser, and where none started
// Help Topics, F1 and Shift+F1 showed nothing at all.
TEST_F(Help, HelpCommandsShowTheirPageInTheProgramsHelpWindow)
{
    const struct {
        Command_id command;
        const char* page;
    } cases[] = {
        {help_topics, "index.html"},
        {help_current_task, "index.html"},
        {help_context_sensitive, "index.html"},
        {help_getting_started, "getting-started.html"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.page);
        delete help_window();
        app.main_frame()->action(c.command)->trigger();
        ASSERT_NE(help_window(), nullptr);
        EXPECT_EQ(page_shown(), c.page);
        EXPECT_FALSE(help_window()->browser()->toPlainText().isEmpty());
    }
    EXPECT_TRUE(browser.opened.empty());
}

TEST_F(Help, EveryPageTheProgramShowsIsInstalledAndHasATitle)
{
    for (const char* page : {"index.html", "getting-started.html", "auto-clean.html", "font-size.html",
                             "program-options.html", "cleaning-options.html", "repairs.html"}) {
        SCOPED_TRACE(page);
        reports.clear();
        open_help_page(page);
        EXPECT_TRUE(reports.empty());
        ASSERT_NE(help_window(), nullptr);
        EXPECT_EQ(page_shown(), page);
        EXPECT_FALSE(help_window()->windowTitle().isEmpty());
    }
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(),
                            [](QWidget* window) { return qobject_cast<Help_window*>(window) != nullptr; }),
              1)
        << "a help window for each page";
    open_help_page("no-such-page.html");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports.front().find("no-such-page.html\" is missing"), std::string::npos) << reports.front();
}

TEST_F(Help, LinksBackForwardAndContentsMoveBetweenThePages)
{
    open_help_page("auto-clean.html");
    ASSERT_NE(help_window(), nullptr);
    Help_window& help = *help_window();
    auto button = [&help](const char* name) { return help.findChild<QToolButton*>(name); };
    EXPECT_FALSE(button("back")->isEnabled());
    button("contents")->click();
    EXPECT_EQ(page_shown(), "index.html");
    // A link of the contents, followed as a click on it does.
    help.browser()->setSource(help.browser()->source().resolved(QUrl("repairs.html")));
    EXPECT_EQ(page_shown(), "repairs.html");
    EXPECT_EQ(help.windowTitle(), "Repairs");
    button("back")->click();
    EXPECT_EQ(page_shown(), "index.html");
    button("back")->click();
    EXPECT_EQ(page_shown(), "auto-clean.html");
    ASSERT_TRUE(button("forward")->isEnabled());
    button("forward")->click();
    EXPECT_EQ(page_shown(), "index.html");
    EXPECT_TRUE(browser.opened.empty());
}

// A modal dialog blocks the windows that are not its own: the help window
// opened from its Help button or F1 stands over it, with the dialog's page.
TEST_F(Help, ADialogsHelpShowsItsPageInAWindowTheDialogDoesNotBlock)
{
    const std::function<void(QWidget&)> asks[] = {
        [](QWidget& dialog) { by_id<QPushButton>(dialog, help_current_task)->click(); },
        [](QWidget& dialog) { QTest::keyClick(&dialog, Qt::Key_F1); },
    };
    for (const auto& ask : asks) {
        bool over_the_dialog = false;
        QString page;
        when_modal_opens([&](QWidget* modal) {
            ASSERT_NE(qobject_cast<D_Program_Opts*>(modal), nullptr);
            ask(*modal);
            page = page_shown();
            over_the_dialog = help_window() && help_window()->parentWidget() == modal;
            by_id<QPushButton>(*modal, cancel_id)->click();
        });
        app.OnProgramOptions();
        EXPECT_EQ(page, "program-options.html");
        EXPECT_TRUE(over_the_dialog) << "blocked by the dialog that asked for it";
    }
}

class Welcome_help : public Help {
protected:
    Welcome_help()
    {
        start_at_set_up = false;
        before_start = [](Profile& profile) {
            profile.WriteProfileInt("Settings", "Show Welcome Screen", 1);
            profile.WriteProfileInt("Settings", "Show Auto Clean Warning", 1);
            profile.WriteProfileInt("Settings", "AutoClean", 1);
        };
    }
};

// The Auto Clean warning comes before the page: as a modal dialog it would
// block the help window.
TEST_F(Welcome_help, YesOnTheWelcomeShowsGettingStartedAfterTheAutoCleanWarning)
{
    bool help_before_warning = true;
    when_modal_opens([&](QWidget* modal) {
        ASSERT_NE(qobject_cast<D_welcome*>(modal), nullptr);
        when_modal_opens([&](QWidget* warning) {
            help_before_warning = help_window() != nullptr;
            by_id<QPushButton>(*warning, ok_id)->click();
        });
        by_id<QPushButton>(*modal, yes_id)->click();
    });
    ASSERT_TRUE(app.InitInstance({"quillmend"}));
    EXPECT_FALSE(help_before_warning);
    EXPECT_EQ(page_shown(), "getting-started.html");
    EXPECT_TRUE(browser.opened.empty());
}

// Help on the Web: the support page among the help pages in the help window;
// one on the web in the browser, and where none starts, its address to copy.
TEST_F(Help, TheSupportPageIsShownOrItsAddressGiven)
{
    app.main_frame()->action(help_on_the_web)->trigger();
    EXPECT_EQ(page_shown(), "support.html");

    const std::string address = "https://quillmend.example/support";
    open_support_page(address);
    ASSERT_EQ(browser.opened.size(), 1u);
    EXPECT_EQ(browser.opened.front(), QUrl(QString::fromStdString(address)));
    EXPECT_TRUE(reports.empty());

    // Offscreen, with no handler, no browser starts.
    QDesktopServices::unsetUrlHandler("https");
    open_support_page(address);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports.front(), "No web browser could be started for the support page.  Its address is:\n" + address);
}

// Regression: Help on the Web opened a placeholder address; without a real
// one in the build it is the support page among the help pages.
TEST(HelpPages, TheSupportAddressIsTheInstalledSupportPage)
{
    const QUrl address(QString::fromStdString(support_address()));
    ASSERT_TRUE(address.isLocalFile()) << support_address();
    EXPECT_EQ(QFileInfo(address.toLocalFile()).fileName(), "support.html");
    EXPECT_TRUE(QFileInfo(address.toLocalFile()).isFile()) << support_address();
}

using HelpOnCleaningOptions = Help;

TEST_F(HelpOnCleaningOptions, F1OpensTheHelpOnThePageInFront)
{
    const auto sheet = make_sheet(context);
    sheet->show();
    QApplication::setActiveWindow(sheet.get());
    for (int index : {paragraph, corrections, repairs}) {
        sheet->tabs()->setCurrentIndex(index);
        QTest::keyClick(sheet->focusWidget() ? sheet->focusWidget() : sheet.get(), Qt::Key_F1);
        EXPECT_EQ(page_shown(), index == repairs ? "repairs.html" : "cleaning-options.html") << "page " << index;
    }
    EXPECT_TRUE(browser.opened.empty());
}

} // namespace

#include "help_pages_test.moc"
