// SPDX-License-Identifier: GPL-3.0-or-later
// A text handed to the cleaning engine block bytes at a time, as a stream
// arrives. The engine ends a piece with each block, so that what its passes
// carry from piece to piece crosses many piece ends.
#pragma once

#include "Cleaning_engine.h"

#include <string_view>

inline Cleaning_engine::Text_blocks text_in_blocks(std::string_view text, std::size_t block)
{
    return [text, block, at = std::size_t{0}]() mutable {
        const std::string_view part = text.substr(at, block);
        at += part.size();
        return part;
    };
}
