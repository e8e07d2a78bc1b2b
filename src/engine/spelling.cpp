// SPDX-License-Identifier: GPL-3.0-or-later
// Spelling correction: listed misspellings standing as whole words are
// replaced by their corrections, keeping a leading capital.
#include "Cleaning_engine.h"

#include "text_chars.h"

#include <algorithm>

// Equivalent to replacing each listed misspelling in turn as a whole word,
// ignoring case, but with one hash lookup per candidate instead of one scan of
// the text per list entry. A match can only begin where a run of characters
// other than blank and tab begins (misspellings hold neither), and end before
// a boundary inside that run or at its end; when several listed misspellings
// begin at the same place, the longest wins.
void Cleaning_engine::correct_spelling(Line_list& lines) const
{
    if (misspellings.empty())
        return;
    std::string out;
    for (std::string& line : lines) {
        const std::size_t n = line.size();
        std::size_t copied = 0;
        bool changed = false;
        std::size_t run = 0;
        while (run < n) {
            while (run < n && is_blank_or_tab(line[run]))
                ++run;
            const std::size_t run_end = find_blank_or_tab(line, run);
            if (run == run_end)
                break;
            // Candidates end before a boundary inside the run, or at the run's end.
            std::optional<std::string_view> correction;
            std::size_t match_end = 0;
            std::size_t hash = Misspellings::hash_start;
            for (std::size_t i = run, limit = std::min(run_end, run + misspellings.longest()); i < limit; ++i) {
                hash = Misspellings::hash_next(hash, line[i]);
                if (i + 1 < run_end && !is_match_end(line[i + 1]))
                    continue;
                if (const std::optional<std::string_view> listed =
                        misspellings.find(std::string_view(line).substr(run, i + 1 - run), hash)) {
                    correction = listed;
                    match_end = i + 1;
                }
            }
            if (correction) {
                if (!changed) {
                    out.clear();
                    out.reserve(n + 16);
                    changed = true;
                }
                out.append(line, copied, run - copied);
                const std::size_t inserted = out.size();
                out += *correction;
                if (is_upper(line[run]) && is_lower(out[inserted]))
                    out[inserted] = to_upper(out[inserted]);
                copied = match_end;
            }
            run = run_end;
        }
        if (changed) {
            out.append(line, copied);
            line.swap(out);
        }
    }
}
