// SPDX-License-Identifier: GPL-3.0-or-later
// The cleaning settings of a quillmend-clean run: the current settings or a
// preset, changed by the KEY=VALUE assignments of the command line.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Cleaning_prefs;
class Settings_record;

// Applies the assignments in order to prefs.current_prefs, after making it the
// preset's settings when a preset is given. False, with a one-line description
// in error, when the preset or a key is unknown or a number setting is given
// something that is not a number.
bool apply_cli_settings(Cleaning_prefs& prefs, const std::optional<std::string>& preset,
                        const std::vector<std::string>& assignments, std::string& error);

// Wraps paragraphs at width characters: "para-max chars on para line" and,
// when "list-format" is 1, "list-max line length". False, with a one-line
// description in error, when width is not 0 to 999999.
bool apply_cli_width(Cleaning_prefs& prefs, std::string_view width, std::string& error);

// The 55 settings of record as KEY=VALUE lines, in canonical order.
std::string settings_listing(const Settings_record& record);
