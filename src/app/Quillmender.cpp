// SPDX-License-Identifier: GPL-3.0-or-later
#include "Quillmender.h"

#include "Cleaning_prefs.h"
#include "D_about.h"
#include "D_Program_Opts.h"
#include "D_find_replace.h"
#include "D_opt_corrections.h"
#include "D_opt_lists.h"
#include "D_opt_misc.h"
#include "D_opt_para.h"
#include "D_opt_prop_sheet.h"
#include "D_opt_spacing.h"
#include "D_preset_combo_box.h"
#include "D_welcome.h"
#include "MainFrm.h"
#include "Profile.h"
#include "QuillmenderDoc.h"
#include "QuillmenderEditView.h"
#include "Settings_store.h"
#include "Termination_signals.h"
#include "Text_printer.h"
#include "command_ids.h"
#include "config_paths.h"
#include "diagnostics.h"
#include "help_pages.h"
#include "private_files.h"
#include "program_paths.h"
#include "program_state.h"
#include "setting_keys.h"
#include "trace_log_file.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSessionManager>
#include <QTimer>
#include <QUrl>

#include <filesystem>

namespace {

// Opens the trace log in the state folder, making the folder (private) first:
// path receives the log's name, why the reason it cannot be opened.
bool open_log(std::string& path, QString& why)
{
    path = trace_log_path();
    const std::string folder = std::filesystem::path(path).parent_path().string();
    if (const int status = make_private_folder(folder)) {
        why = CQuillmenderApp::tr("The folder \"%1\" %2.")
                  .arg(QString::fromStdString(folder), QString::fromStdString(file_problem_text(status).shown()));
        return false;
    }
    int error = 0;
    std::FILE* log = open_trace_log_file(folder, path, error);
    if (!log) {
        why = CQuillmenderApp::tr("It %1.").arg(QString::fromStdString(file_problem_text(error).shown()));
        return false;
    }
    set_trace_log(log);
    return true;
}

} // namespace

CQuillmenderApp::CQuillmenderApp() = default;

CQuillmenderApp::~CQuillmenderApp() { delete frame; }

bool CQuillmenderApp::InitInstance(const QStringList& arguments, bool clean_clipboard)
{
    g_program_folder = program_folder();
    std::string log_path;
    QString why;
    if (!open_log(log_path, why)) {
        QMessageBox::warning(nullptr, tr("CRITICAL ERROR"),
                             tr("Unable to open file \"%1\".  %2").arg(QString::fromStdString(log_path), why));
        return false;
    }
    trace("Initializing...\n");
    if (log_path != trace_log_path()) {
        const std::string note = "Another running copy of Quillmend writes \"" + trace_log_path() +
                                 "\": this copy writes \"" + log_path + "\".\n";
        trace(note.c_str());
        console_print("%s", note.c_str());
    }

    // First-run values, presets, current settings and their preset's name,
    // read as one change; or, when the file cannot be used, settings in memory.
    settings = std::make_unique<Settings_store>(registry_path());
    profile = std::make_unique<Profile>(settings->registry(), registry_company_key);
    g_auto_clean_allowed = 1;

    g_prefs = settings->take_prefs().release();
    g_prefs->copy_prefs(g_prefs->current_prefs, g_prefs->temp_prefs);
    g_current_preset_name = g_prefs->stored_preset_name();
    if (g_current_preset_name != no_preset_name && !g_prefs->preset_exists(g_current_preset_name))
        g_current_preset_name = no_preset_name;

    // A file that cannot be opened ends the program before any window
    // exists, so no window saves settings it never read.
    std::optional<Text_file::Opened> start_file;
    if (arguments.size() > 1) {
        start_file = CQuillmenderDoc::read_file(arguments.at(1), nullptr);
        if (!start_file)
            return false;
    }

    edit_view = new CQuillmenderEditView(*g_prefs, *profile);
    frame = new CMainFrame(*profile, edit_view);
    doc = new CQuillmenderDoc(*edit_view, *profile, frame);
    doc->setParent(frame); // goes with the frame
    connect_commands();
    if (start_file)
        doc->show_file(arguments.at(1), std::move(*start_file));
    else
        doc->OnNewDocument();

    frame->show();
    edit_view->setFocus();
    g_edit_view = edit_view;
    frame->restore_window_state();
    edit_view->initialize_editor(word_list_folder());
    frame->show_auto_clean(edit_view->auto_clean());
    edit_view->set_tab_stops(g_prefs->get_temp_num(Number_key::spac_tab_stops));
    g_preset_combo->select_name(g_current_preset_name);
    show_due_dialogs();
    if (clean_clipboard || profile->get(Program_setting::hide_editor) != 0)
        frame->showMinimized();
    if (clean_clipboard)
        QTimer::singleShot(0, edit_view, &CQuillmenderEditView::OnCleanClipboardText);
    // From the event loop on, which the start-up dialogs' loops are not.
    termination = std::make_unique<Termination_signals>();
    connect(termination.get(), &Termination_signals::received, this, [this](int signal_number) {
        trace(("Signal " + std::to_string(signal_number) + " received: ending.\n").c_str());
        end_session();
    });
    // The session manager asks before it ends the session; the termination
    // signal that follows ends the program.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { save_settings(); });
    trace("Initialization Complete.\n");
    return true;
}

void CQuillmenderApp::show_due_dialogs()
{
    if (profile->get(Program_setting::show_welcome_screen) != 0) {
        int answer = 0;
        {
            const Auto_clean_paused paused;
            D_welcome welcome(*profile, frame);
            answer = welcome.exec();
        }
        if (answer == D_welcome::yes)
            OnGettingStarted();
    }
    edit_view->warn_about_auto_clean();
}

void CQuillmenderApp::connect_commands()
{
    connect(frame->action(file_new), &QAction::triggered, this, &CQuillmenderApp::OnFileNew);
    connect(frame->action(file_open), &QAction::triggered, this, &CQuillmenderApp::OnFileOpen);
    connect(frame->action(file_save), &QAction::triggered, doc, &CQuillmenderDoc::OnFileSave);
    connect(frame->action(file_save_as), &QAction::triggered, doc, &CQuillmenderDoc::OnFileSaveAs);
    connect(frame->action(file_print), &QAction::triggered, this, &CQuillmenderApp::OnFilePrint);
    connect(frame->action(file_exit), &QAction::triggered, frame, &QWidget::close);
    connect(frame, &CMainFrame::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    connect(frame->action(help_about), &QAction::triggered, this, &CQuillmenderApp::OnAppAbout);
    auto* find_replace = new D_find_replace(*edit_view, frame);
    connect(frame->action(edit_find), &QAction::triggered, find_replace, &D_find_replace::show_find);
    connect(frame->action(edit_replace), &QAction::triggered, find_replace, &D_find_replace::show_replace);
    connect(frame->action(help_getting_started), &QAction::triggered, this, &CQuillmenderApp::OnGettingStarted);
    connect(frame->action(options_program), &QAction::triggered, this, &CQuillmenderApp::OnProgramOptions);
    for (Command_id help_command : {help_topics, help_context_sensitive, help_current_task})
        connect(frame->action(help_command), &QAction::triggered, this, [] { open_help_page("index.html"); });
    connect(frame->action(help_on_the_web), &QAction::triggered, this, &CQuillmenderApp::OnHelpOnTheWeb);
    connect(frame->action(options_cleaning), &QAction::triggered, this, &CQuillmenderApp::OnOptCleaning);
    connect(doc, &CQuillmenderDoc::title_changed, frame, &CMainFrame::set_document_title);
    connect(edit_view->document(), &QTextDocument::modificationChanged, frame, &QWidget::setWindowModified);
    // A close that goes ahead begins the exit: what the windows save from
    // here on is stored as one change at the end (ExitInstance).
    frame->query_close = [this] {
        if (!doc->SaveModified())
            return false;
        profile->hold_writes();
        return true;
    };
    // Queued, so that the program that dragged the file is not kept waiting
    // while the unsaved-document question is open.
    connect(frame, &CMainFrame::file_dropped, this, [this](const QString& path) {
        if (doc->SaveModified())
            doc->OnOpenDocument(path);
    }, Qt::QueuedConnection);
}

void CQuillmenderApp::OnFileNew()
{
    if (doc->SaveModified())
        doc->OnNewDocument();
}

void CQuillmenderApp::OnFileOpen()
{
    QString file;
    {
        const Auto_clean_paused paused;
        file = QFileDialog::getOpenFileName(frame, tr("Open"), QFileInfo(doc->path_name()).path(),
                                            CQuillmenderDoc::file_filter());
    }
    if (!file.isEmpty() && doc->SaveModified())
        doc->OnOpenDocument(file);
}

void CQuillmenderApp::OnFilePrint()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(doc->title());
    QPrintDialog dialog(&printer, frame);
    bool confirmed = false;
    {
        const Auto_clean_paused paused;
        confirmed = dialog.exec() == QDialog::Accepted;
    }
    if (!confirmed)
        return;
    const Text_printer text_printer(edit_view->font(), g_prefs->get_temp_num(Number_key::spac_tab_stops));
    if (!text_printer.print(edit_view->document_text(), printer))
        report_warning(QM_TEXT("CQuillmenderApp", "Unable to print the document."));
}

void CQuillmenderApp::OnAppAbout()
{
    trace_location(QM_HERE);
    {
        const Auto_clean_paused paused;
        D_about about(frame);
        about.run(tr("About Quillmend"));
    }
    trace_location(QM_HERE);
}

void CQuillmenderApp::OnGettingStarted() { open_help_page("getting-started.html"); }

// Clipboard cleaning goes on while the dialog is open; the tray menu waits.
void CQuillmenderApp::OnProgramOptions()
{
    D_Program_Opts options(*profile, frame);
    g_options_open = 1;
    options.exec();
    g_options_open = 0;
}

void CQuillmenderApp::OnHelpOnTheWeb() { QDesktopServices::openUrl(QUrl(QString::fromStdString(support_address()))); }

void CQuillmenderApp::OnOptCleaning()
{
    trace("CQuillmenderApp::OnOptCleaning()\n");
    g_prefs->copy_prefs(g_prefs->current_prefs, g_prefs->temp_prefs);
    int result = QDialog::Rejected;
    {
        D_opt_prop_sheet sheet(frame);
        sheet.AddPage(new D_opt_para);
        sheet.AddPage(new D_opt_spacing);
        sheet.AddPage(new D_opt_lists);
        sheet.AddPage(new D_opt_misc);
        sheet.AddPage(new D_opt_corrections);
        sheet.SetTitle(tr("Cleaning Options"));
        g_temp_preset_name = g_current_preset_name;
        const Auto_clean_paused paused;
        g_options_open = 1;
        result = sheet.DoModal();
        g_options_open = 0;
    }
    // Preset Commands may have created or removed presets.
    g_preset_combo->init(true, true, true);
    if (result == QDialog::Accepted) {
        g_prefs->copy_prefs(g_prefs->temp_prefs, g_prefs->current_prefs);
        // Stored with the preset's name; a failed store has been reported by the store.
        g_prefs->write_current_prefs(g_temp_preset_name);
        g_current_preset_name = g_temp_preset_name;
        edit_view->set_tab_stops(g_prefs->get_temp_num(Number_key::spac_tab_stops));
    } else {
        // Nothing of the dialog is left in the working copy (printing reads it).
        g_prefs->copy_prefs(g_prefs->current_prefs, g_prefs->temp_prefs);
        // Preset Commands may have removed the preset the current settings came from.
        if (g_current_preset_name != no_preset_name && !g_prefs->preset_exists(g_current_preset_name)) {
            g_current_preset_name = no_preset_name;
            g_prefs->write_current_prefs(g_current_preset_name);
        }
    }
    g_preset_combo->select_name(g_current_preset_name);
    trace("exit CQuillmenderApp::OnOptCleaning()\n");
}

void CQuillmenderApp::end_session()
{
    if (frame)
        frame->close_for_session_end();
}

void CQuillmenderApp::save_settings()
{
    if (frame)
        frame->save_settings();
    if (edit_view)
        edit_view->save_settings();
}

void CQuillmenderApp::OnOtherLaunch(const Instance_link::Request& request)
{
    trace_location(QM_HERE);
    if (!frame)
        return;
    // The toolkit hands the token to the compositor when the window asks to be active.
    if (!request.activation_token.isEmpty())
        qputenv("XDG_ACTIVATION_TOKEN", request.activation_token.toUtf8());
    if (!request.file.isEmpty()) {
        frame->bring_to_front();
        if (doc->SaveModified())
            doc->OnOpenDocument(request.file);
    }
    if (request.clean_clipboard)
        edit_view->OnCleanClipboardText();
    if (request.file.isEmpty() && !request.clean_clipboard)
        frame->bring_to_front();
}

int CQuillmenderApp::ExitInstance()
{
    termination.reset();
    // The windows save their own settings as they go, as one change: another
    // program that holds the store keeps the program waiting once at most.
    // The current preset's name was stored with the current settings.
    if (profile)
        profile->hold_writes();
    delete frame;
    frame = nullptr;
    edit_view = nullptr;
    doc = nullptr;
    g_edit_view = nullptr;
    if (profile)
        if (const int status = profile->write_held())
            report_warning(
                QM_TEXT("CQuillmenderApp", "Unable to save the program settings: the settings file \"%1\" %2.")
                    .arg(registry_path())
                    .arg(file_problem_text(status)));
    trace("CQuillmenderApp::ExitInstance()\n");
    close_trace_log();
    return 0;
}
