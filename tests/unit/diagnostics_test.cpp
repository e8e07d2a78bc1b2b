// SPDX-License-Identifier: GPL-3.0-or-later
#include "diagnostics.h"

#include "Background_event.h"
#include "scoped_env.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// Opens path emptied as the trace log, as the desktop program does.
bool open_log_file(const std::string& path)
{
    // Mode "w" empties an existing file, so the log holds only this run; set_trace_log also
    // receives a null pointer when the open fails.
    std::FILE* log = std::fopen(path.c_str(), "w");
    set_trace_log(log);
    return log != nullptr;
}

// One report as the presenter received it.
struct Shown {
    Report_level level;
    std::string caption;
    std::string message;
};

// Records reports instead of showing them, and gives the log a temporary file.
class DiagnosticsTest : public ::testing::Test {
protected:
    // set_report_presenter returns the presenter it replaces, kept to be put back in TearDown; the
    // lambda captures this, and the presenter is replaced there before the fixture is destroyed.
    void SetUp() override
    {
        previous =
            set_report_presenter([this](Report_level level, const std::string& caption, const std::string& message) {
                shown.push_back({level, caption, message});
            });
        log_path = std::filesystem::temp_directory_path() / ("qm_log_test_" + std::to_string(::getpid()) + ".txt");
    }
    void TearDown() override
    {
        // The log is closed before its file is removed.
        close_trace_log();
        set_report_presenter(previous);
        std::filesystem::remove(log_path);
    }
    std::string log_text() const
    {
        std::ifstream in(log_path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::vector<Shown> shown;
    Report_presenter previous;
    std::filesystem::path log_path;
};

TEST_F(DiagnosticsTest, TraceLogHoldsOnlyTheCurrentRunAndSkipsWritesWhenClosed)
{
    {
        // A line from an earlier run, which opening the log must erase.
        std::ofstream old(log_path);
        old << "line of an earlier run\n";
    }
    ASSERT_TRUE(open_log_file(log_path.string()));
    trace("Initializing...\n");
    // trace_location keeps only what follows the last slash or backslash, then ", " and the line:
    // "C:\\Source\\MainFrm.cpp" with 120 becomes "MainFrm.cpp, 120".
    trace_location("/home/dev/src/engine/cleaning.cpp", 42);
    trace_location("\\QuillmenderEditView.h", 7);
    trace_location("C:\\Source\\MainFrm.cpp", 120);
    trace_location("globals.cpp", 3);
    close_trace_log();
    // With the log closed, trace writes nothing, but a report still reaches the presenter.
    trace("after close\n");
    report_warning("still shown");

    EXPECT_EQ(log_text(),
              "Initializing...\ncleaning.cpp, 42\nQuillmenderEditView.h, 7\nMainFrm.cpp, 120\nglobals.cpp, 3\n");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "still shown");
}

TEST_F(DiagnosticsTest, ReportsLogTheirPrefixAndShowTheirCaption)
{
    // Each report writes a line with its level prefix to the log and reaches the presenter with
    // its caption; an error's caption is "OOPS!".
    ASSERT_TRUE(open_log_file(log_path.string()));
    report_critical("A");
    report_error("B");
    report_warning("C");
    EXPECT_EQ(log_text(), "CRITICAL: A\nERROR: B\nWARNING: C\n");
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].caption, "CRITICAL ERROR");
    EXPECT_EQ(shown[0].level, Report_level::critical);
    EXPECT_EQ(shown[1].caption, "OOPS!");
    EXPECT_EQ(shown[1].level, Report_level::error);
    EXPECT_EQ(shown[2].caption, "WARNING");
    EXPECT_EQ(shown[2].level, Report_level::warning);
}

// Regression: a warning raised by a copy in another program or at start-up
// was shown as any other, in a box that waited for an answer.
TEST_F(DiagnosticsTest, WarningsOfABackgroundEventAreNoticesLoggedAsWarnings)
{
    ASSERT_TRUE(open_log_file(log_path.string()));
    {
        // While any Background_event lives, warnings reach the presenter as notices, though the
        // log still says WARNING; ending the inner one does not end the outer one, so B is a
        // notice too, errors are unchanged, and D after both are gone is a warning again.
        const Background_event start_up;
        {
            const Background_event hot_key;
            report_warning("A");
        }
        report_warning("B");
        report_error("C");
    }
    report_warning("D");
    EXPECT_EQ(log_text(), "WARNING: A\nWARNING: B\nERROR: C\nWARNING: D\n");
    ASSERT_EQ(shown.size(), 4u);
    const Report_level expected[] = {Report_level::notice, Report_level::notice, Report_level::error,
                                     Report_level::warning};
    for (std::size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].level, expected[i]) << shown[i].message;
        EXPECT_EQ(shown[i].caption, i == 2 ? "OOPS!" : "WARNING");
    }
}

TEST_F(DiagnosticsTest, SystemTextFollowsTwoBlanksOnlyForAKnownNonZeroCode)
{
    struct Case {
        int code;
        std::string expected;
    };
    // The system's text follows two spaces only for a code it knows; 0 and the unknown 987654
    // leave the message alone.
    const Case cases[] = {
        {0, "Unable to read all presets."},
        {ENOENT, "Unable to read all presets.  No such file or directory"},
        {987654, "Unable to read all presets."}, // the system has no text for it
    };
    for (const Case& c : cases) {
        shown.clear();
        report_warning_code("Unable to read all presets.", c.code);
        report_critical_code("Unable to read all presets.", c.code);
        ASSERT_EQ(shown.size(), 2u);
        EXPECT_EQ(shown[0].message, c.expected) << c.code;
        EXPECT_EQ(shown[1].message, c.expected) << c.code;
    }
    shown.clear();
    // The last-error form takes the code from errno; EACCES adds "Permission denied".
    errno = EACCES;
    report_warning_last_error("Unable to read preference 'spac-tab stops'.");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].message, "Unable to read preference 'spac-tab stops'.  Permission denied");
}

// The log is read by developers and the end-to-end tests: it stays English
// while the user is shown the translation.
TEST_F(DiagnosticsTest, ReportsLogTheEnglishAndShowTheTranslation)
{
    // Captions (context "diagnostics") and the presets message come back in angle brackets, so a
    // shown text can be told apart from the English in the log; the system's text is not
    // translated.
    const Message_translator previous_translator =
        set_message_translator([](const char* context, const std::string& format) {
            return std::string(context) == "diagnostics" || format == "Unable to read all presets." ? "<" + format + ">"
                                                                                                    : format;
        });
    std::string asked;
    const Question_presenter previous_question =
        set_question_presenter([&asked](const std::string& caption, const std::string& message) {
            asked = caption + "|" + message;
            // The presenter answers yes, which the log records as "ANSWER: Yes".
            return true;
        });
    ASSERT_TRUE(open_log_file(log_path.string()));
    report_warning_code(QM_TEXT("Cleaning_prefs", "Unable to read all presets."), ENOENT);
    EXPECT_TRUE(ask_question(QM_TEXT("Cleaning_prefs", "Unable to read all presets.")));
    // Both are put back before the checks, so a failed ASSERT cannot leave them in place for later
    // tests.
    set_question_presenter(previous_question);
    set_message_translator(previous_translator);

    EXPECT_EQ(log_text(), "WARNING: Unable to read all presets.  No such file or directory\n"
                          "QUESTION: Unable to read all presets.\nANSWER: Yes\n");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "<WARNING>");
    EXPECT_EQ(shown[0].message, "<Unable to read all presets.>  No such file or directory");
    EXPECT_EQ(asked, "<WARNING>|<Unable to read all presets.>");
}

// The whole text of a file, read and closed (Windows keeps an open file from being removed).
std::string file_text(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(DiagnosticsDeathTest, FatalExitEndsWithCodeOneAfterTheBanner)
{
    const std::string path = (std::filesystem::temp_directory_path() / "qm_fatal_log.txt").string();
    // The block runs in a child process; its log file outlives it, so the parent reads it
    // afterwards; the empty pattern accepts any stderr.
    EXPECT_EXIT(
        {
            open_log_file(path);
            fatal_exit();
        },
        ::testing::ExitedWithCode(1), "");
    // The log holds only the exit banner.
    EXPECT_EQ(file_text(path), "<<< EXITING DUE TO FATAL ERROR >>>\n");
    std::filesystem::remove(path);
}

TEST(DiagnosticsDeathTest, InternalErrorNamesTheSourceFileAndLineAndEndsWithCodeOne)
{
    const std::string path = (std::filesystem::temp_directory_path() / "qm_internal_log.txt").string();
    // The child's stderr gets the "CRITICAL ERROR:" caption with the message; the log gets the
    // "CRITICAL:" prefix instead, followed by the banner.
    EXPECT_EXIT(
        {
            open_log_file(path);
            internal_error("/src/core/Cleaning_prefs.cpp", 77);
        },
        ::testing::ExitedWithCode(1),
        "CRITICAL ERROR: An internal error has occured\\.  \\(Error Codes: Cleaning_prefs\\.cpp, 77\\) If the "
        "problem persists, contact Brightfold for assistance \\(\\w+://.+\\)\\.");
    const std::string text = file_text(path);
    // rfind at position 0 tests that the log starts with this text.
    EXPECT_EQ(text.rfind("CRITICAL: An internal error has occured.  (Error Codes: Cleaning_prefs.cpp, 77)\n"
                         "If the problem persists",
                         0),
              0u);
    EXPECT_NE(text.find(").\n<<< EXITING DUE TO FATAL ERROR >>>\n"), std::string::npos);
    std::filesystem::remove(path);
}

TEST(DiagnosticsDeathTest, ConsolePrintWritesOnlyWhenAskedFor)
{
    // Both blocks run in a child, so the variable set there does not reach the other tests; the
    // pattern is matched against the child's stderr, where console_print writes only while
    // QUILLMEND_CONSOLE is set.
    EXPECT_EXIT(
        {
            set_env("QUILLMEND_CONSOLE", nullptr);
            console_print("Line: '%s'\n", "secret text");
            std::fprintf(stderr, "done");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^done$");
    EXPECT_EXIT(
        {
            set_env("QUILLMEND_CONSOLE", "1");
            console_print("Line: '%s'\n", "some text");
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "^Line: 'some text'\n$");
}

} // namespace
