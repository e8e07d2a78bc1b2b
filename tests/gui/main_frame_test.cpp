// SPDX-License-Identifier: GPL-3.0-or-later
#include "frame_fixture.h"
#include "CMainFrame.h"
#include "CQuillmenderEditView.h"
#include "gui_helpers.h"
#include "D_font_size.h"
#include "D_preset_combo_box.h"
#include "ToolbarPresets.h"
#include "command_ids.h"
#include "Program_context.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QStyleOptionMenuItem>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTest>
#include <gtest/gtest.h>

#include <climits>

#include <memory>
#include <vector>

namespace {

using MainFrame = Frame_fixture;

// One line per menu item: "text|shortcuts", "-" for a separator, ">title" for a submenu.
std::vector<QString> menu_lines(const QMenu* menu)
{
    // Separators are tested first and submenus next, so a submenu item gives only ">" and its
    // title, never shortcuts; any other item joins its text and its shortcuts with "|".
    // listToString puts "; " between several keys, as in "&Undo|Ctrl+Z; Alt+Backspace", and gives
    // nothing for none, as in "Save &As...|".
    std::vector<QString> lines;
    for (const QAction* item : menu->actions()) {
        if (item->isSeparator())
            lines.push_back("-");
        else if (item->menu())
            lines.push_back(">" + item->text());
        else
            lines.push_back(item->text() + "|" + QKeySequence::listToString(item->shortcuts()));
    }
    return lines;
}

// The written mnemonics are kept; every other item gets a free letter
// (regression: the Options menu and nine items had none). One font size is
// left without: six sizes share five digits. Regression: Redo, Find Next and
// Find Previous had their keys but no menu items.
TEST_F(MainFrame, MenusHoldTheirItemsInOrderWithTheirKeys)
{
    // Each menu is listed by its title, then its items in order in the form menu_lines gives.
    const auto frame = make_frame();
    const std::vector<std::pair<QString, std::vector<QString>>> expected = {
        {"&File",
         {"&New|Ctrl+N", "&Open...|Ctrl+O", "&Save|Ctrl+S", "Save &As...|", "-", "&Print...|Ctrl+P", "-", "E&xit|"}},
        {"&Edit",
         {"&Undo|Ctrl+Z; Alt+Backspace", "Re&do|Ctrl+Y; Ctrl+Shift+Z", "-", "Cu&t|Ctrl+X; Shift+Del",
          "&Copy|Ctrl+C; Ctrl+Ins", "&Paste|Ctrl+V; Shift+Ins", "Select &All|Ctrl+A", "-", "C&lean Selected|Ctrl+L",
          "Clean &Everything|Ctrl+E", "Clea&n Clipboard Text|Ctrl+Alt+C", "-", "&Find...|Ctrl+F", "Find Ne&xt|F3",
          "F&ind Previous|Shift+F3", "&Replace...|Ctrl+H"}},
        {"&View", {"&Toolbar|", "&Status Bar|", ">&Font Size"}},
        {"&Options", {"&Auto Clean|", "&Cleaning Options...|", "&Program Options...|"}},
        {"&Help",
         {"&Getting Started|", "&Help Topics|", "&Context-Sensitive Help|Shift+F1", "Help &on the Web|", "-",
          "&About Quillmend...|"}},
    };
    const QList<QAction*> menus = frame->menuBar()->actions();
    // Asserted rather than expected, so the index loop below never reads past either list.
    ASSERT_EQ(menus.size(), static_cast<qsizetype>(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(menus[i]->text(), expected[i].first);
        EXPECT_EQ(menu_lines(menus[i]->menu()), expected[i].second) << expected[i].first.toStdString();
    }
    // The Font Size submenu is the last item of the View menu, third on the bar; menu_lines shows
    // it only as ">&Font Size", so its own items are checked here, with "24" the size left without
    // a letter.
    const QMenu* font_sizes = menus[2]->menu()->actions().last()->menu();
    EXPECT_EQ(menu_lines(font_sizes),
              (std::vector<QString>{"&8|", "1&0|", "1&2|", "1&4|", "&18|", "24|", "&Other...|"}));
}

// Each command is looked up by its id; its object name is that id in decimal, the name the toolbar
// test reads back for each button.
TEST_F(MainFrame, CommandsCarryTheirIdsPromptsAndTooltips)
{
    const auto frame = make_frame();
    struct Case {
        int id;
        const char* status_tip;
        const char* tooltip;
    };
    // The 10-point size has a tooltip but an empty status tip.
    const Case cases[] = {
        {edit_clean_everything, "Clean all text in the document", "Clean All"},
        {edit_clean_clipboard_text, "Cleans the text that was last cut or copied.", "Clean Clipboard Text"},
        {edit_cut, "Cut the selection and put it on the Clipboard", "Cut"},
        {options_auto_clean, "If set, automatically clean text cut or copied from other programs", "Auto Clean"},
        {view_font_size_10, "", "10"},
    };
    for (const Case& c : cases) {
        const QAction* command = frame->action(c.id);
        ASSERT_NE(command, nullptr) << c.id;
        EXPECT_EQ(command->objectName(), QString::number(c.id));
        EXPECT_EQ(command->statusTip(), c.status_tip) << c.id;
        EXPECT_EQ(command->toolTip(), c.tooltip) << c.id;
    }
    // F1 belongs to a command that holds no item in any menu listed above.
    EXPECT_EQ(frame->action(help_current_task)->shortcut(), QKeySequence("F1"));
    // An id with no command gives a null pointer rather than failing.
    EXPECT_EQ(frame->action(12345), nullptr);
}

// Lets a test see a menu item as the style draws it.
class Menu_look : public QMenu {
public:
    // initStyleOption is protected in QMenu; naming it through this derived class is allowed, and
    // the member pointer so formed still has QMenu as its class, so it can be applied to any
    // QMenu.
    static QStyleOptionMenuItem of(const QMenu* menu, QAction* item)
    {
        // Starts empty; initStyleOption fills icon, check type and checked state from the item and
        // the menu.
        QStyleOptionMenuItem option;
        // Through a member pointer: the menu is a QMenu, not a Menu_look.
        const auto init_style_option = &Menu_look::initStyleOption;
        (menu->*init_style_option)(&option, item);
        return option;
    }
};

// Regression: with its toolbar icon in the menu, the checked Auto Clean item
// showed only a faint frame around the icon (Fusion), no check mark.
TEST_F(MainFrame, AutoCleanMenuItemShowsACheckMarkNotItsIcon)
{
    const auto frame = make_frame();
    // Sets Auto Clean on, so its item should be drawn checked.
    frame->show_auto_clean(true);
    QAction* auto_clean = frame->action(options_auto_clean);
    QMenu* options = nullptr;
    // The menu is found by the action it holds, not by its place on the bar.
    for (QAction* item : frame->menuBar()->actions())
        if (item->menu() && item->menu()->actions().contains(auto_clean))
            options = item->menu();
    ASSERT_NE(options, nullptr);
    const QStyleOptionMenuItem look = Menu_look::of(options, auto_clean);
    // A null icon in the style option is what lets the style draw the check mark in its place.
    EXPECT_TRUE(look.icon.isNull());
    EXPECT_EQ(look.checkType, QStyleOptionMenuItem::NonExclusive);
    EXPECT_TRUE(look.checked);
    EXPECT_FALSE(auto_clean->icon().isNull()) << "the toolbar button keeps its picture";
}

// Regression: the selector's prompt, and a button's, stayed in the status
// bar long after the preset was chosen or the command ended elsewhere.
TEST_F(MainFrame, PromptsGoWhenTheCommandOrTheChoiceEnds)
{
    set("Show Auto Clean Warning", 0);
    // The warning setting above is stored before the frame is made.
    const auto frame = make_frame();
    frame->show();
    D_preset_combo_box* selector = frame->toolbar()->preset_combo;
    // Sending the status tip event directly does what the pointer entering the selector does.
    QStatusTipEvent selector_prompt(selector->statusTip());
    QApplication::sendEvent(selector, &selector_prompt); // as the pointer entering it does
    // Asserted, since the empty message checked below would prove nothing if the prompt had never
    // shown.
    ASSERT_EQ(frame->statusBar()->currentMessage(), "Change the preset used when cleaning text");
    // Emitting activated for the second entry stands for a user choosing a preset.
    emit selector->activated(1);
    // Lets any queued handling of the choice run before the status bar is read.
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->statusBar()->currentMessage(), "");

    // Shows the command's status tip as a hovered toolbar button would.
    frame->action(options_auto_clean)->showStatusText(frame->toolbar());
    ASSERT_FALSE(frame->statusBar()->currentMessage().isEmpty());
    // Ending the command by triggering it must also clear its prompt.
    frame->action(options_auto_clean)->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(frame->statusBar()->currentMessage(), "");
}

TEST_F(MainFrame, ToolbarShowsTheButtonsInOrderWithSeparators)
{
    const auto frame = make_frame();
    QStringList buttons;
    for (QAction* button : frame->toolbar()->actions()) {
        // widgetForAction gives a tool button for an ordinary command, so only the preset selector
        // passes this cast and is named by its own object name.
        if (auto* control = qobject_cast<QComboBox*>(frame->toolbar()->widgetForAction(button))) {
            buttons << control->objectName();
        } else {
            buttons << (button->isSeparator() ? "-" : button->objectName());
            if (!button->isSeparator()) {
                // Every command button needs a picture, since the toolbar shows no text for it.
                EXPECT_FALSE(button->icon().isNull()) << button->objectName().toStdString();
            }
        }
    }
    // no_command stands for a separator; the preset selector comes last.
    const int expected[] = {options_auto_clean,
                            no_command,
                            file_new,
                            file_open,
                            file_save,
                            file_print,
                            no_command,
                            edit_undo,
                            edit_cut,
                            edit_copy,
                            edit_paste,
                            no_command,
                            edit_clean_everything,
                            edit_clean_selected,
                            edit_clean_clipboard_text,
                            no_command,
                            help_topics,
                            help_context_sensitive,
                            no_command,
                            ToolbarPresets::preset_selector};
    // Built the same way as the list read from the toolbar: "-" for a separator, else the id in
    // decimal.
    QStringList names;
    for (int id : expected)
        names << (id == no_command ? "-" : QString::number(id));
    EXPECT_EQ(buttons, names);
    // The toolbar is fixed in place: it can be neither dragged nor torn off.
    EXPECT_FALSE(frame->toolbar()->isMovable());
    EXPECT_FALSE(frame->toolbar()->isFloatable());
}

// place_window takes a saved x, y, width and height and the right and bottom edges of the work
// area, and returns the rectangle to use. Centring on 1024 x 768 gives x = (1024 - 640) / 2 = 192
// and y = (768 - 420) / 2 = 174. The fitting case shows the edges are inclusive: 524 + 500 = 1024
// and 468 + 300 = 768 still stay. A width or height of zero or less falls back to 640 x 420.
TEST(MainFramePlacement, PlacesTheWindowOnTheWorkArea)
{
    struct Case {
        const char* what;
        int x, y, w, h, R, B;
        QRect placed;
    };
    const Case cases[] = {
        {"first start on 1024 x 768 is centred", 0, 0, 640, 420, 1024, 768, {192, 174, 640, 420}},
        {"first start on 640 x 480 stays at 0,0", 0, 0, 640, 420, 640, 480, {0, 0, 640, 420}},
        {"centring needs a work area taller than 480", 0, 0, 640, 420, 1024, 480, {0, 0, 640, 420}},
        {"a saved place inside the work area is kept", 100, 50, 500, 300, 1024, 768, {100, 50, 500, 300}},
        {"negative coordinates become 0", -30, -5, 500, 300, 1024, 768, {0, 0, 500, 300}},
        {"past the right edge moves to 0,0", 700, 100, 500, 300, 1024, 768, {0, 0, 500, 300}},
        {"past the bottom edge moves to 0,0", 100, 600, 500, 300, 1024, 768, {0, 0, 500, 300}},
        {"exactly fitting stays", 524, 468, 500, 300, 1024, 768, {524, 468, 500, 300}},
        {"too wide takes the whole work area", 0, 0, 1200, 300, 1024, 768, {0, 0, 1024, 768}},
        {"too tall takes the whole work area", 10, 10, 300, 900, 1024, 768, {0, 0, 1024, 768}},
        // Stored values are anything a 32-bit number holds: INT_MAX overflowed
        // the sums and gave a 32767 x 32767 window.
        {"a size of INT_MAX takes the whole work area", 0, 0, INT_MAX, INT_MAX, 1024, 768, {0, 0, 1024, 768}},
        {"a place of INT_MAX moves to 0,0", INT_MAX, INT_MAX, 500, 300, 1024, 768, {0, 0, 500, 300}},
        {"a place and size of INT_MAX", INT_MAX, 5, INT_MAX, 300, 1024, 768, {0, 0, 1024, 768}},
        {"a size of nothing is the default size", 100, 50, 0, -5, 1024, 768, {100, 50, 640, 420}},
        {"the lowest place becomes 0", INT_MIN, INT_MIN, 500, 300, 1024, 768, {0, 0, 500, 300}},
    };
    // Each case names itself in the failure message, since all share one loop.
    for (const Case& c : cases)
        EXPECT_EQ(CMainFrame::place_window(c.x, c.y, c.w, c.h, c.R, c.B), c.placed) << c.what;
}

TEST_F(MainFrame, FirstStartCentresTheDefaultWindowOnThePrimaryScreen)
{
    // No window state is restored here, so the frame must have the first-start place.
    const auto frame = make_frame();
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The primary screen's right and bottom edges are its origin plus its size, matching what
    // place_window expects.
    EXPECT_EQ(frame->geometry(),
              CMainFrame::place_window(0, 0, 640, 420, area.x() + area.width(), area.y() + area.height()));
}

// The checked item of the Font Size menu, or no_command.
int checked_font_item(const CMainFrame& frame)
{
    // Starts as no_command, which is what comes back when no size is checked.
    int checked = no_command;
    for (int id : {view_font_size_8, view_font_size_10, view_font_size_12, view_font_size_14, view_font_size_18,
                   view_font_size_24, view_font_size_other}) {
        if (frame.action(id)->isChecked()) {
            // More than one checked item fails the test; the later one is still returned.
            EXPECT_EQ(checked, no_command) << "two font sizes checked";
            checked = id;
        }
    }
    return checked;
}

TEST_F(MainFrame, SavedFontSizeIsAppliedWithItsMenuItemChecked)
{
    struct Case {
        int saved;
        int points;
        int checked;
    };
    // Saved 0 and 501 fall back to 10 points while 500 is kept, so 500 is the largest size
    // accepted; 11 and 500, which have no item, check Other, and 18 checks its own item.
    const Case cases[] = {{0, 10, view_font_size_10},
                          {501, 10, view_font_size_10},
                          {11, 11, view_font_size_other},
                          {18, 18, view_font_size_18},
                          {500, 500, view_font_size_other}};
    for (const Case& c : cases) {
        set("Font Size", c.saved);
        // A new frame per case, made after the setting is stored.
        const auto frame = make_frame();
        // The saved font size is applied here, not when the frame is made.
        frame->restore_window_state();
        auto* view = static_cast<CQuillmenderEditView*>(frame->centralWidget());
        EXPECT_EQ(view->font_size(), c.points) << c.saved;
        EXPECT_EQ(checked_font_item(*frame), c.checked) << c.saved;
    }
}

TEST_F(MainFrame, FontSizeCommandSetsTheSizeAndMovesTheCheck)
{
    const auto frame = make_frame();
    frame->restore_window_state();
    auto* view = static_cast<CQuillmenderEditView*>(frame->centralWidget());
    // Triggering a size item sets the editor's point size and moves the check to that item.
    frame->action(view_font_size_14)->trigger();
    EXPECT_EQ(view->font_size(), 14);
    EXPECT_EQ(checked_font_item(*frame), view_font_size_14);
    // Triggering the checked item again must not leave it unchecked.
    frame->action(view_font_size_14)->trigger();
    EXPECT_EQ(checked_font_item(*frame), view_font_size_14);
}

TEST_F(MainFrame, OtherFontSizeAsksAndChecksOtherEvenForAFixedSize)
{
    const auto frame = make_frame();
    frame->restore_window_state();
    auto* view = static_cast<CQuillmenderEditView*>(frame->centralWidget());
    // Starts at -1 so a dialog that never opened cannot pass as a count of 1.
    int options_open_while_asked = -1;
    bool auto_clean_paused_while_asked = false;
    // Registered before the trigger, because the dialog runs modally and the trigger returns only
    // once it is closed.
    when_modal_opens([&](QWidget* dialog) {
        options_open_while_asked = context.g_options_open;
        auto_clean_paused_while_asked = context.auto_clean_paused();
        auto* field = by_id<QLineEdit>(*dialog, D_font_size::font_size_field);
        ASSERT_NE(field, nullptr);
        // The dialog opens with the editor's current size, the default of 10 points.
        EXPECT_EQ(field->text(), "10");
        // 24 has its own menu item, yet the check must stay on Other, since that was the command
        // used.
        field->setText("24");
        static_cast<QDialog*>(dialog)->accept();
    });
    frame->action(view_font_size_other)->trigger();
    EXPECT_EQ(options_open_while_asked, 1);
    EXPECT_TRUE(auto_clean_paused_while_asked);
    // Once the dialog is closed the open count is back to zero and Auto Clean runs again.
    EXPECT_EQ(context.g_options_open, 0);
    EXPECT_FALSE(context.auto_clean_paused());
    EXPECT_EQ(view->font_size(), 24);
    EXPECT_EQ(checked_font_item(*frame), view_font_size_other);

    frame->action(view_font_size_12)->trigger();
    // A cancelled dialog must leave both the 12-point size and its check as they were.
    when_modal_opens([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
    frame->action(view_font_size_other)->trigger();
    EXPECT_EQ(view->font_size(), 12);
    EXPECT_EQ(checked_font_item(*frame), view_font_size_12);
}

TEST_F(MainFrame, BarTogglesFollowVisibilityAndPersist)
{
    {
        const auto frame = make_frame();
        // Shown first, since a bar of a hidden window never reports itself as visible.
        frame->show();
        EXPECT_TRUE(frame->action(view_toolbar)->isChecked());
        EXPECT_TRUE(frame->action(view_status_bar)->isChecked());
        // Hiding the toolbar must uncheck its item and leave the status bar alone.
        frame->action(view_toolbar)->trigger();
        EXPECT_FALSE(frame->toolbar()->isVisible());
        EXPECT_FALSE(frame->action(view_toolbar)->isChecked());
        EXPECT_TRUE(frame->statusBar()->isVisible());
    }
    // Read after the first frame is destroyed at the end of the block above.
    EXPECT_EQ(setting("Show Toolbar"), 0);
    EXPECT_EQ(setting("Show Status Bar"), 1);

    set("Show Status Bar", 0);
    // This frame reads both bars as hidden: the toolbar from the first frame, the status bar from
    // the setting just stored.
    const auto frame = make_frame();
    frame->show();
    EXPECT_FALSE(frame->toolbar()->isVisible());
    EXPECT_FALSE(frame->statusBar()->isVisible());
    EXPECT_FALSE(frame->action(view_toolbar)->isChecked());
    EXPECT_FALSE(frame->action(view_status_bar)->isChecked());
    frame->action(view_status_bar)->trigger();
    EXPECT_TRUE(frame->statusBar()->isVisible());
}

TEST_F(MainFrame, ClosingSavesTheNormalPlacement)
{
    set("Window X", 40);
    set("Window Y", 30);
    set("Window Width", 500);
    set("Window Height", 300);
    const auto frame = make_frame();
    frame->show();
    // The stored place is within the work area, so place_window keeps it unchanged.
    frame->restore_window_state();
    EXPECT_EQ(frame->geometry(), QRect(40, 30, 500, 300));
    frame->setGeometry(60, 50, 520, 310);
    // close returns true only when the window agreed to close; the new geometry is saved then.
    EXPECT_TRUE(frame->close());
    EXPECT_EQ(setting("Window X"), 60);
    EXPECT_EQ(setting("Window Y"), 50);
    EXPECT_EQ(setting("Window Width"), 520);
    EXPECT_EQ(setting("Window Height"), 310);
    EXPECT_EQ(setting("Window Maximized"), 0);
}

TEST_F(MainFrame, MaximisedWindowIsRestoredMaximisedAndKeepsItsNormalPlacement)
{
    set("Window X", 40);
    set("Window Y", 30);
    set("Window Width", 500);
    set("Window Height", 300);
    set("Window Maximized", 1);
    const auto frame = make_frame();
    frame->show();
    // Restoring reads the maximised flag as well as the place.
    frame->restore_window_state();
    EXPECT_TRUE(frame->isMaximized());
    EXPECT_TRUE(frame->close());
    // The stored place is still the normal one from before maximising, not the maximised size.
    EXPECT_EQ(setting("Window Maximized"), 1);
    EXPECT_EQ(setting("Window X"), 40);
    EXPECT_EQ(setting("Window Width"), 500);
    EXPECT_EQ(setting("Window Height"), 300);
}

TEST_F(MainFrame, RefusedCloseSavesNothing)
{
    const auto frame = make_frame();
    frame->show();
    // The frame consults query_close before closing; returning false refuses the close.
    frame->query_close = [] { return false; };
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    // The width still reads -12345, so nothing was stored.
    EXPECT_EQ(setting("Window Width"), -12345);
}

TEST_F(MainFrame, EditCommandsFollowTheEditorsTextAndSelection)
{
    const auto frame = make_frame();
    auto* view = static_cast<CQuillmenderEditView*>(frame->centralWidget());
    auto enabled = [&](int id) { return frame->action(id)->isEnabled(); };
    // On an empty document, only Select All and Clean Clipboard Text, which does not read the
    // document, are enabled.
    EXPECT_FALSE(enabled(edit_clean_everything));
    EXPECT_FALSE(enabled(edit_clean_selected));
    EXPECT_FALSE(enabled(edit_copy));
    EXPECT_FALSE(enabled(edit_cut));
    EXPECT_FALSE(enabled(edit_undo));
    EXPECT_TRUE(enabled(edit_select_all));
    EXPECT_TRUE(enabled(edit_clean_clipboard_text));

    EXPECT_FALSE(enabled(edit_redo));
    EXPECT_FALSE(enabled(edit_find_next));
    EXPECT_FALSE(enabled(edit_find_previous));

    // A lone line end is enough to enable Clean Everything, Undo and the Find commands, but
    // nothing is selected.
    view->insertPlainText("\n");
    EXPECT_TRUE(enabled(edit_clean_everything)) << "a line end alone is text";
    EXPECT_TRUE(enabled(edit_undo));
    EXPECT_FALSE(enabled(edit_clean_selected));
    EXPECT_TRUE(enabled(edit_find_next));
    EXPECT_TRUE(enabled(edit_find_previous));
    frame->action(edit_undo)->trigger();
    EXPECT_TRUE(enabled(edit_redo));
    frame->action(edit_redo)->trigger();
    EXPECT_EQ(view->toPlainText(), "\n");
    // After the redo there is nothing left to redo.
    EXPECT_FALSE(enabled(edit_redo));

    view->insertPlainText("some text");
    frame->action(edit_select_all)->trigger();
    EXPECT_TRUE(enabled(edit_clean_selected));
    EXPECT_TRUE(enabled(edit_copy));
    EXPECT_TRUE(enabled(edit_cut));

    // Clearing the selection while keeping the text must disable the commands that work on a
    // selection.
    QTextCursor caret = view->textCursor();
    caret.clearSelection();
    view->setTextCursor(caret);
    EXPECT_FALSE(enabled(edit_clean_selected));
    EXPECT_FALSE(enabled(edit_copy));
}

TEST_F(MainFrame, KeysReachTheirCommands)
{
    Cleaning_prefs& prefs = *context.g_prefs;
    // Full Cleaning is made the current preset, so cleaning joins the lines and squeezes the
    // double space: "one  two\nthree" becomes "one two three".
    prefs.copy_prefs(prefs.get_preset("Full Cleaning"), prefs.current_prefs);
    const auto frame = make_frame();
    auto* view = static_cast<CQuillmenderEditView*>(frame->centralWidget());
    frame->show();
    // The window must be active and the editor focused for the key clicks to reach the shortcuts.
    QApplication::setActiveWindow(frame.get());
    view->setFocus();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));

    const QString text = "one  two\nthree";
    view->set_document_text(text);
    QTest::keyClick(view, Qt::Key_E, Qt::ControlModifier); // Clean Everything
    EXPECT_EQ(view->toPlainText(), "one two three");
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier); // Undo
    EXPECT_EQ(view->toPlainText(), text);
    QTest::keyClick(view, Qt::Key_A, Qt::ControlModifier); // Select All
    EXPECT_EQ(view->textCursor().selectedText().size(), text.size());
    QTest::keyClick(view, Qt::Key_L, Qt::ControlModifier); // Clean Selected
    EXPECT_EQ(view->toPlainText(), "one two three");
    QTest::keyClick(view, Qt::Key_Backspace, Qt::AltModifier); // Undo, the second key
    EXPECT_EQ(view->toPlainText(), text);
    QTest::keyClick(view, Qt::Key_Y, Qt::ControlModifier); // Redo
    EXPECT_EQ(view->toPlainText(), "one two three");
    // Undo first, so the second Redo key has something to redo.
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(view, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier); // Redo, the second key
    EXPECT_EQ(view->toPlainText(), "one two three");
}

} // namespace
