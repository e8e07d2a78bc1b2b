// SPDX-License-Identifier: GPL-3.0-or-later
// The application: start-up in its fixed order (trace log, program settings,
// the settings store, document, main window and editor, the dialogs that are
// due), the application's commands, and shutdown.
#pragma once

#include "Instance_link.h"
#include "Program_context.h"

#include <QObject>
#include <QStringList>

#include <memory>

class CMainFrame;
class Cleaning_service;
class CQuillmenderDoc;
class CQuillmenderEditView;
class Profile;
class Settings_store;
class Termination_signals;

class CQuillmenderApp : public QObject {
    Q_OBJECT

public:
    CQuillmenderApp();
    ~CQuillmenderApp() override;

    // arguments: the program, then the file to open if any. With
    // clean_clipboard the program starts hidden in the tray (minimised
    // without a tray) and cleans the clipboard. False when the program
    // cannot run (the caller then calls ExitInstance).
    bool InitInstance(const QStringList& arguments, bool clean_clipboard = false);
    // Closes the windows, which save their own settings, as one change that
    // waits for another program once at most; closes the trace log and
    // returns the exit code.
    int ExitInstance();

    CMainFrame* main_frame() const { return frame; }
    CQuillmenderEditView* view() const { return edit_view; }
    CQuillmenderDoc* document() const { return doc; }
    Cleaning_service& services() { return *cleaning; }
    Program_context& context() { return state; }

public slots:
    void OnFileNew();
    void OnFileOpen();
    void OnFilePrint();
    void OnAppAbout();
    void OnGettingStarted();
    void OnProgramOptions();
    void OnHelpOnTheWeb();
    // Cleaning Options: the option pages edit a working copy of the current
    // settings; OK makes it current and stores it, Cancel drops it.
    void OnOptCleaning();

    // The end of the desktop session or a termination signal: the program
    // ends as through File > Exit, keeping every setting, without asking
    // about the unsaved document.
    void end_session();
    // Stores every setting the program keeps in memory (placement, bars,
    // font size, Auto Clean).
    void save_settings();
    // Another launch's request: a file is opened here (after the question
    // about unsaved text), the clipboard cleaned, and with neither the
    // window shown, raised and made active.
    void OnOtherLaunch(const Instance_link::Request& request);

private:
    void connect_commands();
    void show_due_dialogs();

    // Declared first: the windows, deleted before it, use it until they go.
    Program_context state;
    std::unique_ptr<Settings_store> settings;
    std::unique_ptr<Profile> profile;
    // Made before the windows and freed after them: the editor view uses it.
    std::unique_ptr<Cleaning_service> cleaning;
    CMainFrame* frame = nullptr;
    CQuillmenderEditView* edit_view = nullptr;
    CQuillmenderDoc* doc = nullptr;
    std::unique_ptr<Termination_signals> termination;
};
