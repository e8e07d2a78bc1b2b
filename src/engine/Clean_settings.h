// SPDX-License-Identifier: GPL-3.0-or-later
// The settings a cleaning run reads, taken once from the current settings at
// the start of the run. Values a hand-edited store could make absurd are clamped
// here, so no pass divides by zero, loops without end or exhausts memory.
#pragma once

#include <array>
#include <string>

class Settings_record;

struct Clean_settings {
    // Find/replace, reply marks, tabs
    bool remove_reply_marks = false;
    std::array<std::string, 5> find;
    std::array<std::string, 5> replace;
    bool case_sensitive = false;
    bool match_whole_word = false;
    int tab_replace = 4; // 0..3 replace, anything else none
    int tab_stops = 1;   // 1..999

    // Paragraph joining
    bool remove_line_breaks = false;
    bool punct_ends_para = false;
    int join_spaces_between_sents = 2;
    bool blank_lines_separate_paras = true;
    bool indented_makes_new_para = false;
    int indent_for_new_para = 0;

    // Spacing and capitals
    bool adjust_para_indent = false;
    int spaces_to_indent = 0; // 0..999
    bool adjust_para_spacing = false;
    int lines_between_paras = 0; // 0..999
    bool remove_extra_spaces = false;
    bool clean_sentence_spacing = false;
    int spaces_between_sents = 2;
    bool cap_first_letter = false;
    bool correct_two_initial_caps = false;
    bool correct_spelling = false;

    // Lists and wrapping
    bool id_numbers = false;
    bool id_letters = false;
    bool id_roman = false;
    bool id_dash = false;
    bool id_star = false;
    bool id_o = false;
    bool id_bullet = false;
    std::string id_custom;
    int list_format = 0;
    bool list_adjust_indent = false;
    int list_indent = 0;     // 0..999
    int list_max_length = 0; // 0..999999
    int para_max_length = 0; // 0..999999, 0 unlimited

    // Repairs, which run before the passes above; those that mend lines are
    // read and run from the table of repairs (Cleaning_engine::repair_steps).
    bool normalise_spaces = false;
    bool dash_word_not_list_marker = false;
    bool full_lines_go_on = false; // with find_lost_paragraph_ends
    bool join_lone_list_markers = false;
    bool keep_email_structure = false;
    bool rejoin_hyphenated_words = false;
    bool remove_page_furniture = false;
    bool keep_headings = false;
    bool find_lost_paragraph_ends = false;
    bool keep_unwrapped_lines = false;
    bool keep_log_entries = false;
    // Whether a repair that mends lines runs (the list-marker one works
    // inside list recognition, and so does a part of keeping headings).
    bool line_repairs() const;

    static Clean_settings read(const Settings_record& settings);
};
