// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_opt_repairs.h"

#include "Cleaning_prefs.h"
#include "Dialog_data.h"
#include "diagnostics.h"
#include "Program_context.h"
#include "setting_keys.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {

// The Repairs page of the cleaning options: each entry of repair_boxes gives one check box, and
// its place in the table fixes both its place on the page and its index into repairs. The
// constructor builds the boxes from the table. load_from_prefs and store_to_prefs copy each
// entry's number in the working copy of the preferences to and from repairs by that index, and
// DoDataExchange moves repairs to and from the boxes by control id. The array's size is
// repair_count, so the count of initialisers in the table has to match it when a repair is added.
struct Repair_box {
    int id;
    Number_key key;
    const char* text;
};

// The check boxes from top to bottom: the repairs of text from PDF files first.
const std::array<Repair_box, D_opt_repairs::repair_count> repair_boxes = {{
    {D_opt_repairs::rejoin_hyphenated_words_box, Number_key::rep_rejoin_hyphenated_words,
     QT_TRANSLATE_NOOP("D_opt_repairs", "Rejoin words hyphenated at line ends")},
    {D_opt_repairs::remove_page_furniture_box, Number_key::rep_remove_page_furniture,
     QT_TRANSLATE_NOOP("D_opt_repairs", "Remove page numbers, headers and footers")},
    {D_opt_repairs::lost_paragraph_ends_box, Number_key::rep_find_lost_paragraph_ends,
     QT_TRANSLATE_NOOP("D_opt_repairs", "Find the paragraph ends that text from PDF files has lost")},
    {D_opt_repairs::keep_headings_box, Number_key::rep_keep_headings,
     QT_TRANSLATE_NOOP("D_opt_repairs", "Keep headings apart from paragraphs")},
    {D_opt_repairs::join_lone_list_markers_box, Number_key::rep_join_lone_list_markers,
     QT_TRANSLATE_NOOP("D_opt_repairs", "Join list markers that stand alone on their line")},
    {D_opt_repairs::normalise_spaces_box, Number_key::rep_normalise_spaces,
     QT_TRANSLATE_NOOP("D_opt_repairs", "Turn no-break and zero-width spaces into plain spaces")},
    {D_opt_repairs::keep_email_structure_box, Number_key::rep_keep_email_structure,
     QT_TRANSLATE_NOOP("D_opt_repairs", "Keep e-mail attributions and signatures on their own lines")},
    {D_opt_repairs::dash_word_not_list_marker_box, Number_key::rep_dash_word_not_list_marker,
     QT_TRANSLATE_NOOP("D_opt_repairs", "Treat \"-\" or \"*\" before a word as part of the text, not a list marker")},
}};

} // namespace

// Builds one check box per table entry, top to bottom in table order.
D_opt_repairs::D_opt_repairs(Program_context& context) : D_opt_page(context, tr("Repairs"))
{
    auto* layout = new QVBoxLayout;
    // The text was only marked with QT_TRANSLATE_NOOP under the context "D_opt_repairs"; tr in
    // this class looks it up in that same context, so the translation is found here at run time.
    for (const Repair_box& box : repair_boxes)
        layout->addWidget(check_box(box.id, tr(box.text), 400));
    finish_page(layout);
}

void D_opt_repairs::load_from_prefs()
{
    trace_location(QM_HERE);
    // Index i ties the table entry, and through it the setting key, to the i-th element of
    // repairs; the same pairing is used in store_to_prefs and DoDataExchange.
    for (std::size_t i = 0; i < repair_boxes.size(); ++i)
        repairs[i] = context.g_prefs->get_temp_num(repair_boxes[i].key);
    trace_location(QM_HERE);
}

void D_opt_repairs::store_to_prefs()
{
    trace_location(QM_HERE);
    // Writes back under the same key each value was read from, so values that were never changed
    // go back unchanged.
    for (std::size_t i = 0; i < repair_boxes.size(); ++i)
        context.g_prefs->set_temp_num(repair_boxes[i].key, repairs[i]);
    trace_location(QM_HERE);
}

void D_opt_repairs::DoDataExchange(Dialog_data& data)
{
    // The control id from the table pairs each box with the value at the same index in repairs.
    for (std::size_t i = 0; i < repair_boxes.size(); ++i)
        data.check(repair_boxes[i].id, repairs[i]);
}
