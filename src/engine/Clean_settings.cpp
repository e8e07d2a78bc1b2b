// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clean_settings.h"

#include "Cleaning_engine.h"
#include "Settings_record.h"
#include "diagnostics.h"
#include "setting_keys.h"

#include <algorithm>
#include <string>

namespace {

// A setting the record lacks is an internal error: every record holds all of them.
std::int32_t number_of(const Settings_record& settings, Number_key key)
{
    // Settings are found by the text of their key, among the record's numbers or among its texts.
    const std::int32_t* value = settings.find_num(key_text(key));
    if (!value)
        internal_error(QM_HERE);
    return *value;
}

std::string text_of(const Settings_record& settings, Text_key key)
{
    const std::string* text = settings.find_text(key_text(key));
    if (!text)
        internal_error(QM_HERE);
    // Returned as a copy, so the run's settings stay as they were read whatever the record does
    // later.
    return *text;
}

} // namespace

Clean_settings Clean_settings::read(const Settings_record& settings)
{
    // Every number within its range; flags are on unless 0.
    auto num = [&](Number_key key) {
        // std::clamp needs range.low no higher than range.high; a stored 0 in a range of 1..999
        // becomes 1, and 5000 becomes 999.
        const Setting_range range = setting_of(key).range;
        return std::clamp<int>(number_of(settings, key), range.low, range.high);
    };
    // Flags are not clamped: any nonzero value, 2 or -1 as well as 1, turns one on.
    auto flag = [&](Number_key key) { return number_of(settings, key) != 0; };

    // s starts from the member defaults; a flag that no line below names keeps its default unless
    // it belongs to a repair in the table.
    Clean_settings s;
    s.remove_reply_marks = flag(Number_key::misc_remove_reply_marks);
    // One index walks find_keys and replace_keys, so each pair's find text and replacement share a
    // slot; both key arrays must hold at least find_keys.size() entries.
    for (std::size_t pair = 0; pair < find_keys.size(); ++pair) {
        s.find[pair] = text_of(settings, find_keys[pair]);
        s.replace[pair] = text_of(settings, replace_keys[pair]);
    }
    s.case_sensitive = flag(Number_key::misc_case_sensitive);
    s.match_whole_word = flag(Number_key::misc_match_whole_word);
    s.tab_replace = num(Number_key::misc_tab_replace);
    s.tab_stops = num(Number_key::spac_tab_stops);

    s.remove_line_breaks = flag(Number_key::para_remove_line_breaks);
    s.punct_ends_para = flag(Number_key::para_punct_mark_ends_para);
    s.join_spaces_between_sents = num(Number_key::para_spaces_between_sents);
    s.blank_lines_separate_paras = flag(Number_key::para_blank_lines_separate_paras);
    s.indented_makes_new_para = flag(Number_key::para_indented_makes_new_para);
    s.indent_for_new_para = num(Number_key::para_num_indent_spaces_for_new_para);

    s.adjust_para_indent = flag(Number_key::spac_adjust_para_indent);
    s.spaces_to_indent = num(Number_key::spac_num_spaces_to_indent);
    s.adjust_para_spacing = flag(Number_key::spac_adjust_para_spacing);
    s.lines_between_paras = num(Number_key::spac_lines_between_paras);
    s.remove_extra_spaces = flag(Number_key::spac_rem_extra_spaces_between_words);
    s.clean_sentence_spacing = flag(Number_key::spac_clean_up_sent_spacing);
    s.spaces_between_sents = num(Number_key::spac_num_spaces_between_sents);
    s.cap_first_letter = flag(Number_key::corr_cap_first_letter);
    s.correct_two_initial_caps = flag(Number_key::corr_correct_two_initial_caps);
    s.correct_spelling = flag(Number_key::corr_correct_spelling);

    s.id_numbers = flag(Number_key::list_id_numbers);
    s.id_letters = flag(Number_key::list_id_letters);
    s.id_roman = flag(Number_key::list_id_roman);
    s.id_dash = flag(Number_key::list_id_dash);
    s.id_star = flag(Number_key::list_id_star);
    s.id_o = flag(Number_key::list_id_o);
    s.id_bullet = flag(Number_key::list_id_bullet);
    s.id_custom = text_of(settings, Text_key::list_id_custom);
    s.list_format = num(Number_key::list_format);
    s.list_adjust_indent = flag(Number_key::list_adjust_indent);
    s.list_indent = num(Number_key::list_num_indent_spaces);
    s.list_max_length = num(Number_key::list_max_line_length);
    s.para_max_length = num(Number_key::para_max_chars_on_para_line);

    s.dash_word_not_list_marker = flag(Number_key::rep_dash_word_not_list_marker);
    s.full_lines_go_on = flag(Number_key::rep_full_lines_go_on);
    // Each repair's flag is written through its member pointer from its own key, so the table, not
    // this function, decides which repair settings are read.
    for (const Cleaning_engine::Repair_step& step : Cleaning_engine::repair_steps())
        s.*step.on = flag(step.key);
    return s;
}

bool Clean_settings::line_repairs() const
{
    // Walks the same table that read fills from, so a repair added there is read and counted
    // alike; with no repair flag on, the result is false.
    const auto steps = Cleaning_engine::repair_steps();
    return std::any_of(steps.begin(), steps.end(), [this](const auto& step) { return this->*step.on; });
}
