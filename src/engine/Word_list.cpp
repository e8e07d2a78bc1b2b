// SPDX-License-Identifier: GPL-3.0-or-later
#include "Word_list.h"

#include <algorithm>

void Word_list::assign(const std::vector<std::string_view>& words)
{
    text.clear();
    places.clear();
    longest_word = 0;
    std::size_t bytes = 0;
    for (std::string_view word : words) {
        bytes += word.size();
        longest_word = std::max(longest_word, word.size());
    }
    text.reserve(bytes);
    places.reserve(words.size());
    for (std::string_view word : words) {
        places.push_back({static_cast<std::uint32_t>(text.size()), static_cast<std::uint32_t>(word.size())});
        text += word;
    }
    auto before = [this](Place a, Place b) { return word_at(a) < word_at(b); };
    // The shipped list is sorted already.
    if (!std::is_sorted(places.begin(), places.end(), before))
        std::sort(places.begin(), places.end(), before);
}

bool Word_list::contains(std::string_view word) const
{
    const auto found = std::lower_bound(places.begin(), places.end(), word,
                                        [this](Place place, std::string_view w) { return word_at(place) < w; });
    return found != places.end() && word_at(*found) == word;
}
