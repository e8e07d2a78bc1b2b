// SPDX-License-Identifier: GPL-3.0-or-later
// Paragraph layout: the same indentation for every paragraph and the same
// number of blank lines between paragraphs.
#include "Cleaning_engine.h"

#include "text_chars.h"

void Cleaning_engine::adjust_para_indent(Line_list& lines) const
{
    const Clean_settings& s = run_settings;
    for (std::string& line : lines) {
        if (s.list_format != 0 && list_marker_length(line) != 0)
            continue; // list items keep their own indentation
        const std::size_t lead = leading_white_size(line);
        if (lead == line.size())
            line.clear();
        else
            line.replace(0, lead, s.spaces_to_indent, ' ');
    }
}

void Cleaning_engine::adjust_para_spacing(Line_list& lines, bool& after_paragraph) const
{
    const std::size_t between = run_settings.lines_between_paras;
    std::size_t paragraphs = 0;
    for (const std::string& line : lines)
        paragraphs += trimmed_right_size(line) != 0;

    Line_list spaced;
    spaced.reserve(paragraphs * (between + 1));
    for (std::string& line : lines) {
        if (trimmed_right_size(line) == 0)
            continue;
        if (after_paragraph)
            spaced.resize(spaced.size() + between);
        spaced.push_back(std::move(line));
        after_paragraph = true;
    }
    lines = std::move(spaced);
}
