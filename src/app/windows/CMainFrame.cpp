// SPDX-License-Identifier: GPL-3.0-or-later
#include "CMainFrame.h"

#include "D_font_size.h"
#include "diagnostics.h"
#include "Lock_keys.h"
#include "help_pages.h"
#include "mnemonics.h"
#include "Profile.h"
#include "CQuillmenderEditView.h"
#include "Auto_clean_paused.h"
#include "D_preset_combo_box.h"
#include "ToolbarPresets.h"
#include "tray_functions.h"
#include "tray_menu.h"
#include "Cleaning_prefs.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCloseEvent>
#include <QDropEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QToolBar>

#include <cstdint>
#include <span>

namespace {

// A menu item or command: no_command is a separator. keys lists the shortcuts,
// the first one shown in the menu; prompt is the status-bar text, then after
// "\n" the tooltip. The text and the prompt are translated where the action
// is made.
struct Command {
    Command_id id;
    const char* text;
    const char* keys;
    const char* prompt;
};

// Only id is read for a separator: fill turns no_command into a menu separator and never reads its
// texts.
constexpr Command separator{no_command, "", "", ""};

const Command file_menu[] = {
    {file_new, QT_TRANSLATE_NOOP("CMainFrame", "&New"), "Ctrl+N",
     QT_TRANSLATE_NOOP("CMainFrame", "Create a new document\nNew")},
    {file_open, QT_TRANSLATE_NOOP("CMainFrame", "&Open..."), "Ctrl+O",
     QT_TRANSLATE_NOOP("CMainFrame", "Open an existing document\nOpen")},
    {file_save, QT_TRANSLATE_NOOP("CMainFrame", "&Save"), "Ctrl+S",
     QT_TRANSLATE_NOOP("CMainFrame", "Save the active document\nSave")},
    {file_save_as, QT_TRANSLATE_NOOP("CMainFrame", "Save &As..."), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Save the active document with a new name\nSave As")},
    separator,
    {file_print, QT_TRANSLATE_NOOP("CMainFrame", "&Print..."), "Ctrl+P",
     QT_TRANSLATE_NOOP("CMainFrame", "Send the current document to the printer\nPrint")},
    separator,
    {file_exit, QT_TRANSLATE_NOOP("CMainFrame", "E&xit"), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Quit the application; prompts to save documents\nExit")},
};

// Items without an "&", such as Redo and Find..., get a letter from assign_mnemonics once the menu
// bar is built; several have two shortcuts, as "Ctrl+Z; Alt+Backspace".
const Command edit_menu[] = {
    {edit_undo, QT_TRANSLATE_NOOP("CMainFrame", "&Undo"), "Ctrl+Z; Alt+Backspace",
     QT_TRANSLATE_NOOP("CMainFrame", "Undo the last action\nUndo")},
    {edit_redo, QT_TRANSLATE_NOOP("CMainFrame", "Redo"), "Ctrl+Y; Ctrl+Shift+Z",
     QT_TRANSLATE_NOOP("CMainFrame", "Redo the previously undone action\nRedo")},
    separator,
    {edit_cut, QT_TRANSLATE_NOOP("CMainFrame", "Cu&t"), "Ctrl+X; Shift+Del",
     QT_TRANSLATE_NOOP("CMainFrame", "Cut the selection and put it on the Clipboard\nCut")},
    {edit_copy, QT_TRANSLATE_NOOP("CMainFrame", "&Copy"), "Ctrl+C; Ctrl+Ins",
     QT_TRANSLATE_NOOP("CMainFrame", "Copy the selection and put it on the Clipboard\nCopy")},
    {edit_paste, QT_TRANSLATE_NOOP("CMainFrame", "&Paste"), "Ctrl+V; Shift+Ins",
     QT_TRANSLATE_NOOP("CMainFrame", "Insert Clipboard contents\nPaste")},
    {edit_select_all, QT_TRANSLATE_NOOP("CMainFrame", "Select &All"), "Ctrl+A",
     QT_TRANSLATE_NOOP("CMainFrame", "Select all text")},
    separator,
    {edit_clean_selected, QT_TRANSLATE_NOOP("CMainFrame", "C&lean Selected"), "Ctrl+L",
     QT_TRANSLATE_NOOP("CMainFrame", "Clean the selected text\nClean Selected")},
    {edit_clean_everything, QT_TRANSLATE_NOOP("CMainFrame", "Clean &Everything"), "Ctrl+E",
     QT_TRANSLATE_NOOP("CMainFrame", "Clean all text in the document\nClean All")},
    {edit_clean_clipboard_text, QT_TRANSLATE_NOOP("CMainFrame", "Clean Clipboard Text"), "Ctrl+Alt+C",
     QT_TRANSLATE_NOOP("CMainFrame", "Cleans the text that was last cut or copied.\nClean Clipboard Text")},
    separator,
    {edit_find, QT_TRANSLATE_NOOP("CMainFrame", "Find..."), "Ctrl+F",
     QT_TRANSLATE_NOOP("CMainFrame", "Find the specified text\nFind")},
    {edit_find_next, QT_TRANSLATE_NOOP("CMainFrame", "Find Next"), "F3",
     QT_TRANSLATE_NOOP("CMainFrame", "Find the next place of the last search\nFind Next")},
    {edit_find_previous, QT_TRANSLATE_NOOP("CMainFrame", "Find Previous"), "Shift+F3",
     QT_TRANSLATE_NOOP("CMainFrame", "Find the previous place of the last search\nFind Previous")},
    {edit_replace, QT_TRANSLATE_NOOP("CMainFrame", "Replace..."), "Ctrl+H",
     QT_TRANSLATE_NOOP("CMainFrame", "Replace specific text with different text\nReplace")},
};

const Command view_menu[] = {
    {view_toolbar, QT_TRANSLATE_NOOP("CMainFrame", "&Toolbar"), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Show or hide the toolbar\nToggle ToolBar")},
    {view_status_bar, QT_TRANSLATE_NOOP("CMainFrame", "&Status Bar"), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Show or hide the status bar\nToggle StatusBar")},
};

struct Font_size_item {
    Command_id id;
    const char* text;
    int points; // 0 for "Other...", which asks
};

// The listed sizes; a saved size matching none of them checks "Other..." (see
// restore_window_state). The numbers go through tr like every text but are not marked for
// translation.
const Font_size_item font_size_items[] = {
    {view_font_size_8, "8", 8},
    {view_font_size_10, "10", 10},
    {view_font_size_12, "12", 12},
    {view_font_size_14, "14", 14},
    {view_font_size_18, "18", 18},
    {view_font_size_24, "24", 24},
    {view_font_size_other, QT_TRANSLATE_NOOP("CMainFrame", "Other..."), 0},
};

// Commands whose prompt has no "\n" get no tooltip of their own from new_action.
const Command options_menu[] = {
    {options_auto_clean, QT_TRANSLATE_NOOP("CMainFrame", "Auto Clean"), "",
     QT_TRANSLATE_NOOP("CMainFrame", "If set, automatically clean text cut or copied from other programs\nAuto Clean")},
    {options_cleaning, QT_TRANSLATE_NOOP("CMainFrame", "Cleaning Options..."), "", ""},
    {options_program, QT_TRANSLATE_NOOP("CMainFrame", "Program Options..."), "", ""},
};

const Command help_menu[] = {
    {help_getting_started, QT_TRANSLATE_NOOP("CMainFrame", "Getting Started"), "", ""},
    {help_topics, QT_TRANSLATE_NOOP("CMainFrame", "&Help Topics"), "",
     QT_TRANSLATE_NOOP("CMainFrame", "List Help topics\nHelp Topics")},
    {help_context_sensitive, QT_TRANSLATE_NOOP("CMainFrame", "Context-Sensitive Help"), "Shift+F1",
     QT_TRANSLATE_NOOP("CMainFrame", "Display help for clicked on buttons, menus and windows\nHelp")},
    {help_on_the_web, QT_TRANSLATE_NOOP("CMainFrame", "Help on the Web"), "", ""},
    separator,
    {help_about, QT_TRANSLATE_NOOP("CMainFrame", "&About Quillmend..."), "",
     QT_TRANSLATE_NOOP("CMainFrame", "Display program information, version number and copyright\nAbout")},
};

// Commands with a key but no menu item: help for the current task.
const Command key_only_commands[] = {
    {help_current_task, QT_TRANSLATE_NOOP("CMainFrame", "Help"), "F1",
     QT_TRANSLATE_NOOP("CMainFrame", "Display help for current task or command\nHelp")},
};

// The action of command, named by its id.
QAction* new_action(const Command& command, QObject* owner)
{
    // Parented to owner, so the window owns the action; the object name is the decimal id, as for
    // dialog controls.
    auto* made = new QAction(CMainFrame::tr(command.text), owner);
    made->setObjectName(QString::number(command.id));
    // listFromString splits at "; ", so "Ctrl+Y; Ctrl+Shift+Z" gives two sequences, and the menu
    // shows the first.
    made->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(command.keys)));
    const QString prompt = CMainFrame::tr(command.prompt);
    // For "Create a new document\nNew" the status tip is "Create a new document" and the tooltip
    // "New"; section with start 1 keeps everything after the first "\n".
    made->setStatusTip(prompt.section('\n', 0, 0));
    if (prompt.contains('\n'))
        made->setToolTip(prompt.section('\n', 1));
    return made;
}

// The first local file among the dropped addresses, or an empty string.
QString first_local_file(const QMimeData* data)
{
    // Non-local addresses are skipped; with no local one, or no addresses at all, the result is
    // empty and take_file_drop refuses the drop.
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return QString();
}

// A status pane sized for text, empty until its indicator is on.
QLabel* indicator_pane(const QString& sized_for)
{
    auto* pane = new QLabel;
    pane->setAlignment(Qt::AlignCenter);
    // The width is reserved for the indicator's text plus 12 pixels, so the status bar keeps its
    // layout when the text comes and goes.
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(sized_for) + 12);
    return pane;
}

} // namespace

CMainFrame::CMainFrame(Program_context& context, Profile& profile, CQuillmenderEditView* view)
    : context(context), profile(profile), view(view)
{
    // Order matters: the actions must exist before build_toolbar and connect_view look them up by
    // id, and connect_view ends by setting their enabled states.
    setCentralWidget(view);
    build_menus();
    build_toolbar();
    build_status_bar();
    connect_view();
    set_document_title(tr("Untitled"));
    setAcceptDrops(true);
    // Drops onto the text area reach the viewport, not the window: the filter hands them to
    // take_file_drop, see eventFilter.
    view->viewport()->installEventFilter(this);

    // The bar settings are the ints stored in the profile; any nonzero value shows the bar and
    // checks its menu item.
    show_toolbar = profile.get(Program_setting::show_toolbar);
    show_status_bar = profile.get(Program_setting::show_status_bar);
    tool_bar->setVisible(show_toolbar != 0);
    statusBar()->setVisible(show_status_bar != 0);
    action(view_toolbar)->setChecked(show_toolbar != 0);
    action(view_status_bar)->setChecked(show_status_bar != 0);
    // Only position and size are applied here; maximising and the font size are in
    // restore_window_state.
    place_from_settings();
    if (profile.get(Program_setting::sys_tray_icon_at_start) != 0)
        add_tray_icon(*this);
}

// The placement was saved in closeEvent; only the bar settings are saved here.
CMainFrame::~CMainFrame()
{
    remove_tray_icon(context);
    save_bars();
}

// nullptr for an id no action was made for; the callers here pass ids from the menu tables and
// dereference the result.
QAction* CMainFrame::action(int id) const
{
    const auto found = actions.find(id);
    return found == actions.end() ? nullptr : found->second;
}

void CMainFrame::build_menus()
{
    // Every action made is recorded under its id, so action() and the toolbar find it; a second
    // command with the same id would replace the first in the map.
    auto make_action = [this](const Command& command) {
        QAction* made = new_action(command, this);
        actions[command.id] = made;
        return made;
    };
    auto fill = [&make_action](QMenu* menu, std::span<const Command> items) {
        for (const Command& item : items) {
            if (item.id == no_command)
                menu->addSeparator();
            else
                menu->addAction(make_action(item));
        }
    };
    fill(menuBar()->addMenu(tr("&File")), file_menu);
    fill(menuBar()->addMenu(tr("&Edit")), edit_menu);
    QMenu* view_items = menuBar()->addMenu(tr("&View"));
    fill(view_items, view_menu);
    QMenu* font_sizes = view_items->addMenu(tr("Font Size"));
    // Font-size items are made with no keys and no prompt.
    for (const Font_size_item& item : font_size_items)
        font_sizes->addAction(make_action({item.id, item.text, "", ""}));
    fill(menuBar()->addMenu(tr("Options")), options_menu);
    fill(menuBar()->addMenu(tr("&Help")), help_menu);
    // Added to the window, not to a menu, so F1 works anywhere in it without a menu item.
    for (const Command& command : key_only_commands)
        addAction(make_action(command));
    // Runs once every menu is filled, so each menu's letters are chosen among all its items;
    // letters written with "&" are kept.
    assign_mnemonics(*menuBar());

    action(view_toolbar)->setCheckable(true);
    action(view_status_bar)->setCheckable(true);
    action(options_auto_clean)->setCheckable(true);
    // A checked menu item that shows an icon gets only a faint frame around
    // the icon in some styles (Fusion): the menu shows the check mark instead.
    action(options_auto_clean)->setIconVisibleInMenu(false);
    // tool_bar is made only in build_toolbar, after this; the lambda reads it when triggered, not
    // now.
    connect(action(view_toolbar), &QAction::triggered, this, [this](bool on) {
        show_toolbar = on ? 1 : 0;
        tool_bar->setVisible(on);
    });
    connect(action(view_status_bar), &QAction::triggered, this, [this](bool on) {
        show_status_bar = on ? 1 : 0;
        statusBar()->setVisible(on);
    });
    // Each size item is checkable, so triggering one toggles its own mark; on_font_size and
    // on_other_font_size set the marks right through check_font_item. item is captured by value.
    for (const Font_size_item& item : font_size_items) {
        action(item.id)->setCheckable(true);
        if (item.points == 0)
            connect(action(item.id), &QAction::triggered, this, &CMainFrame::on_other_font_size);
        else
            connect(action(item.id), &QAction::triggered, this, [this, item] { on_font_size(item.id, item.points); });
    }
}

void CMainFrame::build_toolbar()
{
    // The toolbar reaches the actions through action(), so it must be made after build_menus.
    tool_bar = new ToolbarPresets(
        context, [this](int id) { return action(id); }, this);
    addToolBar(Qt::TopToolBarArea, tool_bar);
    // A prompt shown while the pointer was over a command or the selector
    // stays when the command takes the pointer away (a dialog, the
    // selector's list): it goes when the command ends.
    for (const auto& [id, command] : actions)
        connect(command, &QAction::triggered, statusBar(), &QStatusBar::clearMessage, Qt::QueuedConnection);
    // Queued like the actions' connections above: the clearing is posted when the signal fires and
    // runs from an event loop, not within the emission.
    connect(tool_bar->preset_combo, &QComboBox::activated, statusBar(), &QStatusBar::clearMessage,
            Qt::QueuedConnection);
}

void CMainFrame::build_status_bar()
{
    // The message pane shows "Ready" until a prompt replaces it.
    statusBar()->addWidget(new QLabel(tr("Ready")), 1);
    auto_pane = indicator_pane(tr("AUTO"));
    caps_pane = indicator_pane(tr("CAP"));
    num_pane = indicator_pane(tr("NUM"));
    scroll_pane = indicator_pane(tr("SCRL"));
    // The permanent panes sit at the right in this order; the message pane, added with stretch 1,
    // takes the width they leave.
    for (QLabel* pane : {auto_pane, caps_pane, num_pane, scroll_pane})
        statusBar()->addPermanentWidget(pane);

    // The lock keys change in other programs too: the panes follow the X
    // server's state. Without X11 there is no state, and they stay empty.
    if (read_lock_keys()) {
        // read_lock_keys was tried once just above: if it gave nothing then, no timer is made and
        // the panes stay empty.
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this] {
            if (const std::optional<Lock_keys> keys = read_lock_keys())
                set_lock_indicators(keys->caps, keys->num, keys->scroll);
        });
        // Polls every 250 ms; a later failed read leaves the panes as they were.
        poll->start(250);
    }
}

void CMainFrame::connect_view()
{
    connect(action(edit_clean_everything), &QAction::triggered, view, &CQuillmenderEditView::OnCleanEverything);
    connect(action(edit_clean_selected), &QAction::triggered, view, &CQuillmenderEditView::OnCleanSelected);
    connect(action(edit_copy), &QAction::triggered, view, &CQuillmenderEditView::OnEditCopy);
    connect(action(edit_cut), &QAction::triggered, view, &CQuillmenderEditView::OnEditCut);
    connect(action(edit_select_all), &QAction::triggered, view, &CQuillmenderEditView::OnEditSelectAll);
    connect(action(edit_undo), &QAction::triggered, view, &QPlainTextEdit::undo);
    connect(action(edit_redo), &QAction::triggered, view, &QPlainTextEdit::redo);
    connect(action(edit_paste), &QAction::triggered, view, &QPlainTextEdit::paste);
    connect(action(options_auto_clean), &QAction::triggered, view, &CQuillmenderEditView::OnAutoClean);
    connect(action(edit_clean_clipboard_text), &QAction::triggered, view, &CQuillmenderEditView::OnCleanClipboardText);
    // A change of auto clean, by this command or otherwise, updates both the check mark and the
    // AUTO pane.
    connect(view, &CQuillmenderEditView::auto_clean_changed, this, &CMainFrame::show_auto_clean);
    // Queued: after the prompt that the command clears when it ends.
    connect(
        view, &CQuillmenderEditView::clipboard_files_or_picture_replaced, this,
        [this] {
            statusBar()->showMessage(tr("The files or picture on the clipboard were replaced by the cleaned text."));
        },
        Qt::QueuedConnection);

    // Each of these signals can change whether a command applies; the clipboard one covers Paste,
    // which depends on what the clipboard holds.
    connect(view, &QPlainTextEdit::textChanged, this, &CMainFrame::update_edit_commands);
    connect(view, &QPlainTextEdit::selectionChanged, this, &CMainFrame::update_edit_commands);
    connect(view, &QPlainTextEdit::undoAvailable, this, &CMainFrame::update_edit_commands);
    connect(view, &QPlainTextEdit::redoAvailable, this, &CMainFrame::update_edit_commands);
    connect(view, &QPlainTextEdit::copyAvailable, this, &CMainFrame::update_edit_commands);
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &CMainFrame::update_edit_commands);
    // Sets the states before the window is first shown.
    update_edit_commands();
}

void CMainFrame::update_edit_commands()
{
    // Cut, Copy and Clean Selected need a selection, the four find commands need any text, and
    // Clean Everything asks the view.
    const bool selection = view->has_selection();
    const bool has_text = !view->document()->isEmpty();
    action(edit_clean_everything)->setEnabled(view->can_clean_everything());
    action(edit_clean_selected)->setEnabled(selection);
    action(edit_cut)->setEnabled(selection);
    action(edit_copy)->setEnabled(selection);
    action(edit_undo)->setEnabled(view->document()->isUndoAvailable());
    action(edit_redo)->setEnabled(view->document()->isRedoAvailable());
    action(edit_paste)->setEnabled(view->canPaste());
    action(edit_find)->setEnabled(has_text);
    action(edit_replace)->setEnabled(has_text);
    action(edit_find_next)->setEnabled(has_text);
    action(edit_find_previous)->setEnabled(has_text);
}

QRect CMainFrame::place_window(int x, int y, int w, int h, int R, int B)
{
    // No window was saved with a size of nothing: such a size counts as missing.
    if (w < 1 || h < 1) {
        trace("CMainFrame: the saved window size is no size; the default size is used.\n");
        // 640 x 420 are also the values the centring below takes for a first start.
        w = 640;
        h = 420;
    }
    // The saved values may be anything up to INT_MAX: the sums are made in
    // 64 bits, and the result lies within the work area.
    std::int64_t left = std::max(x, 0);
    // A negative saved position is moved to 0.
    std::int64_t top = std::max(y, 0);
    std::int64_t width = w;
    std::int64_t height = h;
    // The first start (the defaults) on a work area larger than 640 x 480 centres the window.
    if (left == 0 && top == 0 && width == 640 && height == 420 && R > 640 && B > 480) {
        // On a work area ending at 1920 x 1080 this gives 960 - 320 = 640 and 540 - 210 = 330: the
        // window's centre lands at 960, 540.
        left = R / 2 - 320;
        top = B / 2 - 210;
    }
    // A window passing the right or bottom edge moves to 0, 0. With x 1500, width 640 and R 1920,
    // 2140 > 1920, so left becomes 0 and the width stays; only when the width or the height
    // exceeds the area are both replaced by R and B.
    if (left + width > R || top + height > B) {
        left = 0;
        top = 0;
        if (width > R || height > B) {
            width = R;
            height = B;
        }
    }
    // Each value now lies between 0 and R or B, so it fits back into an int.
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), static_cast<int>(height));
}

void CMainFrame::place_from_settings()
{
    // R and B are passed as the right and bottom edges of the primary screen's work area, not its
    // width and height.
    const QRect work_area = QGuiApplication::primaryScreen()->availableGeometry();
    setGeometry(place_window(profile.get(Program_setting::window_x), profile.get(Program_setting::window_y),
                             profile.get(Program_setting::window_width), profile.get(Program_setting::window_height),
                             work_area.x() + work_area.width(), work_area.y() + work_area.height()));
}

void CMainFrame::restore_window_state()
{
    if (profile.get(Program_setting::window_maximized) != 0)
        setWindowState(windowState() | Qt::WindowMaximized);
    // A saved size outside 1 to 500 becomes 10. For 11 no listed item matches: the view gets 11
    // and "Other..." is checked; for 0 the view gets 10 and the item 10 is checked.
    int points = profile.get(Program_setting::font_size);
    if (points < 1 || points > 500)
        points = 10;
    for (const Font_size_item& item : font_size_items) {
        if (item.points == points) {
            on_font_size(item.id, points);
            return;
        }
    }
    view->set_font_size(points);
    check_font_item(view_font_size_other);
}

void CMainFrame::on_font_size(Command_id id, int points)
{
    // Called for a listed item when triggered, and from restore_window_state for a saved size that
    // matches one.
    view->set_font_size(points);
    check_font_item(id);
}

void CMainFrame::on_other_font_size()
{
    D_font_size dialog(this);
    connect(&dialog, &D_font_size::help_requested, this, [] { open_help_page("font-size.html"); });
    int points = view->font_size();
    int result = 0;
    {
        // For the lifetime of paused, which spans the dialog, auto clean is paused, and
        // g_options_open makes OnTrayMenuAboutToShow refuse the tray menu.
        const Auto_clean_paused paused(context);
        context.g_options_open = 1;
        // points starts at the view's size and is the size applied when the dialog is accepted.
        result = dialog.run(points);
        context.g_options_open = 0;
    }
    if (result == QDialog::Accepted) {
        view->set_font_size(points);
        check_font_item(view_font_size_other);
    } else {
        // Triggering the item toggled its check mark: put the marks back.
        check_font_item(checked_font_item);
    }
}

void CMainFrame::check_font_item(Command_id id)
{
    // Only the item id is checked, every other unchecked; the id is kept so a cancelled "Other..."
    // can put the previous mark back.
    checked_font_item = id;
    for (const Font_size_item& item : font_size_items)
        action(item.id)->setChecked(item.id == id);
}

void CMainFrame::show_auto_clean(bool on)
{
    // setChecked does not emit triggered, so this does not call OnAutoClean again.
    action(options_auto_clean)->setChecked(on);
    set_auto_indicator(on);
}

// When off, the pane keeps its reserved width, blank.
void CMainFrame::set_auto_indicator(bool on) { auto_pane->setText(on ? tr("AUTO") : QString()); }

void CMainFrame::set_lock_indicators(bool caps, bool num, bool scroll)
{
    caps_pane->setText(caps ? tr("CAP") : QString());
    num_pane->setText(num ? tr("NUM") : QString());
    scroll_pane->setText(scroll ? tr("SCRL") : QString());
}

void CMainFrame::set_document_title(const QString& name)
{
    // Qt puts the modified mark where "[*]" stands and hides the placeholder while the window is
    // not modified.
    setWindowTitle(name + "[*] - Quillmend");
    // Replacing the text by an empty one announces a modification but not
    // its end: the marker follows the document's own state instead.
    setWindowModified(view->document()->isModified());
}

void CMainFrame::save_bars()
{
    // The values saved are those last set from the profile or the View menu, kept in show_toolbar
    // and show_status_bar.
    profile.set(Program_setting::show_toolbar, show_toolbar);
    profile.set(Program_setting::show_status_bar, show_status_bar);
}

void CMainFrame::save_settings()
{
    save_placement();
    save_bars();
}

void CMainFrame::save_placement()
{
    // normalGeometry is the geometry outside maximising, so a maximised window saves the size it
    // returns to, and the flag below records the maximising.
    const QRect normal = normalGeometry();
    profile.set(Program_setting::window_x, normal.x());
    profile.set(Program_setting::window_y, normal.y());
    profile.set(Program_setting::window_width, normal.width());
    profile.set(Program_setting::window_height, normal.height());
    // A window both maximised and minimised saves 0.
    profile.set(Program_setting::window_maximized, isMaximized() && !isMinimized() ? 1 : 0);
}

bool CMainFrame::take_file_drop(QEvent* event)
{
    // Callers pass only drag enter, drag move and drop events.
    auto* drop = static_cast<QDropEvent*>(event); // drag enter and move events are drop events too
    const QString path = first_local_file(drop->mimeData());
    if (path.isEmpty())
        return false;
    // Enter and move are accepted only to show that a drop may happen; only the drop itself emits
    // file_dropped.
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        emit file_dropped(path);
    return true;
}

// The result decides acceptance, so a drag without a local file is refused.
void CMainFrame::dragEnterEvent(QDragEnterEvent* event) { event->setAccepted(take_file_drop(event)); }

void CMainFrame::dragMoveEvent(QDragMoveEvent* event) { event->setAccepted(take_file_drop(event)); }

void CMainFrame::dropEvent(QDropEvent* event) { event->setAccepted(take_file_drop(event)); }

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // True ends the event at the viewport; false, a drag without a local file, lets the view
    // handle it as text.
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)
        return take_file_drop(event);
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::close_for_session_end()
{
    trace_location(QM_HERE);
    // session_ending makes closeEvent skip query_close, so no question holds up the end of the
    // session.
    session_ending = true;
    close();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // query_close may be unset; then the window closes with no question.
    if (!session_ending && query_close && !query_close()) {
        event->ignore();
        return;
    }
    // The placement is saved on every accepted close; the bars are saved in the destructor.
    save_placement();
    event->accept();
    emit closed();
}

bool CMainFrame::minimizes_to_tray() const
{
    return profile.get(Program_setting::sys_tray_icon) != 0 && tray_available();
}

void CMainFrame::changeEvent(QEvent* event)
{
    // The base handler runs first, so the new state is in place before it is tested.
    QMainWindow::changeEvent(event);
    // Minimised with the tray icon in use, the window goes into the tray;
    // without a tray there would be no way back to it.
    if (event->type() == QEvent::WindowStateChange && isMinimized() && minimizes_to_tray()) {
        trace_location(QM_HERE);
        // Hiding is deferred to the event loop, and isMinimized is tested again there, since the
        // window may have been restored in between.
        QTimer::singleShot(0, this, [this] {
            if (isMinimized())
                hide();
        });
        trace_location(QM_HERE);
    }
}

void CMainFrame::OnTrayNotify(QSystemTrayIcon::ActivationReason reason)
{
    trace_location(QM_HERE);
    // Only a double click opens the window; the menu is handled by OnTrayMenuAboutToShow.
    if (reason == QSystemTrayIcon::DoubleClick)
        bring_to_front();
}

void CMainFrame::OnTrayMenuAboutToShow(QMenu& menu)
{
    trace_location(QM_HERE);
    // The menu is refilled on each showing, with the current check of Auto Clean.
    fill_tray_menu(menu, *this, action(options_auto_clean)->isChecked());
    // g_options_open is 1 while a dialog such as the font size dialog runs.
    if (context.g_options_open) {
        // A tray that draws the menu itself shows it anyway: with nothing to choose.
        for (QAction* item : menu.actions())
            item->setEnabled(false);
        // The program's own menu (an X11 tray) closes at once.
        QTimer::singleShot(0, &menu, &QMenu::close);
        bring_to_front();
        QApplication::beep();
    }
}

void CMainFrame::warn_once_without_tray()
{
    // Nothing is shown when no tray icon is wanted, when a tray is there, or when the profile
    // records an earlier warning.
    if (!context.tray_icon || tray_available() || profile.get(Program_setting::tray_warning_shown) != 0)
        return;
    // The flag is stored before the warning is shown, so it comes at most once per profile.
    profile.set(Program_setting::tray_warning_shown, 1);
    report_warning(QM_TEXT("CMainFrame", "Can't place icon in system tray.") +
                   QM_TEXT("CMainFrame", "  This desktop shows no system tray: Quillmend minimizes to the task bar "
                                         "instead, and its tray menu is not available.  The icon appears if a tray "
                                         "starts later."));
}

void CMainFrame::OnOpenRestore()
{
    trace_location(QM_HERE);
    // Only the minimised flag is cleared, so a window maximised before stays maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    trace_location(QM_HERE);
}

void CMainFrame::bring_to_front()
{
    OnOpenRestore();
    raise();
    activateWindow();
}

void CMainFrame::OnPresetCommand(int id)
{
    trace_location(QM_HERE);
    const std::vector<std::string> names = context.g_prefs->list_presets(true, true);
    // Ids count presets from tray_first_preset: tray_first_preset + 2 picks the third name. An id
    // below it wraps to a huge size_t and, like one past the list, selects nothing.
    const auto position = std::size_t(id - tray_first_preset);
    if (position < names.size())
        context.select_preset(names[position]);
    trace_location(QM_HERE);
}
