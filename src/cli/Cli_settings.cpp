// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cli_settings.h"

#include "Cleaning_prefs.h"
#include "diagnostics.h"
#include "setting_keys.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace {

// A decimal 32-bit number: an optional sign and digits only, nothing around them.
std::optional<std::int32_t> parse_setting_number(std::string_view text)
{
    // Sign and digits are checked first so that anything else is refused: "-5" passes, while "",
    // "+", " 5" and "5x" fail.
    const bool signed_number = !text.empty() && (text.front() == '+' || text.front() == '-');
    const std::string_view digits = text.substr(signed_number ? 1 : 0);
    if (digits.empty() || !std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    // text is not empty here, since digits was not.
    if (text.front() == '+') // from_chars takes no "+"
        text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, fault] = std::from_chars(text.data(), text.data() + text.size(), value);
    // A value outside the 32-bit range, such as 3000000000, gives result_out_of_range and is
    // refused.
    if (fault != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

bool apply_assignment(Settings_record& record, std::string_view assignment, std::string& error)
{
    // Only the first "=" splits, so a value may contain "=": "a=b=c" gives key "a" and value
    // "b=c".
    const std::size_t equals = assignment.find('=');
    if (equals == std::string_view::npos) {
        error = "--set needs KEY=VALUE, not '" + std::string(assignment) + "'";
        return false;
    }
    const std::string_view key = assignment.substr(0, equals);
    const std::string_view value = assignment.substr(equals + 1);
    // Text keys are looked up first, and their value is taken unchecked, an empty one included.
    if (find_text_key(key)) {
        record.set_text(key, value);
        return true;
    }
    if (!find_number_key(key)) {
        error = "unknown setting '" + std::string(key) + "'";
        return false;
    }
    // A number setting takes only what parse_setting_number accepts; no per-setting range is
    // checked here.
    const std::optional<std::int32_t> number = parse_setting_number(value);
    if (!number) {
        error = "setting '" + std::string(key) + "' needs a whole number, not '" + std::string(value) + "'";
        return false;
    }
    record.set_num(key, *number);
    return true;
}

} // namespace

bool apply_cli_settings(Cleaning_prefs& prefs, const std::optional<std::string>& preset,
                        const std::vector<std::string>& assignments, std::string& error)
{
    if (preset) {
        if (!prefs.preset_exists(*preset)) {
            error = "unknown preset '" + *preset + "'";
            return false;
        }
        // The preset replaces the current settings before any assignment, so --set changes the
        // preset whatever order the options had on the command line.
        prefs.copy_prefs(prefs.get_preset(*preset), prefs.current_prefs);
    }
    // Stops at the first failing assignment; those before it stay applied to current_prefs.
    for (const std::string& assignment : assignments)
        if (!apply_assignment(prefs.current_prefs, assignment, error))
            return false;
    return true;
}

bool apply_cli_width(Cleaning_prefs& prefs, std::string_view width, std::string& error)
{
    // As the Paragraph page takes it: up to six digits.
    const std::optional<std::int32_t> columns = parse_setting_number(width);
    // front() is safe because a parsed number is never empty; signs are refused and so are more
    // than six characters, so "0072" gives 72 while "1000000" and "+5" fail.
    if (!columns || width.front() == '+' || width.front() == '-' || width.size() > 6) {
        error = "--width needs a number of characters from 0 to 999999, not '" + std::string(width) + "'";
        return false;
    }
    prefs.current_prefs.set_num(key_text(Number_key::para_max_chars_on_para_line), *columns);
    // The list line length follows only when list-format is present and equals 1; otherwise it
    // keeps its own value.
    const std::int32_t* list_format = prefs.current_prefs.find_num(key_text(Number_key::list_format));
    if (list_format && *list_format == 1)
        prefs.current_prefs.set_num(key_text(Number_key::list_max_line_length), *columns);
    return true;
}

std::string settings_listing(const Settings_record& record)
{
    std::string listing;
    // Number settings first, then text settings, each in the order of its table; a listed key
    // missing from record is an internal error.
    for (const Number_setting& setting : number_settings) {
        const std::int32_t* value = record.find_num(setting.key);
        if (!value)
            internal_error(QM_HERE);
        listing.append(setting.key).append("=").append(std::to_string(*value)).append("\n");
    }
    for (const Text_setting& setting : text_settings) {
        const std::string* text = record.find_text(setting.key);
        if (!text)
            internal_error(QM_HERE);
        listing.append(setting.key).append("=").append(*text).append("\n");
    }
    return listing;
}
