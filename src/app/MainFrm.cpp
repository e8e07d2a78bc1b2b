// SPDX-License-Identifier: GPL-3.0-or-later
#include "MainFrm.h"

#include "D_font_size.h"
#include "diagnostics.h"
#include "Lock_keys.h"
#include "help_pages.h"
#include "mnemonics.h"
#include "Profile.h"
#include "QuillmenderEditView.h"
#include "program_state.h"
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

// The main window: builds its menus, toolbar and status bar from the command tables below, keeps
// each QAction in actions under its command id, and finds it again with action(id). Commands are
// connected to the edit view, and update_edit_commands enables or disables them each time the
// text, the selection, the undo state or the clipboard changes. Placement, bars and font size are
// read from the profile at start, the placement fitted to the primary screen's work area, and
// written back on close and in the destructor. The window also takes dropped files, shows the lock
// keys in the status bar, and hides into the tray when minimised with the tray icon in use.
// g_main_frame points to the window last constructed until that window is destroyed.
CMainFrame* g_main_frame = nullptr;

namespace {

// A menu item or command: id 0 is a separator. keys lists the shortcuts,
// the first one shown in the menu; prompt is the status-bar text, then after
// "\n" the tooltip.
struct Command {
    int id;
    const char* text;
    const char* keys;
    const char* prompt;
};

// Id 0 makes build_menus add a menu separator in place of an action.
constexpr Command separator{0, "", "", ""};

// Several shortcuts are separated by "; ", which QKeySequence::listFromString splits into a list.
const Command file_menu[] = {
    {57600, "&New", "Ctrl+N", "Create a new document\nNew"},
    {57601, "&Open...", "Ctrl+O", "Open an existing document\nOpen"},
    {57603, "&Save", "Ctrl+S", "Save the active document\nSave"},
    {57604, "Save &As...", "", "Save the active document with a new name\nSave As"},
    separator,
    {57607, "&Print...", "Ctrl+P", "Send the current document to the printer\nPrint"},
    separator,
    {57665, "E&xit", "", "Quit the application; prompts to save documents\nExit"},
};

const Command edit_menu[] = {
    {57643, "&Undo", "Ctrl+Z; Alt+Backspace", "Undo the last action\nUndo"},
    separator,
    {57635, "Cu&t", "Ctrl+X; Shift+Del", "Cut the selection and put it on the Clipboard\nCut"},
    {57634, "&Copy", "Ctrl+C; Ctrl+Ins", "Copy the selection and put it on the Clipboard\nCopy"},
    {57637, "&Paste", "Ctrl+V; Shift+Ins", "Insert Clipboard contents\nPaste"},
    {32773, "Select &All", "Ctrl+A", "Select all text"},
    separator,
    {32772, "C&lean Selected", "Ctrl+L", "Clean the selected text\nClean Selected"},
    {32774, "Clean &Everything", "Ctrl+E", "Clean all text in the document\nClean All"},
    {32801, "Clean Clipboard Text", "Ctrl+Alt+C",
     "Cleans the text that was last cut or copied.\nClean Clipboard Text"},
    separator,
    {57636, "Find...", "Ctrl+F", "Find the specified text\nFind"},
    {57641, "Replace...", "Ctrl+H", "Replace specific text with different text\nReplace"},
};

const Command view_menu[] = {
    {59392, "&Toolbar", "", "Show or hide the toolbar\nToggle ToolBar"},
    {59393, "&Status Bar", "", "Show or hide the status bar\nToggle StatusBar"},
};

// Checked when the font size is not one of the listed sizes, and so chosen through the dialog or
// read from the profile.
constexpr int other_font_size_id = 32784;

struct Font_size_item {
    int id;
    const char* text;
    int points; // 0 for "Other...", which asks
};

// points 0 marks the item that opens the dialog; each other item sets its own size.
const Font_size_item font_size_items[] = {
    {32779, "8", 8},   {10, "10", 10},    {32780, "12", 12},   {32781, "14", 14},
    {32782, "18", 18}, {32783, "24", 24}, {other_font_size_id, "Other...", 0},
};

const Command options_menu[] = {
    {32775, "Auto Clean", "", "If set, automatically clean text cut or copied from other programs\nAuto Clean"},
    {32777, "Cleaning Options...", "", ""},
    {32799, "Program Options...", "", ""},
};

const Command help_menu[] = {
    {32786, "Getting Started", "", ""},
    {57667, "&Help Topics", "", "List Help topics\nHelp Topics"},
    {57669, "Context-Sensitive Help", "Shift+F1", "Display help for clicked on buttons, menus and windows\nHelp"},
    {32810, "Help on the Web", "", ""},
    separator,
    {57664, "&About Quillmend...", "", "Display program information, version number and copyright\nAbout"},
};

// Commands with a key but no menu item: help for the current task.
const Command key_only_commands[] = {
    {57670, "Help", "F1", "Display help for current task or command\nHelp"},
};

// The action of command, named by its id.
QAction* new_action(const Command& command, QObject* owner)
{
    // owner becomes the action's parent, and Qt deletes the action together with it.
    auto* made = new QAction(QString::fromUtf8(command.text), owner);
    made->setObjectName(QString::number(command.id));
    made->setShortcuts(QKeySequence::listFromString(QString::fromUtf8(command.keys)));
    const QString prompt = QString::fromUtf8(command.prompt);
    // Example: "Create a new document\nNew" gives the status tip "Create a new document" and the
    // tooltip "New"; a prompt without "\n" gives only a status tip.
    made->setStatusTip(prompt.section('\n', 0, 0));
    if (prompt.contains('\n'))
        made->setToolTip(prompt.section('\n', 1));
    return made;
}

// The first local file among the dropped addresses, or an empty string.
QString first_local_file(const QMimeData* data)
{
    // Addresses that are not local files are skipped; only the first local file is returned, even
    // when several are dropped.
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
    // The 12 pixels are room beyond the width of the text, so the full indicator fits once it is
    // shown.
    pane->setMinimumWidth(pane->fontMetrics().horizontalAdvance(sized_for) + 12);
    return pane;
}

} // namespace

CMainFrame::CMainFrame(Profile& profile, CQuillmenderEditView* view) : profile(profile), view(view)
{
    g_main_frame = this;
    setCentralWidget(view);
    // The menus come first: build_toolbar and connect_view look actions up by id, and action
    // returns nullptr for an id not yet made, which they would dereference.
    build_menus();
    build_toolbar();
    build_status_bar();
    connect_view();
    set_document_title("Untitled");
    setAcceptDrops(true);
    // The filter on the viewport lets take_file_drop handle drags over the text area; a drag
    // without a local file is passed on to the editor.
    view->viewport()->installEventFilter(this);

    // The flags are kept in members, because the toggle actions change them and save_bars writes
    // them back; 0 means hidden.
    show_toolbar = profile.get(Program_setting::show_toolbar);
    show_status_bar = profile.get(Program_setting::show_status_bar);
    tool_bar->setVisible(show_toolbar != 0);
    statusBar()->setVisible(show_status_bar != 0);
    action(59392)->setChecked(show_toolbar != 0);
    action(59393)->setChecked(show_status_bar != 0);
    // Only the geometry is set here; the maximised state and the font size are applied by
    // restore_window_state.
    place_from_settings();
    if (profile.get(Program_setting::sys_tray_icon_at_start) != 0)
        add_tray_icon();
}

CMainFrame::~CMainFrame()
{
    remove_tray_icon();
    // The bars are saved again in the destructor, so their last state reaches the profile even
    // without save_settings.
    save_bars();
    if (g_main_frame == this)
        g_main_frame = nullptr;
}

QAction* CMainFrame::action(int id) const
{
    const auto found = actions.find(id);
    // Unknown ids give nullptr rather than adding an empty entry to the map, as operator[] would.
    return found == actions.end() ? nullptr : found->second;
}

void CMainFrame::build_menus()
{
    // Each action is recorded under its id; a repeated id would replace the earlier entry in
    // actions.
    auto make_action = [this](const Command& command) {
        QAction* made = new_action(command, this);
        actions[command.id] = made;
        return made;
    };
    auto fill = [&make_action](QMenu* menu, std::span<const Command> items) {
        for (const Command& item : items) {
            if (item.id == 0)
                menu->addSeparator();
            else
                menu->addAction(make_action(item));
        }
    };
    fill(menuBar()->addMenu("&File"), file_menu);
    fill(menuBar()->addMenu("&Edit"), edit_menu);
    QMenu* view_items = menuBar()->addMenu("&View");
    fill(view_items, view_menu);
    QMenu* font_sizes = view_items->addMenu("Font Size");
    for (const Font_size_item& item : font_size_items)
        font_sizes->addAction(make_action({item.id, item.text, "", ""}));
    fill(menuBar()->addMenu("Options"), options_menu);
    fill(menuBar()->addMenu("&Help"), help_menu);
    for (const Command& command : key_only_commands)
        addAction(make_action(command));
    assign_mnemonics(*menuBar());

    // Made checkable after creation, because the command tables have no field for it.
    action(59392)->setCheckable(true);
    action(59393)->setCheckable(true);
    action(32775)->setCheckable(true);
    // A checked menu item that shows an icon gets only a faint frame around
    // the icon in some styles (Fusion): the menu shows the check mark instead.
    action(32775)->setIconVisibleInMenu(false);
    // triggered passes the new checked state, which becomes both the stored flag and the toolbar's
    // visibility.
    connect(action(59392), &QAction::triggered, this, [this](bool on) {
        show_toolbar = on ? 1 : 0;
        tool_bar->setVisible(on);
    });
    connect(action(59393), &QAction::triggered, this, [this](bool on) {
        show_status_bar = on ? 1 : 0;
        statusBar()->setVisible(on);
    });
    // Every font size item is checkable; check_font_item keeps exactly one of them checked.
    for (const Font_size_item& item : font_size_items) {
        action(item.id)->setCheckable(true);
        if (item.points == 0)
            connect(action(item.id), &QAction::triggered, this, &CMainFrame::on_other_font_size);
        else
            connect(action(item.id), &QAction::triggered, this,
                    [this, item] { on_font_size(item.id, item.points); });
    }
}

void CMainFrame::build_toolbar()
{
    auto* toolbar = new ToolbarPresets([this](int id) { return action(id); }, this);
    tool_bar = toolbar;
    addToolBar(Qt::TopToolBarArea, tool_bar);
    // A prompt shown while the pointer was over a command or the selector
    // stays when the command takes the pointer away (a dialog, the
    // selector's list): it goes when the command ends.
    for (const auto& [id, command] : actions)
        connect(command, &QAction::triggered, statusBar(), &QStatusBar::clearMessage, Qt::QueuedConnection);
    connect(toolbar->preset_combo, &QComboBox::activated, statusBar(), &QStatusBar::clearMessage,
            Qt::QueuedConnection);
}

void CMainFrame::build_status_bar()
{
    // The message pane shows "Ready" until a prompt replaces it.
    statusBar()->addWidget(new QLabel("Ready"), 1);
    auto_pane = indicator_pane("AUTO");
    caps_pane = indicator_pane("CAP");
    num_pane = indicator_pane("NUM");
    scroll_pane = indicator_pane("SCRL");
    for (QLabel* pane : {auto_pane, caps_pane, num_pane, scroll_pane})
        statusBar()->addPermanentWidget(pane);

    // The lock keys change in other programs too: the panes follow the X
    // server's state. Without X11 there is no state, and they stay empty.
    if (read_lock_keys()) {
        auto* poll = new QTimer(this);
        connect(poll, &QTimer::timeout, this, [this] {
            // A failed read in between leaves the panes as they were.
            if (const std::optional<Lock_keys> keys = read_lock_keys())
                set_lock_indicators(keys->caps, keys->num, keys->scroll);
        });
        // The keys are read every 250 ms.
        poll->start(250);
    }
}

void CMainFrame::connect_view()
{
    connect(action(32774), &QAction::triggered, view, &CQuillmenderEditView::OnCleanEverything);
    connect(action(32772), &QAction::triggered, view, &CQuillmenderEditView::OnCleanSelected);
    connect(action(57634), &QAction::triggered, view, &CQuillmenderEditView::OnEditCopy);
    connect(action(57635), &QAction::triggered, view, &CQuillmenderEditView::OnEditCut);
    connect(action(32773), &QAction::triggered, view, &CQuillmenderEditView::OnEditSelectAll);
    connect(action(57643), &QAction::triggered, view, &QPlainTextEdit::undo);
    connect(action(57637), &QAction::triggered, view, &QPlainTextEdit::paste);
    connect(action(32775), &QAction::triggered, view, &CQuillmenderEditView::OnAutoClean);
    connect(action(32801), &QAction::triggered, view, &CQuillmenderEditView::OnCleanClipboardText);
    // The view reports auto-clean changes, so the menu check and the AUTO pane follow it however
    // it was switched.
    connect(view, &CQuillmenderEditView::auto_clean_changed, this, &CMainFrame::show_auto_clean);

    connect(view, &QPlainTextEdit::textChanged, this, &CMainFrame::update_edit_commands);
    connect(view, &QPlainTextEdit::selectionChanged, this, &CMainFrame::update_edit_commands);
    connect(view, &QPlainTextEdit::undoAvailable, this, &CMainFrame::update_edit_commands);
    connect(view, &QPlainTextEdit::copyAvailable, this, &CMainFrame::update_edit_commands);
    // Paste depends on the clipboard, which can change while the window is idle.
    connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &CMainFrame::update_edit_commands);
    // Called once so the commands start in the right state before any change arrives.
    update_edit_commands();
}

void CMainFrame::update_edit_commands()
{
    const bool selection = view->has_selection();
    const bool has_text = !view->document()->isEmpty();
    // Clean Everything asks the view, since its rule is not simply whether text exists.
    action(32774)->setEnabled(view->can_clean_everything());
    action(32772)->setEnabled(selection);
    action(57635)->setEnabled(selection);
    action(57634)->setEnabled(selection);
    action(57643)->setEnabled(view->document()->isUndoAvailable());
    action(57637)->setEnabled(view->canPaste());
    action(57636)->setEnabled(has_text);
    action(57641)->setEnabled(has_text);
}

QRect CMainFrame::place_window(int x, int y, int w, int h, int R, int B)
{
    // No window was saved with a size of nothing: such a size counts as missing.
    if (w < 1 || h < 1) {
        trace("CMainFrame: the saved window size is no size; the default size is used.\n");
        w = 640;
        h = 420;
    }
    // The saved values may be anything up to INT_MAX: the sums are made in
    // 64 bits, and the result lies within the work area.
    std::int64_t left = std::max(x, 0);
    std::int64_t top = std::max(y, 0);
    std::int64_t width = w;
    std::int64_t height = h;
    // The first start (the defaults) on a work area larger than 640 x 480 centres the window.
    if (left == 0 && top == 0 && width == 640 && height == 420 && R > 640 && B > 480) {
        left = R / 2 - 320;
        top = B / 2 - 210;
    }
    // A window that would run past the right or bottom edge moves to 0, 0, and is cut down to R x
    // B only if it is larger than that. Example: x 1500, width 800, R 1920 gives 2300 > 1920, so
    // left becomes 0 and width stays 800.
    if (left + width > R || top + height > B) {
        left = 0;
        top = 0;
        if (width > R || height > B) {
            width = R;
            height = B;
        }
    }
    // Each value is either an original int or one of R and B, so the casts keep it.
    return QRect(static_cast<int>(left), static_cast<int>(top), static_cast<int>(width), static_cast<int>(height));
}

void CMainFrame::place_from_settings()
{
    // R and B passed below are the right and bottom coordinates of the work area.
    const QRect work_area = QGuiApplication::primaryScreen()->availableGeometry();
    setGeometry(place_window(profile.get(Program_setting::window_x), profile.get(Program_setting::window_y),
                             profile.get(Program_setting::window_width), profile.get(Program_setting::window_height),
                             work_area.x() + work_area.width(), work_area.y() + work_area.height()));
}

void CMainFrame::restore_window_state()
{
    if (profile.get(Program_setting::window_maximized) != 0)
        setWindowState(windowState() | Qt::WindowMaximized);
    int points = profile.get(Program_setting::font_size);
    // A size outside 1 to 500 falls back to 10.
    if (points < 1 || points > 500)
        points = 10;
    // A listed size goes through on_font_size, which also checks its item; any other size checks
    // "Other...".
    for (const Font_size_item& item : font_size_items) {
        if (item.points == points) {
            on_font_size(item.id, points);
            return;
        }
    }
    view->set_font_size(points);
    check_font_item(other_font_size_id);
}

void CMainFrame::on_font_size(int id, int points)
{
    view->set_font_size(points);
    check_font_item(id);
}

void CMainFrame::on_other_font_size()
{
    // Help from the dialog opens the font-size page.
    D_font_size dialog(this);
    connect(&dialog, &D_font_size::help_requested, this, [] { open_help_page("font-size.html"); });
    int points = view->font_size();
    int result = 0;
    {
        // While the dialog is open, auto clean is paused and g_options_open is set;
        // OnTrayMenuAboutToShow reads it to block the tray menu. Both end with this block.
        const Auto_clean_paused paused;
        g_options_open = 1;
        result = dialog.run(points);
        g_options_open = 0;
    }
    // On Accepted the view gets points and "Other..." is checked.
    if (result == QDialog::Accepted) {
        view->set_font_size(points);
        check_font_item(other_font_size_id);
    } else {
        // Triggering the item toggled its check mark: put the marks back.
        check_font_item(checked_font_item);
    }
}

void CMainFrame::check_font_item(int id)
{
    // The checked item is remembered, so a cancelled dialog can put the check marks back.
    checked_font_item = id;
    for (const Font_size_item& item : font_size_items)
        action(item.id)->setChecked(item.id == id);
}

void CMainFrame::show_auto_clean(bool on)
{
    action(32775)->setChecked(on);
    set_auto_indicator(on);
}

void CMainFrame::set_auto_indicator(bool on)
{
    // Empty text leaves the pane blank but keeps its width.
    auto_pane->setText(on ? "AUTO" : "");
}

void CMainFrame::set_lock_indicators(bool caps, bool num, bool scroll)
{
    caps_pane->setText(caps ? "CAP" : "");
    num_pane->setText(num ? "NUM" : "");
    scroll_pane->setText(scroll ? "SCRL" : "");
}

void CMainFrame::set_document_title(const QString& name)
{
    // Qt shows the modified marker in place of "[*]".
    setWindowTitle(name + "[*] - Quillmend");
    // Replacing the text by an empty one announces a modification but not
    // its end: the marker follows the document's own state instead.
    setWindowModified(view->document()->isModified());
}

// Writes the flags the toggle actions keep, not the bars' current visibility.
void CMainFrame::save_bars()
{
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
    // normalGeometry keeps the size from before maximising, so a restored window is not the size
    // of the screen.
    const QRect normal = normalGeometry();
    profile.set(Program_setting::window_x, normal.x());
    profile.set(Program_setting::window_y, normal.y());
    profile.set(Program_setting::window_width, normal.width());
    profile.set(Program_setting::window_height, normal.height());
    // A minimised window is stored as not maximised.
    profile.set(Program_setting::window_maximized, isMaximized() && !isMinimized() ? 1 : 0);
}

bool CMainFrame::take_file_drop(QEvent* event)
{
    // The cast holds because the only callers pass drag enter, drag move and drop events.
    auto* drop = static_cast<QDropEvent*>(event); // drag enter and move events are drop events too
    const QString path = first_local_file(drop->mimeData());
    if (path.isEmpty())
        return false;
    // Enter and move are only accepted, so the drag continues; only the drop itself emits the
    // path.
    drop->acceptProposedAction();
    if (event->type() == QEvent::Drop)
        emit file_dropped(path);
    return true;
}

// Rejecting a drag with no local file shows the user it cannot be dropped here.
void CMainFrame::dragEnterEvent(QDragEnterEvent* event) { event->setAccepted(take_file_drop(event)); }

void CMainFrame::dragMoveEvent(QDragMoveEvent* event) { event->setAccepted(take_file_drop(event)); }

void CMainFrame::dropEvent(QDropEvent* event) { event->setAccepted(take_file_drop(event)); }

bool CMainFrame::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop)
        return take_file_drop(event);
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::close_for_session_end()
{
    trace_location(QM_HERE);
    // session_ending lets closeEvent skip the question, since the session ends whatever the
    // answer.
    session_ending = true;
    close();
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    // query_close is asked only when it is set and the session is not ending; a false answer keeps
    // the window open.
    if (!session_ending && query_close && !query_close()) {
        event->ignore();
        return;
    }
    // The placement is saved on every close that goes through.
    save_placement();
    event->accept();
    emit closed();
}

void CMainFrame::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    // Minimised with the tray icon in use, the window goes into the tray;
    // without a tray there would be no way back to it.
    if (event->type() == QEvent::WindowStateChange && isMinimized() &&
        profile.get(Program_setting::sys_tray_icon) != 0 && tray_available()) {
        trace_location(QM_HERE);
        // The window is hidden after the state change has been handled, and only if it is still
        // minimised by then.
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
    // Only a double click brings the window back; other activations do nothing here.
    if (reason == QSystemTrayIcon::DoubleClick)
        bring_to_front();
}

void CMainFrame::OnTrayMenuAboutToShow(QMenu& menu)
{
    trace_location(QM_HERE);
    fill_tray_menu(menu, *this, action(32775)->isChecked());
    // While a dialog that sets g_options_open is open, the menu offers nothing; the window comes
    // to the front and a beep signals the refusal.
    if (g_options_open) {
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
    // The warning is shown once at most: the flag is kept in the profile.
    if (tray_available() || profile.get(Program_setting::tray_warning_shown) != 0)
        return;
    profile.set(Program_setting::tray_warning_shown, 1);
    report_warning("Can't place icon in system tray.");
}

void CMainFrame::OnOpenRestore()
{
    trace_location(QM_HERE);
    // Only the minimised bit is cleared, so a maximised window comes back maximised.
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
    // The flags true, true list user and built-in presets together, in the order the preset
    // commands are numbered.
    const std::vector<std::string> names = g_prefs->list_presets(true, true);
    // The cast to size_t turns an id below first_preset_command into a very large number, so the
    // single < test rejects ids on both sides. Example: first_preset_command + 2 selects the third
    // name.
    const auto position = std::size_t(id - first_preset_command);
    if (position < names.size()) {
        select_preset(names[position]);
        // The toolbar selector is updated only when it exists.
        if (g_preset_combo)
            g_preset_combo->select_name(names[position]);
    }
    trace_location(QM_HERE);
}
