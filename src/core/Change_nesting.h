// SPDX-License-Identifier: GPL-3.0-or-later
// The nesting of a store's groups of changes (Registry::begin_changes): the
// outermost group counts, and it is taken back when any inner group was.
#pragma once

#include <cerrno>

class Change_nesting {
public:
    // True while a group is open.
    bool open() const { return depth_ > 0; }

    // Opens a group; the outermost one first runs start (returning a status)
    // and is not opened when that fails.
    template <typename Start>
    int begin(Start start)
    {
        if (depth_ == 0) {
            if (const int error = start())
                return error;
            taken_back_ = false;
        }
        ++depth_;
        return 0;
    }

    // Ends the innermost group (EINVAL when none is open); ending the
    // outermost one runs finish(kept), which returns the status.
    template <typename Finish>
    int end(bool keep, Finish finish)
    {
        if (depth_ == 0)
            return EINVAL;
        taken_back_ = taken_back_ || !keep;
        if (--depth_ > 0)
            return 0;
        return finish(!taken_back_);
    }

private:
    int depth_ = 0;
    bool taken_back_ = false; // an inner group ended with keep false
};
