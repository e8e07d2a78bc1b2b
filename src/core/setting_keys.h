// SPDX-License-Identifier: GPL-3.0-or-later
// The 55 cleaning settings in their canonical order: every store, read and
// copy of a settings record walks them in exactly this order. Code names a
// setting by its Number_key or Text_key; its text, the key under which it is
// stored, is written only here.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

// The 44 numbers, in canonical order. Flags are numbers with 0 for off.
enum class Number_key : std::uint8_t {
    para_remove_line_breaks,
    para_punct_mark_ends_para,
    para_spaces_between_sents,
    para_blank_lines_separate_paras,
    para_max_chars_on_para_line,
    para_indented_makes_new_para,
    para_num_indent_spaces_for_new_para,
    spac_adjust_para_indent,
    spac_num_spaces_to_indent,
    spac_adjust_para_spacing,
    spac_lines_between_paras,
    spac_rem_extra_spaces_between_words,
    spac_clean_up_sent_spacing,
    spac_num_spaces_between_sents,
    spac_tab_stops,
    list_id_numbers,
    list_id_letters,
    list_id_roman,
    list_id_dash,
    list_id_star,
    list_id_o,
    list_format,
    list_adjust_indent,
    list_num_indent_spaces,
    list_max_line_length,
    list_id_bullet,
    misc_remove_reply_marks,
    misc_case_sensitive,
    misc_match_whole_word,
    misc_tab_replace,
    corr_cap_first_letter,
    corr_correct_two_initial_caps,
    corr_correct_spelling,
    // Repairs of text from PDF files, web pages and e-mail, which run before
    // the other passes; all of them are off in the first four built-in presets.
    rep_normalise_spaces,
    rep_dash_word_not_list_marker,
    rep_join_lone_list_markers,
    rep_keep_email_structure,
    rep_rejoin_hyphenated_words,
    rep_remove_page_furniture,
    rep_keep_headings,
    rep_find_lost_paragraph_ends,
    rep_keep_unwrapped_lines,
    rep_keep_log_entries,
    rep_full_lines_go_on,
};

// The 11 texts, in canonical order after the numbers.
enum class Text_key : std::uint8_t {
    list_id_custom,
    misc_find_0,
    misc_replace_0,
    misc_find_1,
    misc_replace_1,
    misc_find_2,
    misc_replace_2,
    misc_find_3,
    misc_replace_3,
    misc_find_4,
    misc_replace_4,
};

// The values a cleaning takes a number in: a stored one outside (the store
// holds any 32-bit number, and can be edited by hand) is clamped to the range
// before the cleaning, so that no pass divides by zero, loops without end or
// exhausts memory.
struct Setting_range {
    std::int32_t low;
    std::int32_t high;
};

// A number that reaches the cleaning as it is stored.
inline constexpr Setting_range any_value{std::numeric_limits<std::int32_t>::min(),
                                         std::numeric_limits<std::int32_t>::max()};

struct Number_setting {
    Number_key id;
    std::string_view key;
    Setting_range range;
    std::array<std::int32_t, 6> builtin; // in the order of builtin_preset_names
    // Numbers added after the first release: a stored record that lacks one
    // gets this value instead of being thrown away as damaged.
    std::optional<std::int32_t> fallback;
};

// Every text is empty in every built-in preset.
struct Text_setting {
    Text_key id;
    std::string_view key;
};

// The built-in values stand in the order of builtin_preset_names; the
// built-in presets differ only in their flags and in the spacing after a
// sentence end. "PDF Text" is "Acrobat PDF" with every repair but that of
// unwrapped lines (a full line of justified text going on with them), "Web Text"
// is "Full Cleaning" with the repairs of spaces, list markers, e-mail
// structure, log entries, headings and unwrapped lines; both keep
// the spacing after a sentence end as the text has it, and put one space
// there where they join lines, as text from PDF files and web pages has,
// and keep the case of every letter as the author set it ("CPython", "b)
// use", "fakeroot works by"), where the capitalisation corrections changed
// more typeset words than they mended.
inline constexpr std::array<Number_setting, 44> number_settings = {{
    // clang-format off
    // setting                                        stored under                           range        built in              fall-back
    {Number_key::para_remove_line_breaks,             "para-remove line breaks",             any_value,   {1, 0, 0, 1, 1, 1},   {}},
    {Number_key::para_punct_mark_ends_para,           "para-punct mark ends para",           any_value,   {0, 0, 0, 1, 1, 0},   {}},
    {Number_key::para_spaces_between_sents,           "para-spaces between sents",           any_value,   {2, 2, 2, 2, 1, 1},   {}},
    {Number_key::para_blank_lines_separate_paras,     "para-blank lines separate paras",     any_value,   {1, 1, 1, 1, 1, 1},   {}},
    {Number_key::para_max_chars_on_para_line,         "para-max chars on para line",         {0, 999999}, {0, 0, 0, 0, 0, 0},   {}},
    {Number_key::para_indented_makes_new_para,        "para-indented makes new para",        any_value,   {0, 0, 0, 0, 0, 0},   {}},
    {Number_key::para_num_indent_spaces_for_new_para, "para-num indent spaces for new para", any_value,   {0, 0, 0, 0, 0, 0},   {}},
    {Number_key::spac_adjust_para_indent,             "spac-adjust para indent",             any_value,   {1, 1, 0, 1, 1, 1},   {}},
    {Number_key::spac_num_spaces_to_indent,           "spac-num spaces to indent",           {0, 999},    {0, 0, 0, 0, 0, 0},   {}},
    {Number_key::spac_adjust_para_spacing,            "spac-adjust para spacing",            any_value,   {1, 0, 0, 1, 1, 1},   {}},
    {Number_key::spac_lines_between_paras,            "spac-lines between paras",            {0, 999},    {1, 1, 1, 1, 1, 1},   {}},
    {Number_key::spac_rem_extra_spaces_between_words, "spac-rem extra spaces between words", any_value,   {1, 1, 0, 1, 1, 1},   {}},
    {Number_key::spac_clean_up_sent_spacing,          "spac-clean up sent spacing",          any_value,   {1, 1, 0, 1, 0, 0},   {}},
    {Number_key::spac_num_spaces_between_sents,       "spac-num spaces between sents",       any_value,   {2, 2, 2, 2, 2, 2},   {}},
    {Number_key::spac_tab_stops,                      "spac-tab stops",                      {1, 999},    {4, 4, 4, 4, 4, 4},   {}},
    {Number_key::list_id_numbers,                     "list-id numbers",                     any_value,   {1, 0, 0, 1, 1, 1},   {}},
    {Number_key::list_id_letters,                     "list-id letters",                     any_value,   {1, 0, 0, 1, 1, 1},   {}},
    {Number_key::list_id_roman,                       "list-id roman",                       any_value,   {1, 0, 0, 1, 1, 1},   {}},
    {Number_key::list_id_dash,                        "list-id '- '",                        any_value,   {1, 0, 0, 1, 1, 1},   {}},
    {Number_key::list_id_star,                        "list-id '* '",                        any_value,   {1, 0, 0, 1, 1, 1},   {}},
    {Number_key::list_id_o,                           "list-id 'o '",                        any_value,   {1, 0, 0, 1, 1, 1},   {}},
    {Number_key::list_format,                         "list-format",                         any_value,   {0, 0, 0, 0, 0, 0},   {}},
    {Number_key::list_adjust_indent,                  "list-adjust indent",                  any_value,   {0, 0, 0, 0, 0, 0},   {}},
    {Number_key::list_num_indent_spaces,              "list-num indent spaces",              {0, 999},    {2, 2, 2, 2, 2, 2},   {}},
    {Number_key::list_max_line_length,                "list-max line length",                {0, 999999}, {65, 65, 65, 65, 65, 65}, {}},
    {Number_key::list_id_bullet,                      "list-id bullet",                      any_value,   {1, 0, 0, 1, 1, 1},   1},
    {Number_key::misc_remove_reply_marks,             "misc-remove reply marks",             any_value,   {1, 1, 0, 1, 1, 1},   {}},
    {Number_key::misc_case_sensitive,                 "misc-case sensitive",                 any_value,   {0, 0, 0, 0, 0, 0},   {}},
    {Number_key::misc_match_whole_word,               "misc-match whole word",               any_value,   {0, 0, 0, 0, 0, 0},   0},
    {Number_key::misc_tab_replace,                    "misc-tab replace",                    any_value,   {4, 4, 4, 4, 4, 4},   {}},
    {Number_key::corr_cap_first_letter,               "corr-cap first letter",               any_value,   {1, 1, 0, 1, 0, 0},   1},
    {Number_key::corr_correct_two_initial_caps,       "corr-correct two initial caps",       any_value,   {1, 1, 0, 1, 0, 0},   1},
    {Number_key::corr_correct_spelling,               "corr-correct spelling",               any_value,   {1, 1, 0, 1, 1, 1},   1},
    {Number_key::rep_normalise_spaces,                "rep-normalise spaces",                {0, 1},      {0, 0, 0, 0, 1, 1},   0},
    {Number_key::rep_dash_word_not_list_marker,       "rep-dash word not list marker",       {0, 1},      {0, 0, 0, 0, 1, 1},   0},
    {Number_key::rep_join_lone_list_markers,          "rep-join lone list markers",          {0, 1},      {0, 0, 0, 0, 1, 1},   0},
    {Number_key::rep_keep_email_structure,            "rep-keep email structure",            {0, 1},      {0, 0, 0, 0, 1, 1},   0},
    {Number_key::rep_rejoin_hyphenated_words,         "rep-rejoin hyphenated words",         {0, 1},      {0, 0, 0, 0, 1, 0},   0},
    {Number_key::rep_remove_page_furniture,           "rep-remove page furniture",           {0, 1},      {0, 0, 0, 0, 1, 0},   0},
    {Number_key::rep_keep_headings,                   "rep-keep headings",                   {0, 1},      {0, 0, 0, 0, 1, 1},   0},
    {Number_key::rep_find_lost_paragraph_ends,        "rep-find lost paragraph ends",        {0, 1},      {0, 0, 0, 0, 1, 0},   0},
    {Number_key::rep_keep_unwrapped_lines,            "rep-keep unwrapped lines",            {0, 1},      {0, 0, 0, 0, 0, 1},   0},
    {Number_key::rep_keep_log_entries,                "rep-keep log entries",                {0, 1},      {0, 0, 0, 0, 1, 1},   0},
    {Number_key::rep_full_lines_go_on,                "rep-full lines go on",                {0, 1},      {0, 0, 0, 0, 1, 0},   0},
    // clang-format on
}};

inline constexpr std::array<Text_setting, 11> text_settings = {{
    {Text_key::list_id_custom, "list-id custom"},
    {Text_key::misc_find_0, "misc-find 0"},
    {Text_key::misc_replace_0, "misc-replace 0"},
    {Text_key::misc_find_1, "misc-find 1"},
    {Text_key::misc_replace_1, "misc-replace 1"},
    {Text_key::misc_find_2, "misc-find 2"},
    {Text_key::misc_replace_2, "misc-replace 2"},
    {Text_key::misc_find_3, "misc-find 3"},
    {Text_key::misc_replace_3, "misc-replace 3"},
    {Text_key::misc_find_4, "misc-find 4"},
    {Text_key::misc_replace_4, "misc-replace 4"},
}};

// The five find/replace pairs: find_keys[n] goes with replace_keys[n].
inline constexpr std::array<Text_key, 5> find_keys = {
    Text_key::misc_find_0, Text_key::misc_find_1, Text_key::misc_find_2, Text_key::misc_find_3, Text_key::misc_find_4};
inline constexpr std::array<Text_key, 5> replace_keys = {Text_key::misc_replace_0, Text_key::misc_replace_1,
                                                         Text_key::misc_replace_2, Text_key::misc_replace_3,
                                                         Text_key::misc_replace_4};

constexpr const Number_setting& setting_of(Number_key key) { return number_settings[static_cast<std::size_t>(key)]; }
constexpr std::string_view key_text(Number_key key) { return setting_of(key).key; }
constexpr std::string_view key_text(Text_key key) { return text_settings[static_cast<std::size_t>(key)].key; }

// The setting that a key text names, as --set of the filter takes it; none
// when the text names no number (no text).
constexpr std::optional<Number_key> find_number_key(std::string_view text)
{
    for (const Number_setting& setting : number_settings)
        if (setting.key == text)
            return setting.id;
    return std::nullopt;
}

constexpr std::optional<Text_key> find_text_key(std::string_view text)
{
    for (const Text_setting& setting : text_settings)
        if (setting.key == text)
            return setting.id;
    return std::nullopt;
}

// Each row stands at the place of its key, so that key_text finds it, and
// no two settings share a text.
constexpr bool setting_table_is_sound()
{
    for (std::size_t i = 0; i < number_settings.size(); ++i)
        if (static_cast<std::size_t>(number_settings[i].id) != i ||
            find_number_key(number_settings[i].key) != number_settings[i].id || find_text_key(number_settings[i].key))
            return false;
    for (std::size_t i = 0; i < text_settings.size(); ++i)
        if (static_cast<std::size_t>(text_settings[i].id) != i ||
            find_text_key(text_settings[i].key) != text_settings[i].id)
            return false;
    return true;
}
static_assert(setting_table_is_sound());

// The built-in presets, in the order every preset list shows them; the first
// is what the program starts with on its first run.
inline constexpr std::array<std::string_view, 6> builtin_preset_names = {
    "Full Cleaning", "Light Cleaning", "Remove Formatting Only", "Acrobat PDF", "PDF Text", "Web Text"};

// The company key under which the program keeps its settings:
// Software\<company>\Quillmender.
inline constexpr std::string_view registry_company_key = "Corvanta";

// The key of the program's settings below the user's root: Software\<company>\Quillmender.
inline std::string program_key_path(std::string_view company)
{
    return "Software\\" + std::string(company) + "\\Quillmender";
}

// Marks a preset's record: 0 built in, 1 saved by the user. Never stored or copied.
inline constexpr std::string_view preset_type_key = "preset type";

// Shown instead of a preset name when the settings were edited by hand.
inline constexpr std::string_view no_preset_name = "(no preset)";
