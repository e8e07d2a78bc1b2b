// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cli_options.h"

#include "setting_keys.h"

#include <getopt.h>

namespace {

// Values of the options that have no one-letter form.
enum : int { opt_crlf = 256, opt_list_settings, opt_list_presets, opt_version };

// Each long option maps to its short letter where it has one, so both spellings reach the same
// case below; the all-null entry ends the table, as getopt_long requires.
const option long_options[] = {
    {"preset", required_argument, nullptr, 'p'},
    {"set", required_argument, nullptr, 's'},
    {"width", required_argument, nullptr, 'w'},
    {"word-lists", required_argument, nullptr, 'd'},
    {"crlf", no_argument, nullptr, opt_crlf},
    {"list-settings", no_argument, nullptr, opt_list_settings},
    {"list-presets", no_argument, nullptr, opt_list_presets},
    {"help", no_argument, nullptr, 'h'},
    {"version", no_argument, nullptr, opt_version},
    {nullptr, 0, nullptr, 0},
};

// getopt names the program by argv[0] in its messages; this keeps them short
// whatever path the program was started by.
char program_name[] = "quillmend-clean";

} // namespace

bool parse_cli_options(int argc, char* argv[], Cli_options& options)
{
    // getopt_long may reorder the pointer array it is given, so it works on a copy; the caller's
    // argv keeps its order.
    std::vector<char*> args(argv, argv + argc);
    // With argc 0 there is no argv[0]; the name is added so args[0] always exists before it is
    // overwritten.
    if (args.empty())
        args.push_back(program_name);
    args[0] = program_name;
    // A trailing null pointer, as argv has; count below leaves it out.
    args.push_back(nullptr);

    // Reset so parsing starts after the program name even when getopt has run before; opterr 1
    // lets getopt print its own message for a fault.
    optind = 1;
    opterr = 1;
    const int count = static_cast<int>(args.size()) - 1;
    for (;;) {
        // A colon after a letter means it takes an argument, given as "-w 72" or "-w72".
        const int option = getopt_long(count, args.data(), "p:s:w:d:h", long_options, nullptr);
        switch (option) {
        case -1:
            // Everything from optind up to count is a file, in order; a lone "-" is not an option
            // to getopt, so it lands here and means standard input.
            options.files.assign(args.begin() + optind, args.begin() + count);
            return true;
        case 'p':
            options.preset = optarg;
            break;
        case 's':
            // Each --set is kept in the order given, since apply_cli_settings applies them in that
            // order.
            options.assignments.emplace_back(optarg);
            break;
        case 'w':
            // Kept as typed: the range check is done by apply_cli_width.
            options.width = optarg;
            break;
        case 'd':
            options.word_list_folder = optarg;
            break;
        case opt_crlf:
            options.crlf = true;
            break;
        case opt_list_settings:
            options.list_settings = true;
            break;
        case opt_list_presets:
            options.list_presets = true;
            break;
        case 'h':
            options.help = true;
            break;
        case opt_version:
            options.version = true;
            break;
        // getopt_long returns '?' for an unknown option or a missing argument, after printing its
        // message because opterr is 1.
        default: // getopt has described the fault
            return false;
        }
    }
}

std::string cli_usage(const std::string& settings_place)
{
    // The settings that --width changes, named as --set names them.
    const auto quoted = [](Number_key key) { return std::string("\"").append(key_text(key)).append("\""); };
    // The indent of the option descriptions in the table below, so the lines describing --width
    // line up with the rest.
    const std::string column(25, ' ');
    const std::string width_settings = column + quoted(Number_key::para_max_chars_on_para_line) + " to N and, when\n" +
                                       column + quoted(Number_key::list_format) + " is 1, " +
                                       quoted(Number_key::list_max_line_length) + " too\n";
    // settings_place is spliced in as given; on Linux it holds a line break, so that sentence runs
    // over two lines.
    return "Usage: quillmend-clean [OPTION]... [FILE]...\n"
           "Cleans each FILE on its own (standard input when there is none, or for \"-\")\n"
           "and writes the cleaned texts to standard output, in order.\n"
           "By default the current cleaning settings of the Quillmend desktop program are\n"
           "used (\"Full Cleaning\" before it has stored any); they are only read, never\n"
           "changed.\n"
           "\n"
           "  -p, --preset NAME      start from the preset NAME instead: a built-in preset\n"
           "                         or one saved in the desktop program (see --list-presets)\n"
           "  -s, --set KEY=VALUE    change one setting after the preset; may be repeated\n"
           "                         (the key ends at the first \"=\"; see --list-settings)\n"
           "  -w, --width N          wrap paragraphs at N characters: sets\n" +
           width_settings +
           "                         (after the preset and the --set changes; 0: no wrapping)\n"
           "  -d, --word-lists DIR   read abbr.dat, spelling.dat and words.dat from DIR\n"
           "                         (default: beside the program, else the installed\n"
           "                         data folder)\n"
           "      --crlf             end output lines with CR LF instead of LF (as Windows\n"
           "                         programs such as Notepad may want)\n"
           "      --list-settings    print the settings in effect as KEY=VALUE lines and exit\n"
           "      --list-presets     print the names of the presets, one a line, and exit\n"
           "  -h, --help             print this help and exit\n"
           "      --version          print the version and exit\n"
           "\n"
           "The desktop program's settings are in " +
           settings_place +
           ".\n"
           "\n"
           "Exit status: 0 done, 1 a file or the settings could not be read, a file changed\n"
           "while being read, memory ran out while cleaning or the output was not written,\n"
           "2 a wrong command line.\n";
}
