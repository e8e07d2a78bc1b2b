// SPDX-License-Identifier: GPL-3.0-or-later
// The repairs in their order, each over the text a piece at a time: a repair
// that looks at the lines around the one it mends holds the last lines of a
// piece back until the next piece has come, and keeps the last lines it let
// go to look back at, so that it gives the same result as over the whole text.
#include "Cleaning_engine.h"

#include <algorithm>
#include <iterator>

void Cleaning_engine::run_repair(Repair repair, Line_list& lines, Repair_carry& carry, bool more,
                                 Repair_reach reach) const
{
    Line_list& context = carry.context;
    const std::size_t from = context.size();
    // The lines the repair sees, each moved once: what it looks back at, what
    // it held back, the piece.
    Line_list seen;
    seen.reserve(from + carry.held.size() + lines.size());
    for (Line_list* part : {&context, &carry.held, &lines})
        seen.insert(seen.end(), std::make_move_iterator(part->begin()), std::make_move_iterator(part->end()));
    lines.swap(seen);
    carry.held.clear();
    context.clear();

    const Repair_span span{from, more ? reach.ahead : 0, &carry.remembered};
    const std::size_t undecided = (this->*repair)(lines, span);

    // The lines the repair could not decide yet wait for the next piece.
    const std::size_t cut = more ? std::max(from, undecided) : lines.size();
    carry.held.assign(std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(cut)),
                      std::make_move_iterator(lines.end()));
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(cut), lines.end());
    // A copy of the last lines to look back at, which the last piece needs not.
    if (more)
        context.assign(lines.begin() + static_cast<std::ptrdiff_t>(cut - std::min(cut, reach.back)), lines.end());
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(from));
}

void Cleaning_engine::repair_lines(Line_list& lines, Repair_carries& carries, bool more) const
{
    const Clean_settings& s = run_settings;
    if (s.normalise_spaces)
        run_repair(&Cleaning_engine::normalise_spaces, lines, carries[0], more, ahead_reach);
    // Page furniture goes first, so that the repairs after it see a page's
    // last line next to the next page's first: a word hyphenated across a
    // page break, a bullet left at the top of a page.
    if (s.remove_page_furniture) {
        run_repair(&Cleaning_engine::remove_page_furniture, lines, carries[1], more, page_reach);
        drop_page_furniture(lines);
    }
    if (s.join_lone_list_markers)
        run_repair(&Cleaning_engine::join_lone_list_markers, lines, carries[2], more, ahead_reach);
    if (s.keep_email_structure)
        run_repair(&Cleaning_engine::keep_email_structure, lines, carries[3], more, near_reach);
    if (s.rejoin_hyphenated_words)
        run_repair(&Cleaning_engine::rejoin_hyphenated_words, lines, carries[4], more, ahead_reach);
    if (s.find_lost_paragraph_ends)
        run_repair(&Cleaning_engine::find_lost_paragraph_ends, lines, carries[5], more, paragraph_end_reach);
    if (s.keep_headings)
        run_repair(&Cleaning_engine::keep_headings, lines, carries[6], more, near_reach);
}
