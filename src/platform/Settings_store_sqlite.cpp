// SPDX-License-Identifier: GPL-3.0-or-later
#include "Settings_store.h"

#include "Cleaning_prefs.h"
#include "Sqlite_registry.h"
#include "diagnostics.h"
#include "private_files.h"

#include <cerrno>
#include <filesystem>

namespace {

// "The settings file "..." is damaged." or "The folder "..." ..." for the
// folder the file is in.
Message what_is_wrong(const std::string& path, const std::string& problem, int status)
{
    const bool store_file = problem.rfind(path, 0) == 0; // the file or one of its journal files
    return (store_file ? QM_TEXT("Settings_store", "The settings file \"%1\" %2.")
                       : QM_TEXT("Settings_store", "The folder \"%1\" %2."))
        .arg(problem)
        .arg(file_problem_text(status));
}

// A file that cannot be used as a store at all: moving it aside is the way forward.
bool is_unusable_file(int status)
{
    return status == file_damaged || status == EACCES || status == EPERM || status == EISDIR || status == EINVAL;
}

// A file that is not the user's own, or in a folder others can write to, is
// not read at all: its settings could be someone else's.
bool is_untrusted(int status) { return status == file_not_owned || status == folder_open_to_others || status == ELOOP; }

const Message nothing_saved = QM_TEXT("Settings_store", "  Nothing is saved until Quillmend is started again.");

} // namespace

Settings_store::Settings_store(const std::string& store_path) : path(store_path)
{
    std::string problem;
    if (const int status = load_file(problem))
        go_on_without_file(status, problem);
}

int Settings_store::load_file(std::string& problem)
{
    std::unique_ptr<Sqlite_registry> file;
    if (const int status = Sqlite_registry::open(path, file, &problem))
        return status;
    problem = path;
    return load(std::move(file));
}

void Settings_store::go_on_without_file(int status, const std::string& problem)
{
    const Message what = what_is_wrong(path, problem, status);
    if (is_unusable_file(status) && problem == path) {
        const std::string aside = Sqlite_registry::aside_name(path);
        const Message question =
            QM_TEXT("Settings_store", "%1\n\nMove it aside as \"%2\" and start with the first-start settings?  With "
                                      "No, Quillmend starts with them this time only and leaves the file as it is.")
                .arg(what)
                .arg(std::filesystem::path(aside).filename().string());
        if (!ask_question(question)) {
            start_in_memory(std::nullopt);
            return;
        }
        if (const int moved = Sqlite_registry::move_aside(path, aside)) {
            start_in_memory(QM_TEXT("Settings_store", "Unable to move \"%1\" aside: it %2.")
                                .arg(path)
                                .arg(file_problem_text(moved)) +
                            nothing_saved);
            return;
        }
        std::string new_problem;
        if (const int again = load_file(new_problem))
            start_in_memory(what_is_wrong(path, new_problem, again) + nothing_saved);
        return;
    }
    if (!is_untrusted(status)) {
        std::unique_ptr<Sqlite_registry> copy;
        if (Sqlite_registry::open_snapshot(path, copy) == 0 && load(std::move(copy)) == 0) {
            report_warning(what + QM_TEXT("Settings_store", "  Quillmend starts with the settings it holds.") +
                           nothing_saved);
            return;
        }
    }
    start_in_memory(what + QM_TEXT("Settings_store", "  Quillmend starts with the first-start settings.") +
                    nothing_saved);
}

// The first-start settings in a store that is never saved; message (if any)
// says why.
void Settings_store::start_in_memory(const std::optional<Message>& message)
{
    if (message)
        report_warning(*message);
    std::unique_ptr<Sqlite_registry> memory;
    if (Sqlite_registry::open_empty(memory) != 0 || load(std::move(memory)) != 0) {
        report_critical(QM_TEXT("Settings_store", "Unable to hold the settings in memory."));
        fatal_exit();
    }
}
