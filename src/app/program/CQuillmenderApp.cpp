// SPDX-License-Identifier: GPL-3.0-or-later
#include "CQuillmenderApp.h"

#include "Background_event.h"
#include "Cleaning_prefs.h"
#include "Cleaning_service.h"
#include "D_about.h"
#include "D_Program_Opts.h"
#include "D_find_replace.h"
#include "D_opt_corrections.h"
#include "D_opt_lists.h"
#include "D_opt_misc.h"
#include "D_opt_para.h"
#include "D_opt_prop_sheet.h"
#include "D_opt_repairs.h"
#include "D_opt_spacing.h"
#include "D_preset_combo_box.h"
#include "D_welcome.h"
#include "CMainFrame.h"
#include "Profile.h"
#include "CQuillmenderDoc.h"
#include "CQuillmenderEditView.h"
#include "Settings_store.h"
#include "Termination_signals.h"
#include "Text_printer.h"
#include "apply_program_options.h"
#include "command_ids.h"
#include "config_paths.h"
#include "diagnostics.h"
#include "help_pages.h"
#include "private_files.h"
#include "program_paths.h"
#include "Auto_clean_paused.h"
#include "setting_keys.h"
#include "trace_log_file.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSessionManager>
#include <QTimer>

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
    state.g_program_folder = program_folder();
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

    state.g_prefs = settings->take_prefs();
    Cleaning_prefs& prefs = *state.g_prefs;
    prefs.copy_prefs(prefs.current_prefs, prefs.temp_prefs);
    const std::string& stored_name = prefs.stored_preset_name();
    state.g_current_preset_name.set(
        stored_name == no_preset_name || prefs.preset_exists(stored_name) ? stored_name : std::string(no_preset_name));

    // A file that cannot be opened ends the program before any window
    // exists, so no window saves settings it never read.
    std::optional<Text_file::Opened> start_file;
    if (arguments.size() > 1) {
        start_file = CQuillmenderDoc::read_file(arguments.at(1), nullptr);
        if (!start_file)
            return false;
    }

    cleaning = std::make_unique<Cleaning_service>(state, *profile, CQuillmenderEditView::max_text_bytes);
    edit_view = new CQuillmenderEditView(state, *profile, *cleaning);
    frame = new CMainFrame(state, *profile, edit_view);
    doc = new CQuillmenderDoc(state, *edit_view, *profile, frame);
    doc->setParent(frame); // goes with the frame
    connect_commands();
    if (start_file)
        doc->show_file(arguments.at(1), std::move(*start_file));
    else
        doc->OnNewDocument();

    // Started hidden with the tray in use, the window goes straight into the
    // tray: it is never shown, not even for the moment the start-up takes.
    const bool start_hidden = clean_clipboard || profile->get(Program_setting::hide_editor) != 0;
    if (!start_hidden)
        frame->show();
    edit_view->setFocus();
    frame->restore_window_state();
    {
        // What the start-up has to say (the hot key, the tray) comes as
        // notices once the window is there: a start opens no box of its own.
        const Background_event start_up;
        cleaning->start(word_list_folder());
        frame->warn_once_without_tray();
    }
    frame->show_auto_clean(cleaning->auto_clean());
    edit_view->set_tab_stops(state.g_prefs->get_temp_num(Number_key::spac_tab_stops));
    show_due_dialogs();
    if (start_hidden && !frame->minimizes_to_tray())
        frame->showMinimized();
    if (clean_clipboard)
        QTimer::singleShot(0, cleaning.get(), &Cleaning_service::clean_clipboard_for_hot_key);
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
    int answer = 0;
    if (profile->get(Program_setting::show_welcome_screen) != 0) {
        const Auto_clean_paused paused(state);
        D_welcome welcome(*profile, frame);
        answer = welcome.exec();
    }
    edit_view->warn_about_auto_clean();
    // Last: the Auto Clean warning, a modal dialog, would block the help window.
    if (answer == D_welcome::yes)
        OnGettingStarted();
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
    connect(frame->action(edit_find_next), &QAction::triggered, find_replace,
            [find_replace] { find_replace->find_next(false); });
    connect(frame->action(edit_find_previous), &QAction::triggered, find_replace,
            [find_replace] { find_replace->find_next(true); });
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
    connect(
        frame, &CMainFrame::file_dropped, this,
        [this](const QString& path) {
            if (doc->SaveModified())
                doc->OnOpenDocument(path);
        },
        Qt::QueuedConnection);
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
        const Auto_clean_paused paused(state);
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
        const Auto_clean_paused paused(state);
        confirmed = dialog.exec() == QDialog::Accepted;
    }
    if (!confirmed)
        return;
    const Text_printer text_printer(edit_view->font(), state.g_prefs->get_temp_num(Number_key::spac_tab_stops));
    if (!text_printer.print(edit_view->document_text(), printer))
        report_warning(QM_TEXT("CQuillmenderApp", "Unable to print the document."));
}

void CQuillmenderApp::OnAppAbout()
{
    trace_location(QM_HERE);
    {
        const Auto_clean_paused paused(state);
        D_about about(frame);
        about.run(tr("About Quillmend"));
    }
    trace_location(QM_HERE);
}

void CQuillmenderApp::OnGettingStarted() { open_help_page("getting-started.html"); }

// Clipboard cleaning goes on while the dialog is open; the tray menu waits.
void CQuillmenderApp::OnProgramOptions()
{
    D_Program_Opts options(state, *profile, cleaning->clipboard_watching(), cleaning->hot_key_state(),
                           cleaning->shell_extension().state(), frame);
    connect(&options, &D_Program_Opts::options_chosen, this,
            [this](const Program_options& chosen) { apply_program_options(chosen, *profile, *cleaning, *frame); });
    state.g_options_open = 1;
    options.exec();
    state.g_options_open = 0;
}

void CQuillmenderApp::OnHelpOnTheWeb() { open_support_page(support_address()); }

void CQuillmenderApp::OnOptCleaning()
{
    trace("CQuillmenderApp::OnOptCleaning()\n");
    Cleaning_prefs& prefs = *state.g_prefs;
    prefs.copy_prefs(prefs.current_prefs, prefs.temp_prefs);
    int result = QDialog::Rejected;
    {
        D_opt_prop_sheet sheet(frame);
        sheet.AddPage(new D_opt_para(state));
        sheet.AddPage(new D_opt_spacing(state));
        sheet.AddPage(new D_opt_lists(state));
        sheet.AddPage(new D_opt_misc(state));
        sheet.AddPage(new D_opt_corrections(state));
        sheet.AddPage(new D_opt_repairs(state));
        sheet.SetTitle(tr("Cleaning Options"));
        state.g_temp_preset_name = state.g_current_preset_name.value();
        const Auto_clean_paused paused(state);
        state.g_options_open = 1;
        result = sheet.DoModal();
        state.g_options_open = 0;
    }
    if (result == QDialog::Accepted) {
        prefs.copy_prefs(prefs.temp_prefs, prefs.current_prefs);
        // Stored with the preset's name; a failed store has been reported by the store.
        prefs.write_current_prefs(state.g_temp_preset_name);
        state.g_current_preset_name.set(state.g_temp_preset_name);
        edit_view->set_tab_stops(prefs.get_temp_num(Number_key::spac_tab_stops));
    } else {
        // Nothing of the dialog is left in the working copy (printing reads it).
        prefs.copy_prefs(prefs.current_prefs, prefs.temp_prefs);
        // Preset Commands may have removed the preset the current settings came from.
        const std::string& current = state.g_current_preset_name.value();
        if (current != no_preset_name && !prefs.preset_exists(current)) {
            state.g_current_preset_name.set(no_preset_name);
            prefs.write_current_prefs(no_preset_name);
        }
    }
    // Preset Commands may have created or removed presets.
    frame->toolbar()->show_presets();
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
    if (cleaning)
        cleaning->save_settings();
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
        cleaning->clean_clipboard_for_hot_key();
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
    cleaning.reset();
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
