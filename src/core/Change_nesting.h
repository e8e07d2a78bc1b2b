// SPDX-License-Identifier: GPL-3.0-or-later
// The nesting of a store's groups of changes (Registry::begin_changes): the
// outermost group counts, and it is taken back when any inner group was.
#pragma once

#include <optional>

class Change_nesting {
public:
    // True while a group is open.
    bool open() const { return depth_ > 0; }

    void begin()
    {
        if (depth_++ == 0)
            taken_back_ = false;
    }

    // Ends the innermost open group (there must be one): nothing while an
    // outer group stays open, else whether the outermost one is kept.
    std::optional<bool> end(bool keep)
    {
        taken_back_ = taken_back_ || !keep;
        if (--depth_ > 0)
            return std::nullopt;
        return !taken_back_;
    }

private:
    int depth_ = 0;
    bool taken_back_ = false; // an inner group ended with keep false
};
