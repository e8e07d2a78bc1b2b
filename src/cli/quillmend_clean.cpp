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
#include "config_paths.h"
#include "Input_text.h"
#include "private_files.h"
#include "program_paths.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

namespace {

constexpr int exit_done = 0;
constexpr int exit_failed = 1;
constexpr int exit_usage = 2;

void print_error(const std::string& message) { std::fprintf(stderr, "quillmend-clean: %s\n", message.c_str()); }

void report_unreadable(const std::string& path, int error)
{
    const std::string what = path == "-" ? std::string("standard input") : "'" + path + "'";
    print_error("cannot read " + what + ": " + std::strerror(error));
}

int usage_error(const std::string& message)
{
    if (!message.empty())
        print_error(message);
    std::fputs(cli_usage().c_str(), stderr);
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

} // namespace

int main(int argc, char* argv[])
{
    Cli_options options;
    if (!parse_cli_options(argc, argv, options))
        return usage_error("");
    Output_stream out(stdout, options.crlf);
    if (options.help) {
        out.write(cli_usage());
        return finish(out, exit_done);
    }

    User_settings settings;
    std::string problem;
    if (const int load_error = settings.load(registry_path(), problem)) {
        const std::string store = registry_path();
        print_error(problem == store ? "cannot read the settings store '" + store + "': it " + file_problem_text(load_error)
                                     : "cannot read the settings store: the folder '" + problem + "' " +
                                           file_problem_text(load_error));
        return exit_failed;
    }
    if (options.list_presets) {
        for (const std::string& name : settings.preset_names())
            out.write(name + "\n");
        return finish(out, exit_done);
    }
    Cleaning_prefs& prefs = settings.prefs();
    std::string error;
    if (!apply_cli_settings(prefs, options.preset, options.assignments, error))
        return usage_error(error);
    if (options.list_settings) {
        out.write(settings_listing(prefs.current_prefs));
        return finish(out, exit_done);
    }

    Cleaning_engine engine(prefs);
    if (const auto failure = engine.read_word_lists(options.word_list_folder.value_or(word_list_folder()))) {
        report_unreadable(failure->path, failure->error);
        return exit_failed;
    }

    const std::vector<std::string> files = options.files.empty() ? std::vector<std::string>{"-"} : options.files;
    int status = exit_done;
    Input_text input;
    for (const std::string& path : files) {
        if (const int read_error = input.read(path)) {
            report_unreadable(path, read_error);
            status = exit_failed;
            continue;
        }
        const std::string_view text = input.text();
        engine.clean_text(text, [&](const Line_list& lines) { out.write_cleaned(lines); });
        out.end_cleaned(!text.empty() && text.back() == '\n');
    }
    return finish(out, status);
}
