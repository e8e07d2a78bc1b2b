// SPDX-License-Identifier: GPL-3.0-or-later
#include "test_store.h"

#include "Win32_registry.h"

namespace {

// Each test's store is the subkey named after the test under this key; the folder argument is
// ignored.
const std::string tests_key = "Software\\Quillmend tests";

// Deletes the key at path with all its subkeys.
void delete_tree(Registry& user, const std::string& path)
{
    Reg_key key = reg_current_user;
    bool existed = false;
    // A key that can't be opened or created leaves nothing to delete.
    if (user.create_key(reg_current_user, path, key, existed) != 0)
        return;
    char name[256];
    // Index 0 is read each time because the recursive call deletes that subkey, so the next one
    // moves to index 0; size is reset since enum_key overwrites it with the name's length.
    for (std::uint32_t size = sizeof name; user.enum_key(key, 0, name, size) == 0; size = sizeof name)
        delete_tree(user, path + "\\" + std::string(name, size));
    // The key is deleted only after all its subkeys are gone.
    user.delete_key(reg_current_user, path);
}

} // namespace

int open_test_store(const std::filesystem::path&, const std::string& name, std::unique_ptr<Registry>& out)
{
    std::unique_ptr<Win32_registry> store;
    const int error = Win32_registry::open(store, false, tests_key + "\\" + name);
    out = std::move(store);
    return error;
}

void remove_test_store(const std::filesystem::path&, const std::string& name)
{
    std::unique_ptr<Win32_registry> user;
    if (Win32_registry::open(user, false) != 0)
        return;
    delete_tree(*user, tests_key + "\\" + name);
    user->delete_key(reg_current_user, tests_key); // once no other test's key is left
}
