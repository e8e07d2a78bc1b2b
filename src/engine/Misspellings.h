// The misspellings of the word list, each with its correction, looked up by
// the lowered word. Spelling correction asks for every word of the text, and
// nearly none is listed, so a small bit filter answers most questions before
// the table is consulted.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

class Misspellings {
public:
    // Enters word (matched without regard to ASCII case); a later correction
    // of the same word replaces the earlier one.
    void add(std::string_view word, std::string_view correction);
    // The correction of word, whatever its ASCII case, or nullptr; hash is
    // hash_of(word), which callers build a character at a time as they read.
    const std::string* find(std::string_view word, std::size_t hash) const;
    const std::string* find(std::string_view word) const { return find(word, hash_of(word)); }

    // A hash that ignores ASCII case: hash_start, then hash_next for every byte.
    static constexpr std::size_t hash_start = 14695981039346656037ull;
    static std::size_t hash_next(std::size_t hash, char c)
    {
        const char lowered = c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c;
        return (hash ^ static_cast<unsigned char>(lowered)) * 1099511628211ull;
    }
    static std::size_t hash_of(std::string_view word);

    bool empty() const { return corrections.empty(); }
    std::size_t size() const { return corrections.size(); }
    std::size_t longest() const { return longest_word; }

private:
    struct Fnv_hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return hash_of(text); }
    };
    static constexpr std::size_t filter_bits = 1 << 20;

    bool may_contain(std::size_t hash) const;

    std::unordered_map<std::string, std::string, Fnv_hash, std::equal_to<>> corrections;
    std::array<std::uint64_t, filter_bits / 64> filter{};
    std::size_t longest_word = 0;
    mutable std::string lowered; // lookup buffer
};
