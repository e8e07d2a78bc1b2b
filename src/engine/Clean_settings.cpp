// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clean_settings.h"

#include "Cleaning_prefs.h"

#include <algorithm>
#include <string>

Clean_settings Clean_settings::read(const Cleaning_prefs& prefs)
{
    auto num = [&](const char* key) { return prefs.get_temp_num(key); };
    auto flag = [&](const char* key) { return prefs.get_temp_num(key) != 0; };
    auto clamped = [&](const char* key, int low, int high) { return std::clamp<int>(num(key), low, high); };

    Clean_settings s;
    s.remove_reply_marks = flag("misc-remove reply marks");
    for (int pair = 0; pair < 5; ++pair) {
        s.find[pair] = prefs.get_temp_text("misc-find " + std::to_string(pair));
        s.replace[pair] = prefs.get_temp_text("misc-replace " + std::to_string(pair));
    }
    s.case_sensitive = flag("misc-case sensitive");
    s.match_whole_word = flag("misc-match whole word");
    s.tab_replace = num("misc-tab replace");
    s.tab_stops = clamped("spac-tab stops", 1, 999);

    s.remove_line_breaks = flag("para-remove line breaks");
    s.punct_ends_para = flag("para-punct mark ends para");
    s.join_spaces_between_sents = num("para-spaces between sents");
    s.blank_lines_separate_paras = flag("para-blank lines separate paras");
    s.indented_makes_new_para = flag("para-indented makes new para");
    s.indent_for_new_para = num("para-num indent spaces for new para");

    s.adjust_para_indent = flag("spac-adjust para indent");
    s.spaces_to_indent = clamped("spac-num spaces to indent", 0, 999);
    s.adjust_para_spacing = flag("spac-adjust para spacing");
    s.lines_between_paras = clamped("spac-lines between paras", 0, 999);
    s.remove_extra_spaces = flag("spac-rem extra spaces between words");
    s.clean_sentence_spacing = flag("spac-clean up sent spacing");
    s.spaces_between_sents = num("spac-num spaces between sents");
    s.cap_first_letter = flag("corr-cap first letter");
    s.correct_two_initial_caps = flag("corr-correct two initial caps");
    s.correct_spelling = flag("corr-correct spelling");

    s.id_numbers = flag("list-id numbers");
    s.id_letters = flag("list-id letters");
    s.id_roman = flag("list-id roman");
    s.id_dash = flag("list-id '- '");
    s.id_star = flag("list-id '* '");
    s.id_o = flag("list-id 'o '");
    s.id_bullet = flag("list-id bullet");
    s.id_custom = prefs.get_temp_text("list-id custom");
    s.list_format = num("list-format");
    s.list_adjust_indent = flag("list-adjust indent");
    s.list_indent = clamped("list-num indent spaces", 0, 999);
    s.list_max_length = clamped("list-max line length", 0, 999999);
    s.para_max_length = clamped("para-max chars on para line", 0, 999999);
    return s;
}
