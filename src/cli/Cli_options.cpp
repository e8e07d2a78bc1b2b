#include "Cli_options.h"

#include <getopt.h>

namespace {

// Values of the options that have no one-letter form.
enum : int { opt_crlf = 256, opt_list_settings };

const option long_options[] = {
    {"preset", required_argument, nullptr, 'p'},
    {"set", required_argument, nullptr, 's'},
    {"word-lists", required_argument, nullptr, 'w'},
    {"crlf", no_argument, nullptr, opt_crlf},
    {"list-settings", no_argument, nullptr, opt_list_settings},
    {"help", no_argument, nullptr, 'h'},
    {nullptr, 0, nullptr, 0},
};

// getopt names the program by argv[0] in its messages; this keeps them short
// whatever path the program was started by.
char program_name[] = "quillmend-clean";

} // namespace

bool parse_cli_options(int argc, char* argv[], Cli_options& options)
{
    std::vector<char*> args(argv, argv + argc);
    if (args.empty())
        args.push_back(program_name);
    args[0] = program_name;
    args.push_back(nullptr);

    optind = 1;
    opterr = 1;
    const int count = static_cast<int>(args.size()) - 1;
    for (;;) {
        const int option = getopt_long(count, args.data(), "p:s:w:h", long_options, nullptr);
        switch (option) {
        case -1:
            options.files.assign(args.begin() + optind, args.begin() + count);
            return true;
        case 'p':
            options.preset = optarg;
            break;
        case 's':
            options.assignments.emplace_back(optarg);
            break;
        case 'w':
            options.word_list_folder = optarg;
            break;
        case opt_crlf:
            options.crlf = true;
            break;
        case opt_list_settings:
            options.list_settings = true;
            break;
        case 'h':
            options.help = true;
            break;
        default: // getopt has described the fault
            return false;
        }
    }
}

std::string cli_usage()
{
    return "Usage: quillmend-clean [OPTION]... [FILE]...\n"
           "Cleans each FILE on its own (standard input when there is none, or for \"-\")\n"
           "and writes the cleaned texts to standard output, in order.\n"
           "\n"
           "  -p, --preset NAME      start from the built-in preset NAME: \"Full Cleaning\"\n"
           "                         (the default), \"Light Cleaning\",\n"
           "                         \"Remove Formatting Only\" or \"Acrobat PDF\"\n"
           "  -s, --set KEY=VALUE    change one setting after the preset; may be repeated\n"
           "                         (the key ends at the first \"=\"; see --list-settings)\n"
           "  -w, --word-lists DIR   read abbr.dat and spelling.dat from DIR\n"
           "                         (default: beside the program, else ../share/quillmend)\n"
           "      --crlf             end output lines with CR LF instead of LF\n"
           "      --list-settings    print the settings in effect as KEY=VALUE lines and exit\n"
           "  -h, --help             print this help and exit\n"
           "\n"
           "Exit status: 0 done, 1 a file could not be read or the output not written,\n"
           "2 a wrong command line.\n";
}
