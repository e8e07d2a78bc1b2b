// SPDX-License-Identifier: GPL-3.0-or-later
// The 44 cleaning-setting keys in their canonical order: every store, read
// and copy of a settings record walks them in exactly this order.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

inline constexpr std::array<std::string_view, 33> number_setting_keys = {
    "para-remove line breaks",
    "para-punct mark ends para",
    "para-spaces between sents",
    "para-blank lines separate paras",
    "para-max chars on para line",
    "para-indented makes new para",
    "para-num indent spaces for new para",
    "spac-adjust para indent",
    "spac-num spaces to indent",
    "spac-adjust para spacing",
    "spac-lines between paras",
    "spac-rem extra spaces between words",
    "spac-clean up sent spacing",
    "spac-num spaces between sents",
    "spac-tab stops",
    "list-id numbers",
    "list-id letters",
    "list-id roman",
    "list-id '- '",
    "list-id '* '",
    "list-id 'o '",
    "list-format",
    "list-adjust indent",
    "list-num indent spaces",
    "list-max line length",
    "list-id bullet",
    "misc-remove reply marks",
    "misc-case sensitive",
    "misc-match whole word",
    "misc-tab replace",
    "corr-cap first letter",
    "corr-correct two initial caps",
    "corr-correct spelling",
};

inline constexpr std::array<std::string_view, 11> text_setting_keys = {
    "list-id custom",
    "misc-find 0", "misc-replace 0",
    "misc-find 1", "misc-replace 1",
    "misc-find 2", "misc-replace 2",
    "misc-find 3", "misc-replace 3",
    "misc-find 4", "misc-replace 4",
};

// Numbers added after the first release: a stored record that lacks one gets
// this value instead of being thrown away as damaged.
struct Setting_fallback {
    std::string_view key;
    std::int32_t value;
};

inline constexpr std::array<Setting_fallback, 5> setting_fallbacks = {{
    {"list-id bullet", 1},
    {"misc-match whole word", 0},
    {"corr-cap first letter", 1},
    {"corr-correct two initial caps", 1},
    {"corr-correct spelling", 1},
}};

// The built-in presets, in the order every preset list shows them; the first
// is what the program starts with on its first run.
inline constexpr std::array<std::string_view, 4> builtin_preset_names = {
    "Full Cleaning", "Light Cleaning", "Remove Formatting Only", "Acrobat PDF"};

// The company key under which the program keeps its settings:
// Software\<company>\Quillmender.
inline constexpr std::string_view registry_company_key = "Corvanta";

// Marks a preset's record: 0 built in, 1 saved by the user. Never stored or copied.
inline constexpr std::string_view preset_type_key = "preset type";

// Shown instead of a preset name when the settings were edited by hand.
inline constexpr std::string_view no_preset_name = "(no preset)";

constexpr bool is_number_setting(std::string_view key)
{
    for (std::string_view k : number_setting_keys)
        if (k == key)
            return true;
    return false;
}

constexpr bool is_text_setting(std::string_view key)
{
    for (std::string_view k : text_setting_keys)
        if (k == key)
            return true;
    return false;
}
