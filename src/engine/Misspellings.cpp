#include "Misspellings.h"

#include "text_chars.h"

#include <algorithm>

std::size_t Misspellings::hash_of(std::string_view word)
{
    std::size_t hash = hash_start;
    for (char c : word)
        hash = hash_next(hash, c);
    return hash;
}

// Two filter bits per word, from the two halves of its hash.
bool Misspellings::may_contain(std::size_t hash) const
{
    const std::size_t a = hash % filter_bits;
    const std::size_t b = (hash >> 32) % filter_bits;
    return (filter[a / 64] >> (a % 64) & 1) && (filter[b / 64] >> (b % 64) & 1);
}

void Misspellings::add(std::string_view word, std::string_view correction)
{
    std::string key(word);
    for (char& c : key)
        c = to_lower(c);
    const std::size_t hash = hash_of(key);
    for (std::size_t bit : {hash % filter_bits, (hash >> 32) % filter_bits})
        filter[bit / 64] |= std::uint64_t{1} << (bit % 64);
    longest_word = std::max(longest_word, key.size());
    corrections.insert_or_assign(std::move(key), std::string(correction));
}

const std::string* Misspellings::find(std::string_view word, std::size_t hash) const
{
    if (!may_contain(hash))
        return nullptr;
    lowered.assign(word);
    for (char& c : lowered)
        c = to_lower(c);
    auto found = corrections.find(lowered);
    return found == corrections.end() ? nullptr : &found->second;
}
