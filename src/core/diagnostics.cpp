// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagnostics.h"

#include "Background_event.h"
#include "os_files.h"
#include "program_paths.h"

#include <cerrno>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

// The open trace log; while it is null every log write is skipped.
std::FILE* g_log = nullptr;

void present_on_stderr(Report_level, const std::string& caption, const std::string& message)
{
    std::string line = caption + ": " + message;
    // Line breaks become spaces and trailing spaces are removed, so each report stays one line on
    // stderr: "WARNING" with "Disk full\n" prints "WARNING: Disk full".
    for (char& c : line)
        if (c == '\n' || c == '\r')
            c = ' ';
    while (!line.empty() && line.back() == ' ')
        line.pop_back();
    std::fprintf(stderr, "%s\n", line.c_str());
}

Report_presenter& presenter()
{
    static Report_presenter current = present_on_stderr;
    return current;
}

bool answer_no(const std::string&, const std::string&) { return false; }

Question_presenter& question_presenter()
{
    // With no presenter installed, every question is answered No.
    static Question_presenter current = answer_no;
    return current;
}

void write_log(const std::string& text)
{
    if (!g_log)
        return;
    std::fputs(text.c_str(), g_log);
    // Each write is flushed, so the log holds every line written before a crash or _Exit.
    std::fflush(g_log);
}

void report(Report_level level, const char* log_prefix, const Message& caption, const Message& message)
{
    // The log always gets the English; the presenter gets both texts through the installed
    // translator.
    write_log(log_prefix + message.english() + "\n");
    presenter()(level, caption.shown(), message.shown());
}

Message with_system_text(const Message& message, int code)
{
    std::string text = system_error_text(code);
    if (code == 0 || text.empty())
        return message;
    // With code 0 or no system text the message is unchanged; otherwise the text follows after two
    // spaces as an untranslated part.
    return message + "  " + text;
}

} // namespace

Report_presenter set_report_presenter(Report_presenter replacement)
{
    Report_presenter previous = presenter();
    // An empty replacement restores the stderr presenter, since calling an empty std::function
    // throws. The previous presenter is returned so the caller can reinstall it.
    presenter() = replacement ? std::move(replacement) : Report_presenter(present_on_stderr);
    return previous;
}

Question_presenter set_question_presenter(Question_presenter replacement)
{
    Question_presenter previous = question_presenter();
    question_presenter() = replacement ? std::move(replacement) : Question_presenter(answer_no);
    return previous;
}

void set_trace_log(std::FILE* log)
{
    // The log is owned from here on: the earlier one is closed, and this one is closed by
    // close_trace_log or fatal_exit.
    close_trace_log();
    g_log = log;
}

void close_trace_log()
{
    if (g_log)
        std::fclose(g_log);
    g_log = nullptr;
}

void trace(const char* text)
{
    if (g_log)
        write_log(text);
}

std::string source_file_name(const char* source_path)
{
    std::string path = source_path;
    // Both separators are searched, so "src\core\x.cpp" and "src/core/x.cpp" both give "x.cpp"; a
    // name without one is returned whole.
    std::size_t slash = path.find_last_of("/\\");
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

void trace_location(const char* source_path, int line)
{
    if (g_log)
        write_log(source_file_name(source_path) + ", " + std::to_string(line) + "\n");
}

std::string system_error_text(int code)
{
    // Codes the system has no name for get no text. strerror says "Unknown
    // error" for them, in the system's language and with or without the
    // number: a code no system uses shows which text that is.
    if (code == 0)
        return {};
    constexpr int unused_code = -12345;
    std::string unknown = std::strerror(unused_code);
    const std::string unused_number = std::to_string(unused_code);
    if (const std::size_t at = unknown.find(unused_number); at != std::string::npos)
        unknown.replace(at, unused_number.size(), std::to_string(code));
    std::string text = std::strerror(code);
    return text == unknown ? std::string() : text;
}

void report_critical(const Message& message)
{
    report(Report_level::critical, "CRITICAL: ", QM_TEXT("diagnostics", "CRITICAL ERROR"), message);
}
void report_error(const Message& message)
{
    report(Report_level::error, "ERROR: ", QM_TEXT("diagnostics", "OOPS!"), message);
}
void report_warning(const Message& message)
{
    // While Background_event::active() is true, warnings are presented at notice level.
    report(Background_event::active() ? Report_level::notice : Report_level::warning,
           "WARNING: ", QM_TEXT("diagnostics", "WARNING"), message);
}

void report_critical_code(const Message& message, int code) { report_critical(with_system_text(message, code)); }
void report_warning_code(const Message& message, int code) { report_warning(with_system_text(message, code)); }
void report_critical_last_error(const Message& message) { report_critical_code(message, errno); }
void report_warning_last_error(const Message& message) { report_warning_code(message, errno); }

void report_store_warning(const Message& message, int code, const std::string& store)
{
    const std::string reason = system_error_text(code);
    // With no store location, the warning gets just the system text; otherwise it names the store,
    // with the reason when there is one.
    if (store.empty()) {
        report_warning_code(message, code);
        return;
    }
    report_warning(reason.empty() ? message + QM_TEXT("diagnostics", "  The settings file is \"%1\".").arg(store)
                                  : message + QM_TEXT("diagnostics", "  \"%1\": %2.").arg(store).arg(reason));
}

bool ask_question(const Message& message)
{
    write_log("QUESTION: " + message.english() + "\n");
    // A question's caption is always the translated "WARNING".
    const bool yes = question_presenter()(QM_TEXT("diagnostics", "WARNING").shown(), message.shown());
    write_log(yes ? "ANSWER: Yes\n" : "ANSWER: No\n");
    return yes;
}

void fatal_exit()
{
    trace("<<< EXITING DUE TO FATAL ERROR >>>\n");
    // The log is closed first, since _Exit runs no atexit handlers and need not flush open
    // streams.
    close_trace_log();
    std::_Exit(1);
}

void internal_error(const char* source_path, int line)
{
    report_critical(QM_TEXT("diagnostics", "An internal error has occured.  (Error Codes: %1, %2)\nIf the problem "
                                           "persists, contact Brightfold for assistance (%3).")
                        .arg(source_file_name(source_path))
                        .arg(std::to_string(line))
                        .arg(support_address()));
    fatal_exit();
}

std::string support_address()
{
    // A non-empty configured address wins; otherwise the local help page is given as a file
    // address.
    const std::string configured = QUILLMEND_SUPPORT_URL;
    if (!configured.empty())
        return configured;
    // A file's address has forward slashes and starts with a slash also
    // where the path starts with a drive: file:///C:/...
    const std::u8string page = path_from_utf8(word_list_folder() + "/help/support.html").generic_u8string();
    return (page.starts_with(u8'/') ? "file://" : "file:///") + std::string(page.begin(), page.end());
}

bool console_enabled()
{
    // The environment is read once, at the first call; only exactly "1" turns the console on.
    static const bool enabled = [] {
        const char* value = std::getenv("QUILLMEND_CONSOLE");
        return value && std::strcmp(value, "1") == 0;
    }();
    return enabled;
}

void console_print(const char* format, ...)
{
    // When the console is off, the arguments are never formatted.
    if (!console_enabled())
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
}
