// The tray icon's menu, its preset commands, minimising into the tray and
// the Auto Clean command.
#include "D_preset_combo_box.h"
#include "frame_fixture.h"
#include "gui_helpers.h"
#include "program_state.h"
#include "setting_keys.h"
#include "tray_menu.h"

#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>

namespace {

class Tray : public Frame_fixture {
protected:
    void SetUp() override
    {
        Frame_fixture::SetUp();
        store_prefs = std::make_unique<Cleaning_prefs>(*registry, "Corvanta");
        g_prefs = store_prefs.get();
    }
    std::unique_ptr<Cleaning_prefs> store_prefs;
};

QStringList item_texts(const QMenu& menu)
{
    QStringList texts;
    for (const QAction* item : menu.actions())
        texts << (item->isSeparator() ? "-" : item->menu() ? ">" + without_mnemonic(item->text()) : without_mnemonic(item->text()));
    return texts;
}

bool shows_auto(CMainFrame& frame)
{
    const auto panes = frame.statusBar()->findChildren<QLabel*>();
    return std::any_of(panes.begin(), panes.end(), [](const QLabel* pane) { return pane->text() == "AUTO"; });
}

TEST_F(Tray, MenuListsItsItemsAndEveryPresetWithTheCurrentOneChecked)
{
    g_current_preset_name = "Light Cleaning";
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
    for (const std::string& name : g_prefs->list_presets(true, true))
        expected << QString::fromStdString(name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(checked, QStringList{"Light Cleaning"});
    EXPECT_TRUE(menu->findChild<QAction*>("32775")->isChecked());

    g_current_preset_name = no_preset_name;
    const auto menu_without = build_tray_menu(*frame, false);
    for (const QAction* item : menu_without->findChild<QMenu*>()->actions())
        EXPECT_FALSE(item->isChecked()) << item->text().toStdString();
}

TEST_F(Tray, ChoosingAPresetMakesItCurrentAndStoresIt)
{
    g_current_preset_name = "Light Cleaning";
    g_prefs->copy_prefs(g_prefs->get_preset("Light Cleaning"), g_prefs->current_prefs);
    const auto frame = make_frame();
    g_preset_combo->select_name("Light Cleaning");
    const auto menu = build_tray_menu(*frame, true);
    const std::vector<std::string> names = g_prefs->list_presets(true, true);
    const auto full = std::find(names.begin(), names.end(), "Full Cleaning");
    ASSERT_NE(full, names.end());
    const int id = CMainFrame::first_preset_command + int(full - names.begin());
    menu->findChild<QAction*>(QString::number(id))->trigger();

    EXPECT_EQ(g_current_preset_name, "Full Cleaning");
    EXPECT_EQ(g_preset_combo->get_selected_name(), "Full Cleaning") << "the toolbar's selector did not follow";
    Cleaning_prefs reread(*registry, "Corvanta");
    Settings_record expected;
    reread.copy_prefs(reread.get_preset("Full Cleaning"), expected);
    EXPECT_EQ(reread.current_prefs, expected);
}

TEST_F(Tray, RightClickWhileAnOptionsDialogIsOpenShowsTheWindowInsteadOfTheMenu)
{
    set("Sys Tray Icon", 1);
    const auto frame = make_frame();
    g_options_open = 1;
    frame->OnTrayNotify(QSystemTrayIcon::Context);
    g_options_open = 0;
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(Tray, MinimisingHidesTheWindowOnlyWithTheTrayIcon)
{
    for (int tray_icon : {0, 1}) {
        SCOPED_TRACE(tray_icon);
        set("Sys Tray Icon", tray_icon);
        const auto frame = make_frame();
        frame->show();
        frame->setWindowState(Qt::WindowMinimized);
        QTest::qWait(50);
        EXPECT_EQ(frame->isVisible(), tray_icon == 0);

        frame->OnOpenRestore();
        EXPECT_TRUE(frame->isVisible());
        EXPECT_FALSE(frame->isMinimized());
    }
}

TEST_F(Tray, AutoCleanCommandWarnsWhenSwitchedOnAndShowsTheSwitch)
{
    set("Show Auto Clean Warning", 1);
    const auto frame = make_frame();
    auto* view = static_cast<CQuillmenderEditView*>(frame->centralWidget());
    view->set_auto_clean(false);
    int allowed_while_open = -1;
    QString title;
    when_modal_opens([&](QWidget* dialog) {
        allowed_while_open = g_auto_clean_allowed;
        title = dialog->windowTitle();
        dialog->close();
    });
    frame->action(32775)->trigger();
    EXPECT_TRUE(view->auto_clean());
    EXPECT_EQ(title, "Auto Clean is Enabled");
    EXPECT_EQ(allowed_while_open, 0);
    EXPECT_EQ(g_auto_clean_allowed, 1);
    EXPECT_TRUE(frame->action(32775)->isChecked());
    EXPECT_TRUE(shows_auto(*frame));

    // Switching it off asks nothing.
    frame->action(32775)->trigger();
    EXPECT_FALSE(view->auto_clean());
    EXPECT_FALSE(frame->action(32775)->isChecked());
    EXPECT_FALSE(shows_auto(*frame));
}

} // namespace
