// SPDX-License-Identifier: GPL-3.0-or-later
// A set of words. It is read at every start of the program and consulted at
// the ends of many lines (a text of hyphenated line ends asks for two words a
// line), so it is kept as one text and a hash table of the words' places in
// it: it takes little memory, is built in one pass and mostly answers with
// one comparison. A lookup mostly misses the processor's caches in a table of
// a large list, so a slot takes eight bytes, and a bit for each word's hash,
// in a set of bits that stays in the caches, answers most lookups of words
// that are not listed without the table.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class Word_list {
public:
    // The most bytes of a listed word: a longer one is left out (no line of
    // a word list is that long).
    static constexpr std::size_t longest_listed = UINT16_MAX;
    // Makes the list hold words.
    void assign(const std::vector<std::string_view>& words);
    void assign(std::initializer_list<std::string_view> words) { assign(std::vector<std::string_view>(words)); }
    bool contains(std::string_view word) const;
    std::size_t size() const { return count; }
    // The length of the longest word, in bytes.
    std::size_t longest() const { return longest_word; }

private:
    // A word's place in text and bits of its hash, which most slots that
    // hold another word differ in, so that their text is not read.
    struct Slot {
        static constexpr std::uint32_t empty = UINT32_MAX;
        std::uint32_t start = empty;
        std::uint16_t length = 0;
        std::uint16_t tag = 0;
    };
    // The slot of word, whose hash is hash, in the table: its own, or the
    // empty one where it would go.
    std::size_t slot_of(std::string_view word, std::uint64_t hash) const;
    // The bit of hash in hash_bits.
    std::size_t hash_bit(std::uint64_t hash) const;

    std::string text;
    std::vector<Slot> table; // open addressing
    // Set for the hash of each listed word: a word whose bit is clear is not
    // listed. Sixteen bits a word, so that few words not listed find theirs set.
    std::vector<std::uint64_t> hash_bits;
    std::size_t count = 0;
    std::size_t longest_word = 0;
};
