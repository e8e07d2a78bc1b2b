// SPDX-License-Identifier: GPL-3.0-or-later
// The misspellings of the word list, each with its correction, looked up by
// the lowered word. Spelling correction asks for every word of the text, and
// nearly none is listed, so a small bit filter answers most questions before
// the table is consulted.
//
// The list is read at every start of the program, so it is kept in few large
// blocks rather than a block per word: the words and corrections in one text,
// their places in one array, and an open-addressing table of entry numbers
// that finds them by their hash.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class Misspellings {
public:
    // Makes room for about `count` entries taking `bytes` of text in all, so
    // that loading a list of known size allocates once.
    void reserve(std::size_t count, std::size_t bytes);
    // Enters word (matched without regard to ASCII case); a later correction
    // of the same word replaces the earlier one.
    void add(std::string_view word, std::string_view correction);
    // The correction of word, whatever its ASCII case, if it is listed (valid
    // until the next add); hash is hash_of(word), which callers build a
    // character at a time as they read.
    std::optional<std::string_view> find(std::string_view word, std::size_t hash) const
    {
        const std::size_t mixed = mix(hash);
        if (!may_contain(mixed))
            return std::nullopt;
        return find_listed(word, mixed);
    }
    std::optional<std::string_view> find(std::string_view word) const { return find(word, hash_of(word)); }

    // A hash that ignores ASCII case: hash_start, then hash_next for every byte.
    // A step is a rotation and an exclusive or, cheap enough for every
    // character of the text; the bits are mixed once per lookup instead.
    static constexpr std::size_t hash_start = 14695981039346656037ull;
    static std::size_t hash_next(std::size_t hash, char c)
    {
        const char lowered = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        return std::rotl(hash, 5) ^ static_cast<unsigned char>(lowered);
    }
    static std::size_t hash_of(std::string_view word);

    bool empty() const { return entries.empty(); }
    std::size_t size() const { return entries.size(); }
    std::size_t longest() const { return longest_word; }

private:
    // A lowered word and its correction, one after the other in text.
    struct Entry {
        std::size_t start = 0;
        std::size_t word_size = 0;
        std::size_t correction_size = 0;
    };
    static constexpr std::size_t filter_bits = 1 << 20;

    // A step of hash_next moves a character by a few bits only: this spreads
    // every character over the whole hash, for the filter and the table.
    static std::size_t mix(std::size_t hash)
    {
        hash ^= hash >> 32;
        hash *= 0x9e3779b97f4a7c15ull;
        return hash ^ hash >> 29;
    }
    // Two filter bits per word, from the two halves of its mixed hash.
    bool may_contain(std::size_t hash) const
    {
        const std::size_t a = hash % filter_bits;
        const std::size_t b = (hash >> 32) % filter_bits;
        return (filter[a / 64] >> (a % 64) & 1) && (filter[b / 64] >> (b % 64) & 1);
    }
    std::optional<std::string_view> find_listed(std::string_view word, std::size_t hash) const;
    std::string_view word_of(const Entry& entry) const
    {
        return std::string_view(text).substr(entry.start, entry.word_size);
    }
    // The slot that holds the entry of the lowered word with this mixed hash,
    // or the empty slot where it would go.
    std::size_t slot_of(std::string_view lowered_word, std::size_t hash) const;
    // Makes the table at least twice as large as `count` entries need.
    void size_table(std::size_t count);

    std::string text;
    std::vector<Entry> entries;
    // Entry number + 1 per slot, 0 for an empty slot; a power of two in size
    // and at most half full, so that probing ends soon.
    std::vector<std::uint32_t> table;
    std::array<std::uint64_t, filter_bits / 64> filter{};
    std::size_t longest_word = 0;
    mutable std::string lowered; // lookup buffer
};
