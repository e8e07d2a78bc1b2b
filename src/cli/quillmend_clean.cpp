// SPDX-License-Identifier: GPL-3.0-or-later
// quillmend-clean: the cleaning engine as a filter. Cleans each input file
// under the desktop program's current settings or a preset, changed by the
// settings given on the command line, and writes the results to standard
// output. The desktop program's settings are only read.
#include "Cleaning_engine.h"
#include "Cleaning_prefs.h"
#include "Cli_options.h"
#include "Cli_settings.h"
#include "Output_stream.h"
#include "User_settings.h"
#include "Input_text.h"
#include "console_program.h"
#include "file_problems.h"
#include "program_paths.h"

#include <cstdio>
#include <cstring>
#include <new>
#include <string>
#include <vector>

namespace {

constexpr int exit_done = 0;
constexpr int exit_failed = 1;
constexpr int exit_usage = 2;

void print_error(const std::string& message) { std::fprintf(stderr, "quillmend-clean: %s\n", message.c_str()); }

// An input as messages name it.
std::string input_name(const std::string& path)
{
    return path == "-" ? std::string("standard input") : "'" + path + "'";
}

void report_unreadable(const std::string& path, int error)
{
    print_error("cannot read " + input_name(path) + ": " + std::strerror(error));
}

// Cleans input onto out; false when memory ran out, which ends the cleaning of
// this input only: its memory is given back as the failure unwinds.
bool clean_input(Cleaning_engine& engine, Input_text& input, Output_stream& out)
{
    try {
        engine.clean_text([&] { return input.next_block(); },
                          [&](const Line_list& lines) { out.write_cleaned(lines); });
        return true;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// One line saying what is wrong (getopt has written it for its own faults),
// then where to read more.
int usage_error(const std::string& message)
{
    if (!message.empty())
        print_error(message);
    std::fprintf(stderr, "%s\n", cli_try_help);
    return exit_usage;
}

int finish(Output_stream& out, int status)
{
    if (const int error = out.finish()) {
        print_error(std::string("cannot write standard output: ") + std::strerror(error));
        return exit_failed;
    }
    return status;
}

int run_filter(int argc, char* argv[])
{
    Cli_options options;
    if (!parse_cli_options(argc, argv, options))
        return usage_error("");
    Output_stream out(stdout, options.crlf);
    if (options.help) {
        out.write(cli_usage(User_settings::place()));
        return finish(out, exit_done);
    }
    if (options.version) {
        out.write("quillmend-clean " QUILLMEND_VERSION "\n");
        return finish(out, exit_done);
    }

    User_settings settings;
    std::string problem;
    if (const int load_error = settings.load(problem)) {
        const std::string store = settings.location();
        print_error(problem == store ? "cannot read the settings store '" + store + "': it " +
                                           file_problem_text(load_error).english()
                                     : "cannot read the settings store: the folder '" + problem + "' " +
                                           file_problem_text(load_error).english());
        return exit_failed;
    }
    if (options.list_presets) {
        for (const std::string& name : settings.preset_names())
            out.write(name + "\n");
        return finish(out, exit_done);
    }
    Cleaning_prefs& prefs = settings.prefs();
    std::string error;
    if (!apply_cli_settings(prefs, options.preset, options.assignments, error) ||
        (options.width && !apply_cli_width(prefs, *options.width, error)))
        return usage_error(error);
    if (options.list_settings) {
        out.write(settings_listing(prefs.current_prefs));
        return finish(out, exit_done);
    }

    Cleaning_engine engine(prefs.current_prefs);
    if (const auto failure = engine.read_word_lists(options.word_list_folder.value_or(word_list_folder()))) {
        report_unreadable(failure->path, failure->error);
        return exit_failed;
    }

    const std::vector<std::string> files = options.files.empty() ? std::vector<std::string>{"-"} : options.files;
    int status = exit_done;
    Input_text input;
    for (const std::string& path : files) {
        if (const int open_error = input.open(path)) {
            report_unreadable(path, open_error);
            status = exit_failed;
            continue;
        }
        if (!clean_input(engine, input, out))
            print_error("out of memory while cleaning " + input_name(path));
        else if (input.read_error() != 0)
            report_unreadable(path, input.read_error());
        else if (input.shrank())
            print_error(input_name(path) + " changed while being read");
        else {
            out.end_cleaned(input.ends_with_line_feed());
            continue;
        }
        out.end_failed();
        status = exit_failed;
    }
    return finish(out, status);
}

} // namespace

int main(int argc, char* argv[])
{
    // Memory that runs out outside the cleaning of an input, while the word
    // lists load say, ends the program with a message too.
    try {
        std::vector<std::string> arguments = start_console_program(argc, argv);
        std::vector<char*> pointers;
        for (std::string& argument : arguments)
            pointers.push_back(argument.data());
        pointers.push_back(nullptr);
        return run_filter(static_cast<int>(arguments.size()), pointers.data());
    } catch (const std::bad_alloc&) {
        print_error("out of memory");
        return exit_failed;
    }
}
