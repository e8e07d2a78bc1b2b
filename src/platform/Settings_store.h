// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program's settings store for one run. The user's store file is
// opened for reading and writing, and the first-run values of the program
// settings, the presets, the current settings and the name of their preset
// are loaded from it as one change. When the file cannot be used, the program
// says which file and why, offers to move a damaged or unreadable one aside,
// and goes on with a store in memory that is never saved: a copy of what the
// file holds when it can still be read, else the first-start settings.
#pragma once

#include "Message.h"

#include <memory>
#include <optional>
#include <string>

class Cleaning_prefs;
class Registry;

class Settings_store {
public:
    explicit Settings_store(const std::string& path);
    ~Settings_store();
    Settings_store(const Settings_store&) = delete;
    Settings_store& operator=(const Settings_store&) = delete;

    Registry& registry() const;
    // The loaded settings store, which the caller takes over (g_prefs); it
    // uses registry() for as long as it lives.
    std::unique_ptr<Cleaning_prefs> take_prefs();

private:
    // Loads the settings from source, which becomes the store; 0 or the
    // status of a failure of the store.
    int load(std::unique_ptr<Registry> source);
    // The store on SQLite (Linux):
    // Opens and loads the file; 0, or the status of what failed, with
    // problem naming the file or folder it concerns.
    int load_file(std::string& problem);
    // Goes on without the file after status: asks about moving it aside or
    // reads a copy, else starts with the first-start settings.
    void go_on_without_file(int status, const std::string& problem);
    void start_in_memory(const std::optional<Message>& message);
    std::string path;
    std::unique_ptr<Registry> store;
    std::unique_ptr<Cleaning_prefs> prefs;
};
