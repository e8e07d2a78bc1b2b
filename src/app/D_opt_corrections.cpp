// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_opt_corrections.h"

#include "Cleaning_prefs.h"
#include "Dialog_data.h"
#include "diagnostics.h"
#include "Program_context.h"

#include <QCheckBox>
#include <QVBoxLayout>

// The third label is long and is given an extra argument of 380 by check_box. finish_page receives
// the completed layout.
D_opt_corrections::D_opt_corrections(Program_context& context) : D_opt_page(context, tr("Corrections"))
{
    auto* layout = new QVBoxLayout;
    layout->addWidget(check_box(cap_first_letter_box, tr("Capitalize the first letter of each sentence")));
    layout->addWidget(check_box(correct_two_initial_caps_box, tr("Correct TWo INitial CApitial LEtters")));
    layout->addWidget(check_box(
        correct_spelling_box,
        tr("Correct common spelling mistakes (\"acheive\" to \"achieve\", \"didnt\" to \"didn't\", etc.)"), 380));
    finish_page(layout);
}

// Copies the three correction flags from the prefs' temp values into the members, which
// DoDataExchange then puts into the boxes.
void D_opt_corrections::load_from_prefs()
{
    trace_location(QM_HERE);
    cap_first_letter = context.g_prefs->get_temp_num(Number_key::corr_cap_first_letter);
    correct_two_initial_caps = context.g_prefs->get_temp_num(Number_key::corr_correct_two_initial_caps);
    correct_spelling = context.g_prefs->get_temp_num(Number_key::corr_correct_spelling);
    trace_location(QM_HERE);
}

// Mirrors load_from_prefs, writing the three members back to the temp values under the same keys.
void D_opt_corrections::store_to_prefs()
{
    trace_location(QM_HERE);
    context.g_prefs->set_temp_num(Number_key::corr_cap_first_letter, cap_first_letter);
    context.g_prefs->set_temp_num(Number_key::corr_correct_two_initial_caps, correct_two_initial_caps);
    context.g_prefs->set_temp_num(Number_key::corr_correct_spelling, correct_spelling);
    trace_location(QM_HERE);
}

// Each box is paired with its member. The direction depends on the mode of data.
void D_opt_corrections::DoDataExchange(Dialog_data& data)
{
    data.check(cap_first_letter_box, cap_first_letter);
    data.check(correct_two_initial_caps_box, correct_two_initial_caps);
    data.check(correct_spelling_box, correct_spelling);
}
