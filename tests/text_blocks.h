// SPDX-License-Identifier: GPL-3.0-or-later
// Texts as the engine takes them in: in blocks, and split into lines.
#pragma once

#include "Cleaning_engine.h"

#include <string_view>

// A text handed to the cleaning engine block bytes at a time, as a stream
// arrives. The engine ends a piece with each block, so that what its passes
// carry from piece to piece crosses many piece ends.
inline Cleaning_engine::Text_blocks text_in_blocks(std::string_view text, std::size_t block)
{
    return [text, block, at = std::size_t{0}]() mutable {
        const std::string_view part = text.substr(at, block);
        at += part.size();
        return part;
    };
}

// The text split into lines as the engine does it: at line feeds, carriage returns dropped.
inline Line_list split_lines(std::string_view text)
{
    Line_list lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    return lines;
}
