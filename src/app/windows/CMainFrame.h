// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the editor view framed by the menu bar, the toolbar and the
// status bar with its "AUTO" pane. It remembers its placement, the visibility
// of its bars and the editor's font size, and offers the font-size commands.
// A file dropped onto the window or the editor is handed on to be opened.
#pragma once

#include "ToolbarPresets.h"
#include "command_ids.h"

#include <QMainWindow>
#include <QSystemTrayIcon>
#include <QRect>

#include <functional>
#include <map>
#include <string>

class CQuillmenderEditView;
class Profile;
class Program_context;
class QLabel;
class QMenu;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    // Builds the menus, the bars and the status panes and places the window as saved.
    CMainFrame(Program_context& context, Profile& profile, CQuillmenderEditView* view);
    // Saves "Show Toolbar" and "Show Status Bar".
    ~CMainFrame() override;

    // The command with that id (its object name is the id), or null.
    QAction* action(int id) const;
    ToolbarPresets* toolbar() const { return tool_bar; }
    Program_context& program_context() const { return context; }

    // Start-up, once the frame is shown: maximises if it was maximised when
    // closed and applies the saved font size.
    void restore_window_state();
    // "AUTO" in its status pane, or nothing.
    void set_auto_indicator(bool on);
    void set_lock_indicators(bool caps, bool num, bool scroll);
    // Caption "<name> - Quillmend"; the modified marker follows setWindowModified.
    void set_document_title(const QString& name);

    // Where a window saved at x, y with size w x h goes on a work area whose
    // right and bottom edges (exclusive) are R and B.
    static QRect place_window(int x, int y, int w, int h, int R, int B);

    // A click on the tray icon: a double-click restores the window (the tray
    // opens the icon's menu itself).
    void OnTrayNotify(QSystemTrayIcon::ActivationReason reason);
    // The tray menu is about to open: it is filled anew, so that "Current
    // Preset" is current. While an options dialog is open, which the menu's
    // commands could change under it, the window comes forward with a beep
    // and the menu offers nothing.
    void OnTrayMenuAboutToShow(QMenu& menu);
    // Warns "Can't place icon in system tray.", with what that means, the
    // first time the tray icon was added on a desktop without a tray, never again.
    void warn_once_without_tray();
    // Whether minimising puts the window into the tray: the tray icon is in
    // use and the desktop has a tray.
    bool minimizes_to_tray() const;
    // Open/Restore Editor: shows the window, restored.
    void OnOpenRestore();
    // Shows the window, restored, raised and active (from the tray if hidden).
    void bring_to_front();
    // The tray menu's preset command id: the preset at id - tray_first_preset
    // of the store's list becomes current.
    void OnPresetCommand(int id);
    // Auto Clean's check marks and the "AUTO" pane.
    void show_auto_clean(bool on);

    // Asked before the window closes (the unsaved-document question); false keeps it open.
    std::function<bool()> query_close;
    // Closes the window for the end of the session: as File > Exit, but
    // without the unsaved-document question, which nobody is there to answer.
    void close_for_session_end();
    // Stores the placement and the bars' visibility now (the session manager
    // asks for this before it ends the session).
    void save_settings();

signals:
    // A drop brought local files: path is the first of them.
    void file_dropped(const QString& path);
    // The window closed for good: the program ends.
    void closed();

protected:
    // Saves the normal placement and the maximised state when the window closes.
    void closeEvent(QCloseEvent* event) override;
    // Minimising hides the window into the tray when the tray icon is in
    // use and the desktop has a tray to bring it back from.
    void changeEvent(QEvent* event) override;
    // No menu of bars on a right click: the View menu shows and hides them.
    QMenu* createPopupMenu() override { return nullptr; }
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    // Takes file drops away from the editor, which would insert their
    // addresses as text; other drops reach the editor as usual.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build_menus();
    void build_toolbar();
    void build_status_bar();
    void connect_view();
    void place_from_settings();
    void save_placement();
    void save_bars();

    void on_font_size(Command_id id, int points);
    void on_other_font_size();
    // Checks the font-size item id and unchecks the other six.
    void check_font_item(Command_id id);
    void update_edit_commands();
    // Accepts a drop of local files and, for the drop itself, emits file_dropped.
    bool take_file_drop(QEvent* event);

    Program_context& context;
    Profile& profile;
    CQuillmenderEditView* view;
    std::map<int, QAction*> actions;
    ToolbarPresets* tool_bar = nullptr;
    QLabel* auto_pane = nullptr;
    QLabel* caps_pane = nullptr;
    QLabel* num_pane = nullptr;
    QLabel* scroll_pane = nullptr;
    int show_toolbar = 1;
    int show_status_bar = 1;
    Command_id checked_font_item = no_command;
    bool session_ending = false;
};
