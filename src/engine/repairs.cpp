// SPDX-License-Identifier: GPL-3.0-or-later
// The repairs in their order, each over the text a piece at a time: a repair
// that looks at the lines around the one it mends holds the last lines of a
// piece back until the next piece has come, and keeps the last lines it let
// go to look back at, so that it gives the same result as over the whole text.
#include "Cleaning_engine.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace {

using Engine = Cleaning_engine;

// The repairs in the order they run. Page furniture goes right after the
// spaces, so that the repairs after it see a page's last line next to the
// next page's first: a word hyphenated across a page break, a bullet left at
// the top of a page. A repair is added by a row here and its file.
constexpr auto steps = std::to_array<Engine::Repair_step>({
    {"normalise spaces", Number_key::rep_normalise_spaces, &Clean_settings::normalise_spaces, &Engine::normalise_spaces,
     ahead_reach},
    {"remove page furniture", Number_key::rep_remove_page_furniture, &Clean_settings::remove_page_furniture,
     &Engine::remove_page_furniture, page_reach, &Engine::drop_page_furniture},
    {"join lone list markers", Number_key::rep_join_lone_list_markers, &Clean_settings::join_lone_list_markers,
     &Engine::join_lone_list_markers, ahead_reach},
    {"keep email structure", Number_key::rep_keep_email_structure, &Clean_settings::keep_email_structure,
     &Engine::keep_email_structure, near_reach},
    {"keep log entries", Number_key::rep_keep_log_entries, &Clean_settings::keep_log_entries, &Engine::keep_log_entries,
     next_line_reach},
    {"rejoin hyphenated words", Number_key::rep_rejoin_hyphenated_words, &Clean_settings::rejoin_hyphenated_words,
     &Engine::rejoin_hyphenated_words, ahead_reach},
    {"keep unwrapped lines", Number_key::rep_keep_unwrapped_lines, &Clean_settings::keep_unwrapped_lines,
     &Engine::keep_unwrapped_lines, ahead_reach},
    {"find lost paragraph ends", Number_key::rep_find_lost_paragraph_ends, &Clean_settings::find_lost_paragraph_ends,
     &Engine::find_lost_paragraph_ends, paragraph_end_reach},
    {"keep headings", Number_key::rep_keep_headings, &Clean_settings::keep_headings, &Engine::keep_headings,
     near_reach},
});

} // namespace

std::span<const Cleaning_engine::Repair_step> Cleaning_engine::repair_steps() { return steps; }

std::size_t Cleaning_engine::run_repair(const Repair_step& step, Line_list& lines, std::size_t start,
                                        Repair_carry& carry, Line_list& spare, bool more) const
{
    const Repair_reach reach = step.reach;
    Line_list& context = carry.context;
    const std::size_t from = context.size();
    // The lines the repair sees, each moved once: what it looks back at, what
    // it held back, the piece from start on. They are gathered in the spare
    // list, and lines' memory becomes the spare one.
    Line_list& seen = spare;
    seen.reserve(from + carry.held.size() + lines.size() - start);
    seen.insert(seen.end(), std::make_move_iterator(context.begin()), std::make_move_iterator(context.end()));
    seen.insert(seen.end(), std::make_move_iterator(carry.held.begin()), std::make_move_iterator(carry.held.end()));
    seen.insert(seen.end(), std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(start)),
                std::make_move_iterator(lines.end()));
    lines.swap(seen);
    seen.clear();
    carry.held.clear();
    context.clear();

    const Repair_span span{from, more ? reach.ahead : 0, &carry.remembered, &spare};
    const std::size_t undecided = (this->*step.repair)(lines, span);

    // The lines the repair could not decide yet wait for the next piece.
    const std::size_t cut = more ? std::max(from, undecided) : lines.size();
    carry.held.assign(std::make_move_iterator(lines.begin() + static_cast<std::ptrdiff_t>(cut)),
                      std::make_move_iterator(lines.end()));
    lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(cut), lines.end());
    // A copy of the last lines to look back at, which the last piece needs not.
    if (more)
        context.assign(lines.begin() + static_cast<std::ptrdiff_t>(cut - std::min(cut, reach.back)), lines.end());
    // The lines it looked back at stay in front of those it gave over, for
    // the next repair to pass over, so that no line is moved for them.
    return from;
}

void Cleaning_engine::repair_lines(Line_list& lines, Repair_carries& carries, bool more) const
{
    std::size_t start = 0; // lines before start are looked-back lines of the last repair
    for (std::size_t k = 0; k < steps.size(); ++k) {
        if (!(run_settings.*steps[k].on))
            continue;
        start = run_repair(steps[k], lines, start, carries[k], carries.spare, more);
        if (steps[k].after)
            steps[k].after(lines, start);
    }
    lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(start));
}
