// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_opt_repairs.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {

using Repairs = D_opt_repairs;

// Builds one check box row of the table: the id the page finds the box by, the setting it shows
// and its text, kept untranslated so that the table can be a constant; the constructor translates
// it when it lays the box out.
Page_control repair_box(int id, Number_key key, const char* text)
{
    // The other fields keep their defaults (no length limit, no messages, first 0), which a check
    // box does not use.
    return {.id = id, .kind = Page_control::check_box, .number = key, .label = text};
}

// The check boxes from top to bottom: the repairs of text from PDF files first.
const Page_control repair_boxes[] = {
    repair_box(Repairs::rejoin_hyphenated_words_box, Number_key::rep_rejoin_hyphenated_words,
               QT_TRANSLATE_NOOP("D_opt_repairs", "Rejoin words hyphenated at line ends")),
    repair_box(Repairs::remove_page_furniture_box, Number_key::rep_remove_page_furniture,
               QT_TRANSLATE_NOOP("D_opt_repairs", "Remove page numbers, headers and footers")),
    repair_box(Repairs::lost_paragraph_ends_box, Number_key::rep_find_lost_paragraph_ends,
               QT_TRANSLATE_NOOP("D_opt_repairs", "Find the paragraph ends that text from PDF files has lost")),
    repair_box(Repairs::full_lines_go_on_box, Number_key::rep_full_lines_go_on,
               QT_TRANSLATE_NOOP("D_opt_repairs",
                                 "Join a full line of justified text to the next, also after a sentence end")),
    repair_box(Repairs::keep_unwrapped_lines_box, Number_key::rep_keep_unwrapped_lines,
               QT_TRANSLATE_NOOP("D_opt_repairs", "Join only lines that were wrapped, not those of a browser's copy")),
    repair_box(Repairs::keep_log_entries_box, Number_key::rep_keep_log_entries,
               QT_TRANSLATE_NOOP("D_opt_repairs",
                                 "Keep the headings, items and sign-offs of changelogs and NEWS files apart")),
    repair_box(Repairs::keep_headings_box, Number_key::rep_keep_headings,
               QT_TRANSLATE_NOOP("D_opt_repairs", "Keep headings apart from paragraphs")),
    repair_box(Repairs::join_lone_list_markers_box, Number_key::rep_join_lone_list_markers,
               QT_TRANSLATE_NOOP("D_opt_repairs", "Join list markers that stand alone on their line")),
    repair_box(Repairs::normalise_spaces_box, Number_key::rep_normalise_spaces,
               QT_TRANSLATE_NOOP("D_opt_repairs", "Turn no-break and zero-width spaces into plain spaces")),
    repair_box(Repairs::keep_email_structure_box, Number_key::rep_keep_email_structure,
               QT_TRANSLATE_NOOP("D_opt_repairs", "Keep e-mail attributions and signatures on their own lines")),
    repair_box(Repairs::dash_word_not_list_marker_box, Number_key::rep_dash_word_not_list_marker,
               QT_TRANSLATE_NOOP("D_opt_repairs",
                                 "Treat \"-\" or \"*\" before a word as part of the text, not a list marker")),
};

} // namespace

// The boxes go on the page in the order of repair_boxes, not of their ids. For example,
// lost_paragraph_ends_box (1097) comes third, right after remove_page_furniture_box (1091), so a
// new box is placed by where its row sits in the table.
D_opt_repairs::D_opt_repairs(Program_context& context) : D_opt_page(context, tr("Repairs"))
{
    auto* layout = new QVBoxLayout;
    // tr() in this class looks up the text in the "D_opt_repairs" context, the same context its
    // QT_TRANSLATE_NOOP marks, so every label finds its translation.
    for (const Page_control& box : repair_boxes)
        layout->addWidget(check_box(box.id, tr(box.label), 400));
    // The page is given the same table it was laid out from, so each box shown is also a setting
    // loaded and stored. No enabling rules are passed: no box here depends on another.
    finish_page(layout, repair_boxes);
}
