// SPDX-License-Identifier: GPL-3.0-or-later
#include "Word_list.h"

#include <algorithm>
#include <bit>

namespace {

// FNV-1a: quick on the short strings that words are.
std::uint64_t hash_of(std::string_view word)
{
    std::uint64_t h = 14695981039346656037ULL;
    for (char c : word) {
        h ^= static_cast<unsigned char>(c);
        h *= 1099511628211ULL;
    }
    return h;
}

} // namespace

void Word_list::assign(const std::vector<std::string_view>& words)
{
    text.clear();
    count = 0;
    longest_word = 0;
    std::size_t bytes = 0;
    for (std::string_view word : words) {
        bytes += word.size();
        longest_word = std::max(longest_word, word.size());
    }
    text.reserve(bytes);
    // At most half the slots are taken, so a search meets an empty one soon.
    table.assign(std::bit_ceil(2 * words.size() + 1), Slot{});
    for (std::string_view word : words) {
        Slot& slot = table[slot_of(word)];
        if (slot.start != Slot::empty)
            continue; // listed twice
        slot = {static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(word.size()),
                static_cast<std::uint32_t>(hash_of(word) >> 32)};
        text += word;
        ++count;
    }
}

std::size_t Word_list::slot_of(std::string_view word) const
{
    const std::uint64_t hash = hash_of(word);
    const auto tag = static_cast<std::uint32_t>(hash >> 32);
    const std::size_t mask = table.size() - 1;
    std::size_t at = hash & mask;
    for (;; at = (at + 1) & mask) {
        const Slot& slot = table[at];
        if (slot.start == Slot::empty ||
            (slot.tag == tag && std::string_view(text).substr(slot.start, slot.length) == word))
            return at;
    }
}

bool Word_list::contains(std::string_view word) const
{
    return !table.empty() && table[slot_of(word)].start != Slot::empty;
}
