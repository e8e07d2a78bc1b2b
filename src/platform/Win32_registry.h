// SPDX-License-Identifier: GPL-3.0-or-later
// The registry store on Windows: the user's own part of the Windows registry
// (HKEY_CURRENT_USER, or a key below it taken as the root), through the
// UTF-16 calls. Names and texts are UTF-8 at the interface and UTF-16 in the
// registry; a REG_SZ value reads as the UTF-8 bytes the Linux store keeps
// (with its NUL when it was written with one), other types as their bytes.
// Names compare as the registry compares them: without the case of any
// letter, not only of the ASCII ones ("Ä" and "ä" name one key).
//
// The registry has no transactions: a group of changes (begin_changes) keeps
// a journal of what each change replaced, and end_changes(false) puts it back
// in reverse order. The groups of the program's copies on the same root wait
// for each other (a named mutex), and a change made outside a group is a
// group of its own, so that no group meets another one half made. Unlike on
// the Linux store, reads outside a group and other programs see each change
// of a group as it is made, and a copy that ends before end_changes leaves
// the changes made until then in place. The mutex belongs to the thread that
// began the group: a store is used by one thread.
#pragma once

#include "Change_nesting.h"
#include "Registry.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct HKEY__; // <windows.h>: HKEY is HKEY__*

class Win32_registry : public Registry {
public:
    // Opens the registry of the current user; with root (a key path below
    // HKEY_CURRENT_USER) that key serves as the root instead, created when
    // missing unless read_only. A read-only store opens keys for reading
    // only, creates none (reg_not_found) and refuses every change (EROFS).
    static int open(std::unique_ptr<Win32_registry>& out, bool read_only, const std::string& root = {});

    ~Win32_registry() override;
    Win32_registry(const Win32_registry&) = delete;
    Win32_registry& operator=(const Win32_registry&) = delete;

    int create_key(Reg_key parent, std::string_view path, Reg_key& key, bool& existed) override;
    // A subkey whose name is not valid UTF-16 (made by another program) cannot
    // be named in UTF-8: the enumeration leaves it out.
    int enum_key(Reg_key key, std::uint32_t index, char* name, std::uint32_t& name_size) override;
    // A REG_SZ value holding UTF-16 that is not valid reads with U+FFFD in
    // place of each faulty unit; an odd last byte is left out.
    int query_value(Reg_key key, std::string_view name, std::uint32_t* type, void* data, std::uint32_t& size) override;
    // A REG_SZ value whose bytes are not valid UTF-8 is refused (EILSEQ), as
    // is a name that is not (EILSEQ) or that holds a NUL (EINVAL).
    int set_value(Reg_key key, std::string_view name, std::uint32_t type, const void* data,
                  std::uint32_t size) override;
    int delete_key(Reg_key parent, std::string_view path) override;
    int begin_changes() override;
    int end_changes(bool keep) override;
    bool read_only() const override { return read_only_; }
    // "HKEY_CURRENT_USER", or the root key below it.
    std::string location() const override;

    // How long beginning a group, or a change outside one, waits for another
    // copy's group before it gives up with EBUSY.
    void set_busy_wait(std::chrono::milliseconds wait);

private:
    using Handle = HKEY__*;

    // An open key: its handle and its path below the root.
    struct Open_key {
        Handle handle = nullptr;
        std::string path;
        std::wstring wide_path;
    };
    // A value as the registry holds it.
    struct Raw_value {
        std::wstring name;
        unsigned long type = 0;
        std::string bytes;
    };
    // One step of the journal of a group of changes: what it takes back.
    struct Undo_step {
        enum Kind { created_key, set_value, deleted_key } kind;
        std::wstring key_path;
        // set_value: the value before, or none when it was missing (its name
        // then in value_name); deleted_key: the key's values.
        std::vector<Raw_value> values;
        std::wstring value_name;
    };

    Win32_registry(Handle root, bool owns_root, bool read_only, std::string location);

    bool is_handle(Reg_key key) const;
    unsigned long access() const;
    // Runs call (returning a Win32 error) with the handle of key; a handle
    // whose key was deleted and made again meanwhile is opened again by its
    // path first, so that a Reg_key names a path as on the Linux store.
    template <typename Call>
    long on_key(Reg_key key, Call call);
    // Creates the missing keys of parts below parent; handle receives the last one's.
    int make_path(Reg_key parent, const std::vector<std::string_view>& parts, Handle& handle, bool& existed);
    Reg_key id_for(const std::string& path, const std::wstring& wide_path, Handle handle);
    int read_value(Reg_key key, const std::wstring& name, Raw_value& value, bool size_only);
    int read_all_values(Handle handle, std::vector<Raw_value>& values);
    // Reads the subkey names of key into listing_.
    int list_subkeys(Reg_key key);
    // Runs change (returning a status) within the open group, or as a group of its own.
    template <typename Change>
    int as_group(Change change);
    // Waits for the groups of the program's other copies: 0 or EBUSY.
    int lock();
    void journal(Undo_step step);
    int take_back(const Undo_step& step);

    Handle root_;
    bool owns_root_;
    bool read_only_;
    std::string location_;
    std::vector<Open_key> keys_;                       // Reg_key -> open key
    std::unordered_map<std::string, Reg_key> key_ids_; // path folded to lower case -> Reg_key

    // The subkey names of one key, read whole when an enumeration starts at
    // index 0, or asks for another key, or after this store made or deleted a key.
    struct Listing {
        Reg_key key = -1;
        std::vector<std::string> names;
    } listing_;

    Change_nesting groups_;
    std::vector<Undo_step> undo_;
    void* lock_ = nullptr; // the mutex held while a group is open
    std::chrono::milliseconds busy_wait_{2000};
};
