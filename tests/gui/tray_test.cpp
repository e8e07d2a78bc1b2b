// SPDX-License-Identifier: GPL-3.0-or-later
// The tray icon's menu, its preset commands, minimising into the tray and
// the Auto Clean command.
#include "D_preset_combo_box.h"
#include "command_ids.h"
#include "frame_fixture.h"
#include "gui_helpers.h"
#include "Program_context.h"
#include "setting_keys.h"
#include "tray_functions.h"
#include "tray_menu.h"

#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>

namespace {

// Adds a Cleaning_prefs on the fixture's registry to the context, and collects every report
// message in reports.
class Tray : public Frame_fixture {
protected:
    void SetUp() override
    {
        Frame_fixture::SetUp();
        context.g_prefs = std::make_unique<Cleaning_prefs>(*registry, "Corvanta");
        // set_report_presenter returns the presenter it replaces, and TearDown puts it back. The
        // lambda captures this, so it must not outlive the fixture.
        previous = set_report_presenter(
            [this](Report_level, const std::string&, const std::string& message) { reports.push_back(message); });
    }
    void TearDown() override
    {
        // Tests point tray_available at with_tray or without_tray. Restoring the real check keeps
        // that choice from reaching later tests.
        tray_available = &QSystemTrayIcon::isSystemTrayAvailable;
        set_report_presenter(previous);
        Frame_fixture::TearDown();
    }
    std::vector<std::string> reports;
    Report_presenter previous;
};

// These match the signature of QSystemTrayIcon::isSystemTrayAvailable and fix the answer
// tray_available gives.
bool with_tray() { return true; }
bool without_tray() { return false; }

QStringList item_texts(const QMenu& menu)
{
    // Separators become "-", and submenu entries get a ">" prefix. Mnemonics are stripped, but the
    // shortcut after a tab stays, as in "Clean Clipboard Text\tCtrl+Alt+C".
    QStringList texts;
    for (const QAction* item : menu.actions())
        texts << (item->isSeparator() ? "-"
                  : item->menu()      ? ">" + without_mnemonic(item->text())
                                      : without_mnemonic(item->text()));
    return texts;
}

bool shows_auto(CMainFrame& frame)
{
    const auto panes = frame.statusBar()->findChildren<QLabel*>();
    return std::any_of(panes.begin(), panes.end(), [](const QLabel* pane) { return pane->text() == "AUTO"; });
}

TEST_F(Tray, MenuListsItsItemsAndEveryPresetWithTheCurrentOneChecked)
{
    context.g_current_preset_name.set("Light Cleaning");
    const auto frame = make_frame();
    const auto menu = build_tray_menu(*frame, true);
    EXPECT_EQ(item_texts(*menu), (QStringList{"Open/Restore Editor", "-", "Cleaning Options...", "Program Options...",
                                              ">Current Preset", "-", "Auto Clean on Cut/Copy",
                                              "Clean Clipboard Text\tCtrl+Alt+C", "-", "Help", "-", "Exit"}));
    QMenu* presets = menu->findChild<QMenu*>();
    ASSERT_NE(presets, nullptr);
    QStringList names, checked;
    for (const QAction* item : presets->actions()) {
        names << item->text();
        if (item->isChecked())
            checked << item->text();
    }
    QStringList expected;
    // The submenu must list presets in the same order as list_presets(true, true).
    for (const std::string& name : context.g_prefs->list_presets(true, true))
        expected << QString::fromStdString(name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(checked, QStringList{"Light Cleaning"});
    EXPECT_TRUE(by_id<QAction>(*menu, options_auto_clean)->isChecked());

    // With no preset current, no submenu item may be checked.
    context.g_current_preset_name.set(no_preset_name);
    const auto menu_without = build_tray_menu(*frame, false);
    for (const QAction* item : menu_without->findChild<QMenu*>()->actions())
        EXPECT_FALSE(item->isChecked()) << item->text().toStdString();
}

TEST_F(Tray, ChoosingAPresetMakesItCurrentAndStoresIt)
{
    context.g_current_preset_name.set("Light Cleaning");
    // Makes the current settings equal to the preset's values, so the starting state is
    // consistent.
    context.g_prefs->copy_prefs(context.g_prefs->get_preset("Light Cleaning"), context.g_prefs->current_prefs);
    const auto frame = make_frame();
    frame->toolbar()->preset_combo->select_name("Light Cleaning");
    const auto menu = build_tray_menu(*frame, true);
    const std::vector<std::string> names = context.g_prefs->list_presets(true, true);
    const auto full = std::find(names.begin(), names.end(), "Full Cleaning");
    ASSERT_NE(full, names.end());
    // Preset command IDs run on from tray_first_preset in list order, so the name's index in the
    // list gives its ID.
    const int id = tray_first_preset + int(full - names.begin());
    by_id<QAction>(*menu, id)->trigger();

    EXPECT_EQ(context.g_current_preset_name.value(), "Full Cleaning");
    EXPECT_EQ(frame->toolbar()->preset_combo->get_selected_name(), "Full Cleaning")
        << "the toolbar's selector did not follow";
    // A second Cleaning_prefs on the same registry reads back what was stored. This shows the
    // choice was written, not only held in memory.
    Cleaning_prefs reread(*registry, "Corvanta");
    Settings_record expected;
    reread.copy_prefs(reread.get_preset("Full Cleaning"), expected);
    EXPECT_EQ(reread.current_prefs, expected);
}

// Regression: the menu was shown by hand on a right click, which a tray
// that draws menus itself never reports: its menu came up empty or as a
// window in mid-screen.
TEST_F(Tray, TheIconCarriesTheTrayMenuFilledAnewEachTimeItIsAboutToShow)
{
    tray_available = with_tray;
    set("Sys Tray Icon", 1);
    context.g_current_preset_name.set("Light Cleaning");
    const auto frame = make_frame();
    ASSERT_NE(context.tray_icon, nullptr);
    QMenu* menu = context.tray_icon->contextMenu();
    ASSERT_NE(menu, nullptr);
    // Exactly one submenu must exist, because refilling has to drop the old one. The lambda
    // returns the checked preset's text, or an empty string.
    auto checked_preset = [menu] {
        const QList<QMenu*> presets = menu->findChildren<QMenu*>();
        EXPECT_EQ(presets.size(), 1) << "an old preset submenu was left behind";
        for (const QAction* item : presets.constLast()->actions())
            if (item->isChecked())
                return item->text();
        return QString();
    };
    EXPECT_EQ(checked_preset(), "Light Cleaning");

    context.g_current_preset_name.set("Full Cleaning");
    // Sent by hand, as the tray does before it shows the menu.
    emit menu->aboutToShow();
    EXPECT_EQ(checked_preset(), "Full Cleaning");
    EXPECT_EQ(item_texts(*menu).size(), 12);
    const QList<QAction*> items = menu->actions();
    EXPECT_TRUE(std::all_of(items.begin(), items.end(), [](const QAction* item) { return item->isEnabled(); }));

    // Its commands are the window's.
    frame->hide();
    by_id<QAction>(*menu, tray_open_restore_editor)->trigger();
    EXPECT_TRUE(frame->isVisible());
}

TEST_F(Tray, MenuAboutToShowWhileAnOptionsDialogIsOpenShowsTheWindowAndOffersNothing)
{
    tray_available = with_tray;
    set("Sys Tray Icon", 1);
    const auto frame = make_frame();
    QMenu* menu = context.tray_icon->contextMenu();
    // The menu is opened first so that its closing can be observed.
    menu->popup(QPoint(10, 10));
    context.g_options_open = 1;
    emit menu->aboutToShow();
    context.g_options_open = 0;
    // Lets queued events run before the window and the menu are checked.
    QTest::qWait(20);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_FALSE(menu->isVisible());
    const QList<QAction*> items = menu->actions();
    EXPECT_TRUE(std::none_of(items.begin(), items.end(), [](const QAction* item) { return item->isEnabled(); }));
}

// Regression: without a tray, minimising hid the window with no way back to
// it, and the warning came at every start.
TEST_F(Tray, MinimisingHidesTheWindowOnlyWithTheTrayIconInATray)
{
    const struct {
        int tray_icon;
        bool (*tray)();
        bool hidden;
    } cases[] = {{0, with_tray, false}, {1, with_tray, true}, {1, without_tray, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tray_icon << c.hidden);
        tray_available = c.tray;
        set("Sys Tray Icon", c.tray_icon);
        const auto frame = make_frame();
        frame->show();
        frame->setWindowState(Qt::WindowMinimized);
        // Gives the event loop time to handle the state change.
        QTest::qWait(50);
        EXPECT_EQ(frame->isVisible(), !c.hidden);

        // Restoring has to bring the window back in every case.
        frame->OnOpenRestore();
        EXPECT_TRUE(frame->isVisible());
        EXPECT_FALSE(frame->isMinimized());
    }
}

TEST_F(Tray, WithoutATrayTheWarningComesOnceAndNeverAgain)
{
    tray_available = without_tray;
    set("Sys Tray Icon", 1);
    make_frame()->warn_once_without_tray(); // as the start-up does once the window is shown
    EXPECT_EQ(reports, std::vector<std::string>{
                           "Can't place icon in system tray.  This desktop shows no system tray: Quillmend minimizes "
                           "to the task bar instead, and its tray menu is not available.  The icon appears if a tray "
                           "starts later."});
    // The flag is stored, so the frame built next, as at the next start, does not warn again.
    EXPECT_EQ(setting("Tray Warning Shown"), 1);
    const auto frame = make_frame();
    // As Program Options does when the icon is switched on.
    add_tray_icon(*frame);
    frame->warn_once_without_tray();
    EXPECT_EQ(reports.size(), 1u);
}

TEST_F(Tray, AutoCleanCommandWarnsWhenSwitchedOnAndShowsTheSwitch)
{
    set("Show Auto Clean Warning", 1);
    const auto frame = make_frame();
    services->set_auto_clean(false);
    bool paused_while_open = false;
    QString title;
    // Records whether auto clean is paused while the dialog is up, and the dialog's title, then
    // closes the dialog so the trigger returns.
    when_modal_opens([&](QWidget* dialog) {
        paused_while_open = context.auto_clean_paused();
        title = dialog->windowTitle();
        dialog->close();
    });
    frame->action(options_auto_clean)->trigger();
    EXPECT_TRUE(services->auto_clean());
    EXPECT_EQ(title, "Auto Clean is Enabled");
    EXPECT_TRUE(paused_while_open);
    // The pause ends once the dialog is closed.
    EXPECT_FALSE(context.auto_clean_paused());
    EXPECT_TRUE(frame->action(options_auto_clean)->isChecked());
    EXPECT_TRUE(shows_auto(*frame));

    // Switching it off asks nothing.
    frame->action(options_auto_clean)->trigger();
    EXPECT_FALSE(services->auto_clean());
    EXPECT_FALSE(frame->action(options_auto_clean)->isChecked());
    EXPECT_FALSE(shows_auto(*frame));
}

} // namespace
