// SPDX-License-Identifier: GPL-3.0-or-later
// A list of words, searched by halves. It is read at every start of the
// program and consulted only at the ends of some lines, so it is kept as one
// text and a sorted array of places in it: it takes little memory and is
// built in one pass.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class Word_list {
public:
    // Makes the list hold words; they need not be sorted.
    void assign(const std::vector<std::string_view>& words);
    void assign(std::initializer_list<std::string_view> words) { assign(std::vector<std::string_view>(words)); }
    bool contains(std::string_view word) const;
    std::size_t size() const { return places.size(); }
    // The length of the longest word, in bytes.
    std::size_t longest() const { return longest_word; }

private:
    struct Place {
        std::uint32_t start;
        std::uint32_t length;
    };
    std::string_view word_at(Place place) const { return std::string_view(text).substr(place.start, place.length); }

    std::string text;
    std::vector<Place> places; // in the order of their words
    std::size_t longest_word = 0;
};
