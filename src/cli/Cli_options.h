// SPDX-License-Identifier: GPL-3.0-or-later
// The command line of quillmend-clean: what it asks for, and the usage text.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct Cli_options {
    std::optional<std::string> preset;    // none: the current settings of the desktop program
    std::vector<std::string> assignments; // KEY=VALUE texts of --set, in the order given
    std::optional<std::string> word_list_folder;
    std::optional<std::string> width; // as typed: checked with the settings
    bool crlf = false;
    bool list_settings = false;
    bool list_presets = false;
    bool help = false;
    bool version = false;
    std::vector<std::string> files; // "-" is standard input
};

// Fills options from argv; false after a malformed command line, which has
// already been described on standard error in one line.
bool parse_cli_options(int argc, char* argv[], Cli_options& options);

// The help text; settings_place tells where the desktop program keeps its
// settings (User_settings::place).
std::string cli_usage(const std::string& settings_place);
// The line every usage error ends with.
inline constexpr const char* cli_try_help = "Try 'quillmend-clean --help' for more information.";
