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
#include "Sqlite_registry.h"
#include "Termination_signals.h"
#include "Text_printer.h"
#include "config_paths.h"
#include "diagnostics.h"
#include "help_pages.h"
#include "program_paths.h"
#include "program_state.h"
#include "setting_keys.h"

#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QSessionManager>
#include <QUrl>

#include <filesystem>

namespace {

// Opens the trace log in the state folder, making the folder (private) first.
bool open_log(const std::string& path)
{
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::filesystem::create_directories(folder, error);
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    return open_trace_log(path);
}

} // namespace

CQuillmenderApp::CQuillmenderApp() = default;

CQuillmenderApp::~CQuillmenderApp() { delete frame; }

bool CQuillmenderApp::InitInstance(const QStringList& arguments)
{
    g_program_folder = program_folder();
    const std::string log_path = trace_log_path();
    if (!open_log(log_path)) {
        QMessageBox::warning(nullptr, QStringLiteral("CRITICAL ERROR"),
                             QStringLiteral("Unable to open file \"%1\".").arg(QString::fromStdString(log_path)));
        return false;
    }
    trace("Initializing...\n");

    if (const int status = Sqlite_registry::open(registry_path(), registry)) {
        report_critical_code("Unable to access preset area.", status);
        fatal_exit();
    }
    profile = std::make_unique<Profile>(*registry, registry_company_key);
    profile->write_first_run_settings();
    g_auto_clean_allowed = 1;

    g_prefs = new Cleaning_prefs(*registry, registry_company_key);
    g_prefs->copy_prefs(g_prefs->current_prefs, g_prefs->temp_prefs);
    g_current_preset_name = profile->GetProfileString("Settings", "Current Preset", "Full Cleaning");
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
    edit_view->set_tab_stops(g_prefs->get_temp_num("spac-tab stops"));
    g_preset_combo->select_name(g_current_preset_name);
    termination = std::make_unique<Termination_signals>();
    connect(termination.get(), &Termination_signals::received, this, [this](int signal_number) {
        trace(("Signal " + std::to_string(signal_number) + " received: ending.\n").c_str());
        end_session();
    });
    // The session manager asks before it ends the session; the termination
    // signal that follows ends the program.
    connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { save_settings(); });
    show_due_dialogs();
    if (profile->GetProfileInt("Settings", "Hide Editor", 0) != 0)
        frame->showMinimized();
    trace("Initialization Complete.\n");
    return true;
}

void CQuillmenderApp::show_due_dialogs()
{
    if (profile->GetProfileInt("Settings", "Show Welcome Screen", 1) != 0) {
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
    connect(frame->action(57600), &QAction::triggered, this, &CQuillmenderApp::OnFileNew);
    connect(frame->action(57601), &QAction::triggered, this, &CQuillmenderApp::OnFileOpen);
    connect(frame->action(57603), &QAction::triggered, doc, &CQuillmenderDoc::OnFileSave);
    connect(frame->action(57604), &QAction::triggered, doc, &CQuillmenderDoc::OnFileSaveAs);
    connect(frame->action(57607), &QAction::triggered, this, &CQuillmenderApp::OnFilePrint);
    connect(frame->action(57665), &QAction::triggered, frame, &QWidget::close);
    connect(frame, &CMainFrame::closed, qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    connect(frame->action(57664), &QAction::triggered, this, &CQuillmenderApp::OnAppAbout);
    auto* find_replace = new D_find_replace(*edit_view, frame);
    connect(frame->action(57636), &QAction::triggered, find_replace, &D_find_replace::show_find);
    connect(frame->action(57641), &QAction::triggered, find_replace, &D_find_replace::show_replace);
    connect(frame->action(32786), &QAction::triggered, this, &CQuillmenderApp::OnGettingStarted);
    connect(frame->action(32799), &QAction::triggered, this, &CQuillmenderApp::OnProgramOptions);
    for (int help_command : {57667, 57669, 57670})
        connect(frame->action(help_command), &QAction::triggered, this, [] { open_help_page("index.html"); });
    connect(frame->action(32810), &QAction::triggered, this, &CQuillmenderApp::OnHelpOnTheWeb);
    connect(frame->action(32777), &QAction::triggered, this, &CQuillmenderApp::OnOptCleaning);
    connect(doc, &CQuillmenderDoc::title_changed, frame, &CMainFrame::set_document_title);
    connect(edit_view->document(), &QTextDocument::modificationChanged, frame, &QWidget::setWindowModified);
    frame->query_close = [this] { return doc->SaveModified(); };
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
        file = QFileDialog::getOpenFileName(frame, QStringLiteral("Open"), QFileInfo(doc->path_name()).path(),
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
    const Text_printer text_printer(edit_view->font(), g_prefs->get_temp_num("spac-tab stops"));
    if (!text_printer.print(edit_view->document_text(), printer))
        report_warning("Unable to print the document.");
}

void CQuillmenderApp::OnAppAbout()
{
    trace_location(QM_HERE);
    {
        const Auto_clean_paused paused;
        D_about about(frame);
        about.run(QStringLiteral("About Quillmend"));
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

void CQuillmenderApp::OnHelpOnTheWeb() { QDesktopServices::openUrl(QUrl(QString::fromUtf8(support_address()))); }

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
        sheet.SetTitle("Cleaning Options");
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
        // A failed store has been reported by the store.
        g_prefs->write_prefs_to_reg(g_prefs->current_prefs, g_prefs->current_key, std::nullopt);
        g_current_preset_name = g_temp_preset_name;
        edit_view->set_tab_stops(g_prefs->get_temp_num("spac-tab stops"));
    } else {
        // Nothing of the dialog is left in the working copy (printing reads it).
        g_prefs->copy_prefs(g_prefs->current_prefs, g_prefs->temp_prefs);
        // Preset Commands may have removed the preset the current settings came from.
        if (g_current_preset_name != no_preset_name && !g_prefs->preset_exists(g_current_preset_name))
            g_current_preset_name = no_preset_name;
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
    profile->WriteProfileString("Settings", "Current Preset", g_current_preset_name);
}

int CQuillmenderApp::ExitInstance()
{
    termination.reset();
    // The windows save their own settings as they go.
    delete frame;
    frame = nullptr;
    edit_view = nullptr;
    doc = nullptr;
    g_edit_view = nullptr;
    trace("CQuillmenderApp::ExitInstance()\n");
    close_trace_log();
    if (profile)
        profile->WriteProfileString("Settings", "Current Preset", g_current_preset_name);
    return 0;
}
