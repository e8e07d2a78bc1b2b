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

// The bits of a hash that a slot keeps: the highest, as the lowest choose the slot.
std::uint16_t tag_of(std::uint64_t hash) { return static_cast<std::uint16_t>(hash >> 48); }

} // namespace

void Word_list::assign(const std::vector<std::string_view>& words)
{
    text.clear();
    count = 0;
    longest_word = 0;
    std::size_t bytes = 0;
    for (std::string_view word : words)
        if (word.size() <= longest_listed) {
            bytes += word.size();
            longest_word = std::max(longest_word, word.size());
        }
    text.reserve(bytes);
    // At most two thirds of the slots are taken, so a search meets an empty
    // one soon, mostly in the same cache line.
    table.assign(std::bit_ceil(words.size() + words.size() / 2 + 1), Slot{});
    hash_bits.assign(std::bit_ceil(words.size() * 16 / 64 + 1), 0);
    for (std::string_view word : words) {
        if (word.size() > longest_listed)
            continue;
        const std::uint64_t hash = hash_of(word);
        Slot& slot = table[slot_of(word, hash)];
        if (slot.start != Slot::empty)
            continue; // listed twice
        slot = {static_cast<std::uint32_t>(text.size()), static_cast<std::uint16_t>(word.size()), tag_of(hash)};
        const std::size_t bit = hash_bit(hash);
        hash_bits[bit / 64] |= std::uint64_t{1} << (bit % 64);
        text += word;
        ++count;
    }
}

// Bits of the hash that neither choose the slot nor make the tag, so that the
// words that share a bit are spread over the table.
std::size_t Word_list::hash_bit(std::uint64_t hash) const { return (hash >> 20) & (hash_bits.size() * 64 - 1); }

std::size_t Word_list::slot_of(std::string_view word, std::uint64_t hash) const
{
    const std::uint16_t tag = tag_of(hash);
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
    if (table.empty() || word.size() > longest_listed)
        return false;
    const std::uint64_t hash = hash_of(word);
    const std::size_t bit = hash_bit(hash);
    return (hash_bits[bit / 64] >> (bit % 64) & 1) != 0 && table[slot_of(word, hash)].start != Slot::empty;
}
