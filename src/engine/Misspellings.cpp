// SPDX-License-Identifier: GPL-3.0-or-later
#include "Misspellings.h"

#include "text_chars.h"

#include <algorithm>

// Equals the value callers build with hash_next a byte at a time, so find(word) and find(word,
// hash) agree; case is already ignored here.
std::size_t Misspellings::hash_of(std::string_view word)
{
    std::size_t hash = hash_start;
    for (char c : word)
        hash = hash_next(hash, c);
    return hash;
}

void Misspellings::reserve(std::size_t count, std::size_t bytes)
{
    text.reserve(bytes);
    entries.reserve(count);
    size_table(count);
}

void Misspellings::size_table(std::size_t count)
{
    // The table only grows. Example: 40 entries need 80 slots, so 64 doubles once to 128.
    if (2 * count <= table.size())
        return;
    std::size_t size = 64;
    while (size < 2 * count)
        size *= 2;
    // Slots depend on the mask, so every entry is placed anew from its stored lowered word.
    table.assign(size, 0);
    const std::size_t mask = size - 1;
    for (std::size_t number = 0; number < entries.size(); ++number) {
        std::size_t slot = mix(hash_of(word_of(entries[number]))) & mask;
        while (table[slot] != 0)
            slot = (slot + 1) & mask;
        table[slot] = static_cast<std::uint32_t>(number + 1);
    }
}

std::size_t Misspellings::slot_of(std::string_view lowered_word, std::size_t hash) const
{
    const std::size_t mask = table.size() - 1;
    // Linear probing reaches an empty slot because size_table keeps the table at most half full.
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask)
        if (table[slot] == 0 || word_of(entries[table[slot] - 1]) == lowered_word)
            return slot;
}

void Misspellings::add(std::string_view word, std::string_view correction)
{
    lowered.assign(word);
    for (char& c : lowered)
        c = to_lower(c);
    const std::size_t hash = mix(hash_of(lowered));
    // Sized before slot_of, as a rebuild would move the slot found.
    size_table(entries.size() + 1);
    const std::size_t slot = slot_of(lowered, hash);
    // Only a new word sets filter bits and takes an entry; a repeated word keeps its entry number
    // and gets new text below.
    if (table[slot] == 0) {
        for (std::size_t bit : {hash % filter_bits, (hash >> 32) % filter_bits})
            filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
        longest_word = std::max(longest_word, lowered.size());
        entries.emplace_back();
        table[slot] = static_cast<std::uint32_t>(entries.size());
    }
    // A replaced correction leaves its old text unused; lists repeat few words.
    Entry& entry = entries[table[slot] - 1];
    entry.start = text.size();
    entry.word_size = lowered.size();
    entry.correction_size = correction.size();
    text += lowered;
    text += correction;
}

std::optional<std::string_view> Misspellings::find_listed(std::string_view word, std::size_t hash) const
{
    // Lowering into the reused buffer allocates only for a word longer than any before.
    lowered.assign(word);
    for (char& c : lowered)
        c = to_lower(c);
    const std::uint32_t number = table[slot_of(lowered, hash)];
    if (number == 0)
        return std::nullopt;
    const Entry& entry = entries[number - 1];
    // The correction follows the word: with start 10 and "teh" corrected to "the", it is the 3
    // bytes from 13.
    return std::string_view(text).substr(entry.start + entry.word_size, entry.correction_size);
}
