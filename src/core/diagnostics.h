// SPDX-License-Identifier: GPL-3.0-or-later
// Trace log, reports to the user, fatal and internal-error exits, and the
// developer console. Every run-time diagnostic of the program goes through here.
#pragma once

#include "Message.h"

#include <cstdio>
#include <functional>
#include <string>

// Source file and line of the call, for trace_location and internal_error.
#define QM_HERE __FILE__, __LINE__

// notice: a warning reported while a Background_event lives, which must not
// wait for an answer (the desktop program shows a desktop notification).
enum class Report_level { critical, error, warning, notice };

// Shows a report to the user, its texts in the user's language (Message::shown).
// The desktop program installs message boxes; tests install a recorder; the
// default writes one line to standard error.
using Report_presenter =
    std::function<void(Report_level level, const std::string& caption, const std::string& message)>;

// Installs presenter (an empty one restores the default) and returns the previous one.
Report_presenter set_report_presenter(Report_presenter presenter);

// Asks the user a question with the answers Yes and No; true for Yes. The
// desktop program installs a message box; the default answers No.
using Question_presenter = std::function<bool(const std::string& caption, const std::string& message)>;

// Installs presenter (an empty one restores the default) and returns the previous one.
Question_presenter set_question_presenter(Question_presenter presenter);

// Trace log: the stream of a file opened (emptied) at start-up, which it
// takes over; closed at exit or by fatal_exit.
void set_trace_log(std::FILE* log);
void close_trace_log();

void trace(const char* text);
void trace_location(const char* source_path, int line);

// The file name of a source path: the text after its last "/" or "\".
std::string source_file_name(const char* source_path);

// The system's text for an errno-style code, or "" when there is none.
std::string system_error_text(int code);

// The reports log the English message and show it in the user's language;
// report_warning reports a notice while a Background_event lives.
void report_critical(const Message& message);
void report_error(const Message& message);
void report_warning(const Message& message);
void report_critical_code(const Message& message, int code);
void report_warning_code(const Message& message, int code);
void report_critical_last_error(const Message& message);
void report_warning_last_error(const Message& message);
// A warning about a failure of the settings store in the file store (none
// for a store in memory): the system's text for code names the file, so that
// "No space left on device" says which disk to look at.
void report_store_warning(const Message& message, int code, const std::string& store);

// Logs "QUESTION: " and the message, asks it under the caption "WARNING" and
// logs the answer; true for Yes.
bool ask_question(const Message& message);

// Ends the process at once with exit code 1; nothing else is cleaned up.
[[noreturn]] void fatal_exit();

// Reports a state only a fault of the program can produce, then fatal_exit.
[[noreturn]] void internal_error(const char* source_path, int line);

// The address of the support page: the one the build names, else the
// support page among the installed help pages (a file:// address).
std::string support_address();

// Developer commentary on standard error, only when QUILLMEND_CONSOLE=1:
// it carries the user's text, which must not reach the desktop's logs.
void console_print(const char* format, ...) __attribute__((format(printf, 1, 2)));
bool console_enabled();
