// SPDX-License-Identifier: GPL-3.0-or-later
// Another program that holds a change of a settings store open: a child
// process that opens the store, begins a change and keeps it open until the
// holder is destroyed.
#pragma once

#include "Sqlite_registry.h"

#include <memory>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

class Store_holder {
public:
    explicit Store_holder(const std::string& path)
    {
        int ready[2];
        int release[2];
        if (::pipe(ready) != 0 || ::pipe(release) != 0)
            return;
        pid = ::fork();
        if (pid == 0) {
            ::close(ready[0]);
            ::close(release[1]);
            std::unique_ptr<Sqlite_registry> store;
            char state = Sqlite_registry::open(path, store) == 0 && store->begin_changes() == 0 ? 'y' : 'n';
            if (::write(ready[1], &state, 1) != 1 || ::read(release[0], &state, 1) < 0) // until released
                ::_exit(1);
            ::_exit(0);
        }
        ::close(ready[1]);
        ::close(release[0]);
        release_fd = release[1];
        char state = 'n';
        held = ::read(ready[0], &state, 1) == 1 && state == 'y';
        ::close(ready[0]);
    }
    ~Store_holder() { release(); }
    Store_holder(const Store_holder&) = delete;
    Store_holder& operator=(const Store_holder&) = delete;

    // Ends the change without keeping it and closes the store.
    void release()
    {
        if (release_fd >= 0)
            ::close(release_fd);
        release_fd = -1;
        if (pid > 0)
            ::waitpid(pid, nullptr, 0);
        pid = -1;
    }

    bool held = false;

private:
    pid_t pid = -1;
    int release_fd = -1;
};
