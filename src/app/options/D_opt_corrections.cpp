// SPDX-License-Identifier: GPL-3.0-or-later
#include "D_opt_corrections.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace {

using Corrections = D_opt_corrections;

// Each entry ties a check box to the number setting it shows. This table is handed to finish_page
// together with the layout.
const Page_control corrections_controls[] = {
    {.id = Corrections::cap_first_letter_box,
     .kind = Page_control::check_box,
     .number = Number_key::corr_cap_first_letter},
    {.id = Corrections::correct_two_initial_caps_box,
     .kind = Page_control::check_box,
     .number = Number_key::corr_correct_two_initial_caps},
    {.id = Corrections::correct_spelling_box,
     .kind = Page_control::check_box,
     .number = Number_key::corr_correct_spelling},
};

} // namespace

// The three boxes are placed in the same order as the table lists them. Only the third passes an
// extra argument, 380.
D_opt_corrections::D_opt_corrections(Program_context& context) : D_opt_page(context, tr("Corrections"))
{
    auto* layout = new QVBoxLayout;
    layout->addWidget(check_box(cap_first_letter_box, tr("Capitalize the first letter of each sentence")));
    layout->addWidget(check_box(correct_two_initial_caps_box, tr("Correct TWo INitial CApitial LEtters")));
    layout->addWidget(check_box(
        correct_spelling_box,
        tr("Correct common spelling mistakes (\"acheive\" to \"achieve\", \"didnt\" to \"didn't\", etc.)"), 380));
    finish_page(layout, corrections_controls);
}
