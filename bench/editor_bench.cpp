// SPDX-License-Identifier: GPL-3.0-or-later
// Times how long the editor's commands block the window on large texts: Clean
// Everything, its Undo, Clean Selected on the first half of the text and
// pasting the text into an empty document, each including the events and
// layout that follow it, on a shown 800x600 editor. Prints each median next
// to the median time quillmend-clean (next to this program) takes to clean the
// same file with the same preset (a whole run of the program: start-up, word
// lists, reading, cleaning, writing), and the time the engine alone takes to
// clean the text in this program.
//
// usage: editor_bench FILE...   (runs offscreen unless QT_QPA_PLATFORM says otherwise)
#include "Cleaning_prefs.h"
#include "Cleaning_service.h"
#include "Profile.h"
#include "Program_context.h"
#include "CQuillmenderEditView.h"
#include "Sqlite_registry.h"
#include "Text_cleaner.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QScrollBar>
#include <QTextCursor>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <unistd.h>

namespace {

constexpr int runs = 5;
constexpr const char* preset = "Full Cleaning";

double median(std::vector<double> seconds)
{
    std::sort(seconds.begin(), seconds.end());
    return seconds[seconds.size() / 2];
}

// Lets the window catch up with a command: pending events, then the layout
// and painting of what is on screen at the caret.
void settle(CQuillmenderEditView& view)
{
    QCoreApplication::processEvents();
    view.ensureCursorVisible();
    view.viewport()->repaint();
    QCoreApplication::processEvents();
}

// Seconds from before prepare's end to after command and the window settled, median of the runs.
double time_command(CQuillmenderEditView& view, const std::function<void()>& prepare,
                    const std::function<void()>& command)
{
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        prepare();
        settle(view);
        QElapsedTimer timer;
        timer.start();
        command();
        settle(view);
        seconds.push_back(timer.nsecsElapsed() / 1e9);
    }
    return median(seconds);
}

double time_filter(const QString& clean, const QString& file)
{
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        QProcess filter;
        filter.setStandardOutputFile(QProcess::nullDevice());
        QElapsedTimer timer;
        timer.start();
        filter.start(clean, {"-p", preset, file});
        filter.waitForFinished(-1);
        seconds.push_back(timer.nsecsElapsed() / 1e9);
        if (filter.exitStatus() != QProcess::NormalExit || filter.exitCode() != 0)
            std::fprintf(stderr, "warning: quillmend-clean failed on %s\n", qPrintable(file));
    }
    return median(seconds);
}

void select(CQuillmenderEditView& view, int start, int end)
{
    QTextCursor cursor = view.textCursor();
    cursor.setPosition(start);
    cursor.setPosition(end, QTextCursor::KeepAnchor);
    view.setTextCursor(cursor);
}

} // namespace

int main(int argc, char** argv)
{
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: editor_bench FILE...\n");
        return 2;
    }
    const QString bin = QCoreApplication::applicationDirPath();
    const QString clean = bin + "/quillmend-clean";

    // The settings store lives in a fresh temporary folder, as in the GUI tests.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("qm_editor_bench_" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    std::unique_ptr<Sqlite_registry> registry;
    if (Sqlite_registry::open((folder / "registry.db").string(), registry) != 0) {
        std::fprintf(stderr, "cannot open a settings store in %s\n", folder.c_str());
        return 1;
    }
    {
        Profile profile(*registry, "Corvanta");
        Program_context context(std::make_unique<Cleaning_prefs>());
        Cleaning_prefs& prefs = *context.g_prefs;
        prefs.copy_prefs(prefs.get_preset(preset), prefs.current_prefs);
        Cleaning_service services(context, profile, CQuillmenderEditView::max_text_bytes);
        CQuillmenderEditView view(context, profile, services);
        services.text_cleaner().engine.load_word_lists(bin.toStdString());
        view.resize(800, 600);
        view.show();
        settle(view);

        std::printf("%-12s %-24s %10s %10s %10s %8s\n", "text", "command", "editor (s)", "filter (s)", "engine (s)",
                    "editor / filter");
        for (int i = 1; i < argc; ++i) {
            QFile file(argv[i]);
            if (!file.open(QIODevice::ReadOnly)) {
                std::fprintf(stderr, "cannot read %s\n", argv[i]);
                return 1;
            }
            const QByteArray bytes = file.readAll();
            const QString text = QString::fromUtf8(bytes);
            const double filter = time_filter(clean, argv[i]);
            const std::string utf8 = bytes.toStdString();
            const double engine = time_command(
                view, [] {}, [&] { services.text_cleaner().engine.clean_text(utf8); });
            const auto load = [&] { view.set_document_text(text); };

            const double clean_all = time_command(view, load, [&] { view.OnCleanEverything(); });
            const bool cleaned = view.document_text() != text;
            const double undo = time_command(
                view, [&] { load(); view.OnCleanEverything(); },
                [&] { view.undo(); });
            const bool undo_exact = view.document_text() == text;
            const double clean_half = time_command(
                view, [&] { load(); select(view, 0, static_cast<int>(text.size() / 2)); },
                [&] { view.OnCleanSelected(); });
            const double paste = time_command(
                view, [&] { view.set_document_text(QString()); QGuiApplication::clipboard()->setText(text); },
                [&] { view.paste(); });
            const bool pasted_all = view.document_text() == text;

            const QString name = QString::number(bytes.size()) + " B";
            const std::pair<const char*, double> rows[] = {
                {"Clean Everything", clean_all}, {"Undo", undo}, {"Clean Selected (half)", clean_half}, {"Paste", paste}};
            for (const auto& [command, seconds] : rows)
                std::printf("%-12s %-24s %10.3f %10.3f %10.3f %8.1f\n", qPrintable(name), command, seconds, filter,
                            engine, seconds / filter);
            if (!cleaned)
                std::printf("warning: Clean Everything left the text as it was\n");
            if (!undo_exact)
                std::printf("warning: Undo did not restore the exact text\n");
            if (!pasted_all)
                std::printf("warning: the pasted text differs from the text\n");
        }
    }
    registry.reset();
    std::filesystem::remove_all(folder);
    return 0;
}
