// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_store.h"

#include "Sqlite_registry.h"

// The name is unused: each folder holds one database file, and out takes whatever open left in
// store, whatever the error code.
int open_test_store(const std::filesystem::path& folder, const std::string&, std::unique_ptr<Registry>& out)
{
    std::unique_ptr<Sqlite_registry> store;
    const int error = Sqlite_registry::open(test_store_file(folder), store);
    out = std::move(store);
    return error;
}

void remove_test_store(const std::filesystem::path& folder, const std::string&)
{
    std::filesystem::remove(test_store_file(folder));
}

// Opening and removal both build the path here, so they agree.
std::string test_store_file(const std::filesystem::path& folder) { return (folder / "registry.db").string(); }
