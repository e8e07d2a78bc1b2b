// SPDX-License-Identifier: GPL-3.0-or-later
#include "Win32_registry.h"

#include "diagnostics.h"
#include "registry_paths.h"
#include "wide_text.h"

#include <algorithm>
#include <cstring>
#include <utility>

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

namespace {

// The longest key name the registry allows, in UTF-16 units without its NUL.
constexpr DWORD max_key_name = 255;

// Turns a Windows registry error into the store's statuses: the reg_ codes for absence, short
// buffers and ended enumerations, and errno values for the rest. A key with subkeys gives EACCES,
// the same as a refused access. Any error not listed is logged with its number and becomes EIO.
int status_of(LSTATUS error)
{
    switch (error) {
    case ERROR_SUCCESS:
        return 0;
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_KEY_DELETED:
        return reg_not_found;
    case ERROR_MORE_DATA:
        return reg_more_data;
    case ERROR_NO_MORE_ITEMS:
        return reg_no_more_items;
    case ERROR_ACCESS_DENIED:
    case ERROR_KEY_HAS_CHILDREN:
        return EACCES;
    case ERROR_WRITE_PROTECT:
        return EROFS;
    case ERROR_NOT_ENOUGH_MEMORY:
    case ERROR_OUTOFMEMORY:
        return ENOMEM;
    case ERROR_DISK_FULL:
        return ENOSPC;
    case ERROR_INVALID_PARAMETER:
    case ERROR_BAD_PATHNAME:
    case ERROR_FILENAME_EXCED_RANGE:
        return EINVAL;
    case ERROR_INVALID_HANDLE:
        return EBADF;
    case ERROR_LOCK_VIOLATION:
    case ERROR_SHARING_VIOLATION:
        return EBUSY;
    default:
        // The statuses have no code for the rest; the log keeps the registry's own.
        trace(("Win32_registry: the registry failed with Windows error " + std::to_string(error) + ".\n").c_str());
        return EIO;
    }
}

// UTF-8 to UTF-16; EILSEQ when text is not valid UTF-8.
int to_wide(std::string_view text, std::wstring& wide)
{
    // An empty result for a non-empty text is read as the conversion's failure. An empty text
    // converts to an empty name and is accepted.
    wide = wide_from_utf8(text);
    return wide.empty() && !text.empty() ? EILSEQ : 0;
}

// A key or value name in UTF-16; the registry's calls end a name at its first NUL.
int wide_name(std::string_view name, std::wstring& wide)
{
    // Without this check, "a\0b" would reach the registry as the name "a" and address a different
    // value.
    return name.find('\0') == std::string_view::npos ? to_wide(name, wide) : EINVAL;
}

// The UTF-8 bytes of a REG_SZ value's UTF-16 units; an odd last byte is half a unit and left out.
std::string text_bytes(const std::string& value)
{
    // Whole 16-bit units only. For example, 7 bytes give 3 units (6 bytes), and the seventh byte
    // is dropped.
    std::wstring units(value.size() / 2, L'\0');
    std::memcpy(units.data(), value.data(), units.size() * sizeof(wchar_t));
    return utf8_from_wide_replacing(units);
}

// Writes a value with its bytes as given. The registry counts a NUL unit
// that follows a text as part of it, for callers that left it out of the
// size: the bytes are followed by a unit that is no NUL.
LSTATUS write_value(HKEY key, const std::wstring& name, DWORD type, std::string bytes)
{
    // The size is taken before the padding is added, so the two extra bytes lie beyond what the
    // registry is told to store. For example, L"ab" is written with size 4 from a 6-byte buffer.
    // bytes is taken by value, so the padding never reaches the caller's string.
    const auto size = static_cast<DWORD>(bytes.size());
    bytes.append("\xff\xff", 2);
    return RegSetValueExW(key, name.c_str(), 0, type, reinterpret_cast<const BYTE*>(bytes.data()), size);
}

} // namespace

// With no root, the store works on HKEY_CURRENT_USER itself and does not own that handle.
// Otherwise the root is checked by split_key_path, then opened when read_only (a missing root
// fails) or created and opened for writing. Every copy that opens the same location shares one
// named mutex, which groups of changes hold.
int Win32_registry::open(std::unique_ptr<Win32_registry>& out, bool read_only, const std::string& root)
{
    HKEY handle = HKEY_CURRENT_USER;
    if (!root.empty()) {
        std::vector<std::string_view> parts;
        std::wstring wide;
        if (int error = split_key_path(root, parts))
            return error;
        if (int error = to_wide(root, wide))
            return error;
        const LSTATUS result =
            read_only ? RegOpenKeyExW(HKEY_CURRENT_USER, wide.c_str(), 0, KEY_READ, &handle)
                      : RegCreateKeyExW(HKEY_CURRENT_USER, wide.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                        KEY_READ | KEY_WRITE, nullptr, &handle, nullptr);
        if (result != ERROR_SUCCESS)
            return status_of(result);
    }
    const std::string location = root.empty() ? "HKEY_CURRENT_USER" : "HKEY_CURRENT_USER\\" + root;
    std::unique_ptr<Win32_registry> store(new Win32_registry(handle, !root.empty(), read_only, location));
    // Named for the root, in one case and without backslashes, which a name of
    // the session's namespace must not hold.
    std::string lock_name = "Local\\Quillmend registry " + fold_ascii_case(location);
    // The first 6 characters are "Local\", whose backslash marks the namespace and must stay.
    // Every later backslash becomes '/', so a root "Software\X" yields a name ending in
    // "software/x" once case-folded.
    std::replace(lock_name.begin() + 6, lock_name.end(), '\\', '/');
    std::wstring wide_lock_name;
    to_wide(lock_name, wide_lock_name);
    store->lock_ = CreateMutexW(nullptr, FALSE, wide_lock_name.c_str());
    // CreateMutexW opens the mutex when another copy already made it; FALSE means it is not held
    // until lock(). On failure the store object is destroyed, which closes an owned root.
    if (!store->lock_)
        return status_of(static_cast<LSTATUS>(GetLastError()));
    out = std::move(store);
    return 0;
}

// keys_ starts with the root at index 0, with an empty path. key_ids_ maps that empty path to
// reg_current_user.
Win32_registry::Win32_registry(Handle root, bool owns_root, bool read_only, std::string location)
    : root_(root), owns_root_(owns_root), read_only_(read_only),
      location_(std::move(location)), keys_{{root, {}, {}}}, key_ids_{{"", reg_current_user}}
{}

// Rolls back every group still open, one end_changes(false) per nesting level. It then closes each
// key handle after index 0; the root is closed only when open created it.
Win32_registry::~Win32_registry()
{
    // A group that was never ended is taken back, as a transaction is when its store closes.
    while (groups_.open())
        end_changes(false);
    for (std::size_t key = 1; key < keys_.size(); ++key)
        RegCloseKey(keys_[key].handle);
    if (owns_root_)
        RegCloseKey(root_);
    if (lock_)
        CloseHandle(lock_);
}

std::string Win32_registry::location() const { return location_; }

void Win32_registry::set_busy_wait(std::chrono::milliseconds wait) { busy_wait_ = wait; }

// A Reg_key is an index into keys_. Entries are only ever appended, so an id handed out stays
// valid for the store's life.
bool Win32_registry::is_handle(Reg_key key) const { return key >= 0 && static_cast<std::size_t>(key) < keys_.size(); }

unsigned long Win32_registry::access() const { return read_only_ ? KEY_READ : KEY_READ | KEY_WRITE; }

// Runs call on the key's cached handle. When that handle refers to a key that was deleted
// (ERROR_KEY_DELETED), possibly deleted and made again since, it reopens the key by its path from
// root_ and runs call once more with the new handle. The root is never reopened. If reopening
// fails, for example ERROR_FILE_NOT_FOUND because the key is really gone, that error is returned
// and the old handle is kept.
template <typename Call>
long Win32_registry::on_key(Reg_key key, Call call)
{
    Open_key& open = keys_[key];
    LSTATUS result = call(open.handle);
    if (result != ERROR_KEY_DELETED || key == reg_current_user)
        return result;
    HKEY fresh = nullptr;
    result = RegOpenKeyExW(root_, open.wide_path.c_str(), 0, access(), &fresh);
    if (result != ERROR_SUCCESS)
        return result;
    RegCloseKey(open.handle);
    open.handle = fresh;
    return call(fresh);
}

// Takes ownership of handle. Paths are folded to one case, so "Software\A" and "software\a" get
// the same id. When the id exists already, its old handle is closed and replaced.
Reg_key Win32_registry::id_for(const std::string& path, const std::wstring& wide_path, Handle handle)
{
    const auto [entry, added] = key_ids_.try_emplace(fold_ascii_case(path), static_cast<Reg_key>(keys_.size()));
    if (added) {
        keys_.push_back({handle, path, wide_path});
    } else {
        // The newest handle: the key may have been deleted and made again.
        Open_key& open = keys_[entry->second];
        RegCloseKey(open.handle);
        open.handle = handle;
    }
    return entry->second;
}

// An empty path means the parent itself. The parent's existence is probed with RegQueryInfoKeyW
// through on_key, so a parent that was deleted and made again is reopened. existed starts true;
// make_path clears it when any part had to be made.
int Win32_registry::create_key(Reg_key parent, std::string_view path, Reg_key& key, bool& existed)
{
    if (!is_handle(parent))
        return EBADF;
    std::vector<std::string_view> parts;
    std::wstring wide_path;
    if (int error = split_key_path(path, parts))
        return error;
    if (int error = to_wide(path, wide_path))
        return error;
    existed = true;
    if (parts.empty()) { // the parent itself, while it is there
        const LSTATUS result = on_key(parent, [](HKEY handle) {
            return RegQueryInfoKeyW(handle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                    nullptr, nullptr, nullptr);
        });
        if (result == ERROR_SUCCESS)
            key = parent;
        return status_of(result);
    }
    // A key that is there is opened, which never waits for another copy's group of changes.
    HKEY handle = nullptr;
    const LSTATUS opened =
        on_key(parent, [&](HKEY from) { return RegOpenKeyExW(from, wide_path.c_str(), 0, access(), &handle); });
    // Only a missing key leads to making one. On a read-only store the same ERROR_FILE_NOT_FOUND
    // falls to the next branch and returns reg_not_found.
    if (opened == ERROR_FILE_NOT_FOUND && !read_only_) {
        // The parts are made inside a group, so keys made before a failing part are deleted again
        // when the group is taken back.
        if (int error = as_group([&] { return make_path(parent, parts, handle, existed); }))
            return error;
    } else if (opened != ERROR_SUCCESS) {
        return status_of(opened);
    }
    // A copy, not a reference: id_for may append to keys_, which can move its entries.
    const std::string parent_path = keys_[parent].path;
    const std::string full = join_key_path(parent_path, path);
    std::wstring wide_full;
    to_wide(full, wide_full);
    key = id_for(full, wide_full, handle);
    return 0;
}

// Makes each part in turn. The first is made from the parent through on_key, and each later part
// from the handle of the one before, whose handle is then closed. Each key that did not exist is
// journaled by its full path from the root. For example, with parts "A","B" under "X" and only "B"
// new, the journal gets "X\A\B". On return, handle holds the last key, which create_key hands to
// id_for.
int Win32_registry::make_path(Reg_key parent, const std::vector<std::string_view>& parts, Handle& handle, bool& existed)
{
    // One key at a time, so that the journal has each key made.
    std::string made = keys_[parent].path;
    for (std::string_view part : parts) {
        made = join_key_path(made, part);
        std::wstring wide_part;
        to_wide(part, wide_part);
        HKEY next = nullptr;
        DWORD disposition = 0;
        const auto create = [&](HKEY from) {
            return RegCreateKeyExW(from, wide_part.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, access(), nullptr,
                                   &next, &disposition);
        };
        const LSTATUS result = handle ? create(handle) : on_key(parent, create);
        if (handle)
            RegCloseKey(handle);
        handle = next;
        if (result != ERROR_SUCCESS)
            return status_of(result);
        if (disposition == REG_CREATED_NEW_KEY) {
            existed = false;
            // A new subkey makes any cached listing stale.
            listing_.key = -1;
            std::wstring wide_made;
            to_wide(made, wide_made);
            journal({Undo_step::created_key, std::move(wide_made), {}, {}});
        }
    }
    return 0;
}

// Reads every subkey name in one pass into listing_. It is cleared first, so a failure leaves no
// stale listing. Names that do not convert to UTF-8 are skipped, so listing indexes can be lower
// than the registry's own.
int Win32_registry::list_subkeys(Reg_key key)
{
    listing_ = {};
    std::vector<std::string> names;
    for (DWORD index = 0;; ++index) {
        wchar_t name[max_key_name + 1];
        DWORD length = 0;
        const LSTATUS result = on_key(key, [&](HKEY handle) {
            // Reset inside the lambda: on_key may run it twice, and each call overwrites length.
            length = max_key_name + 1;
            return RegEnumKeyExW(handle, index, name, &length, nullptr, nullptr, nullptr, nullptr);
        });
        if (result == ERROR_NO_MORE_ITEMS)
            break;
        if (result != ERROR_SUCCESS)
            return status_of(result);
        std::string text = utf8_from_wide(std::wstring_view(name, length));
        if (!text.empty()) // else not valid UTF-16: no UTF-8 name
            names.push_back(std::move(text));
    }
    listing_ = {key, std::move(names)};
    return 0;
}

// Index 0, or a different key from the one listed, reads the listing again; later indexes are
// served from it. For example, indexes 0, 1 and 2 on one key cost one pass. A key made or deleted
// through this store clears listing_.key, forcing a fresh read.
int Win32_registry::enum_key(Reg_key key, std::uint32_t index, char* name, std::uint32_t& name_size)
{
    if (!is_handle(key))
        return EBADF;
    if (!name)
        return EINVAL;
    if (index == 0 || listing_.key != key)
        if (int error = list_subkeys(key))
            return error;
    if (index >= listing_.names.size())
        return reg_no_more_items;
    return give_key_name(listing_.names[index], name, name_size);
}

// First asks for the type and size. A size-only query of a non-REG_SZ value just sizes bytes,
// filled with zeros. REG_SZ is always read, because its UTF-8 size differs from its UTF-16 size.
int Win32_registry::read_value(Reg_key key, const std::wstring& name, Raw_value& value, bool size_only)
{
    DWORD type = 0;
    DWORD size = 0;
    LSTATUS result = on_key(key, [&](HKEY handle) {
        // Reset because on_key may run the lambda twice.
        size = 0;
        return RegQueryValueExW(handle, name.c_str(), nullptr, &type, nullptr, &size);
    });
    value.name = name;
    value.type = type;
    value.bytes.clear();
    if (result != ERROR_SUCCESS)
        return status_of(result);
    if (size_only && type != REG_SZ) { // its size is its bytes' count
        value.bytes.resize(size);
        return 0;
    }
    // Read again while another program makes the value larger in between.
    DWORD read = 0;
    // ERROR_MORE_DATA puts the size now needed into read. The loop grows the buffer to that size
    // and asks again until the value fits or another error arrives.
    for (;;) {
        value.bytes.resize(size);
        result = on_key(key, [&](HKEY handle) {
            read = size;
            return RegQueryValueExW(handle, name.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(value.bytes.data()),
                                    &read);
        });
        if (result != ERROR_MORE_DATA)
            break;
        size = read;
    }
    value.type = type;
    // On failure the bytes are emptied; the type from the last call stays.
    value.bytes.resize(result == ERROR_SUCCESS ? read : 0);
    return status_of(result);
}

// A null data asks for the size only. size goes in as the buffer's capacity and comes out as the
// value's size, even when reg_more_data is returned. REG_SZ is given as UTF-8, so its 4 bytes of
// units L"ab" are reported as 2.
int Win32_registry::query_value(Reg_key key, std::string_view name, std::uint32_t* type, void* data,
                                std::uint32_t& size)
{
    if (!is_handle(key))
        return EBADF;
    std::wstring wide;
    if (int error = wide_name(name, wide))
        return error;
    Raw_value value;
    if (int error = read_value(key, wide, value, !data))
        return error;
    if (value.type == REG_SZ)
        value.bytes = text_bytes(value.bytes);
    if (type)
        *type = value.type;
    const std::uint32_t buffer = size;
    size = static_cast<std::uint32_t>(value.bytes.size());
    if (!data)
        return 0;
    // Nothing is copied when the buffer is too small; size already tells the caller what to pass
    // next time.
    if (value.bytes.size() > buffer)
        return reg_more_data;
    std::memcpy(data, value.bytes.data(), value.bytes.size());
    return 0;
}

int Win32_registry::set_value(Reg_key key, std::string_view name, std::uint32_t type, const void* data,
                              std::uint32_t size)
{
    if (!is_handle(key))
        return EBADF;
    // The checks run in this order: bad key, data missing for a non-zero size, read-only store,
    // then a bad name.
    if (!data && size > 0)
        return EINVAL;
    if (read_only_)
        return EROFS;
    std::wstring wide;
    if (int error = wide_name(name, wide))
        return error;
    std::string bytes(size > 0 ? static_cast<const char*>(data) : "", size);
    // UTF-8 text is stored as UTF-16; bytes of every other type are stored unchanged.
    if (type == reg_sz) {
        std::wstring text;
        if (int error = to_wide(bytes, text))
            return error;
        bytes.assign(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    }
    return as_group([&] {
        Undo_step step{Undo_step::set_value, keys_[key].wide_path, {}, wide};
        Raw_value before;
        // The earlier value is kept for the undo step. When there was none, step.values stays
        // empty, which take_back reads as "delete the value".
        const int error = read_value(key, wide, before, false);
        if (error == 0)
            step.values.push_back(std::move(before));
        else if (error != reg_not_found)
            return error;
        const LSTATUS result = on_key(key, [&](HKEY handle) { return write_value(handle, wide, type, bytes); });
        if (result != ERROR_SUCCESS)
            return status_of(result);
        // Journaled only after the write succeeded, so a rollback never restores a value that was
        // never changed.
        journal(std::move(step));
        return 0;
    });
}

// Sizes each buffer from RegQueryInfoKeyW's longest name (without its NUL, hence +1) and largest
// data, then appends every value to values. It stops at the first failure; a value grown by
// another program in between fails with ERROR_MORE_DATA, which becomes reg_more_data.
int Win32_registry::read_all_values(Handle handle, std::vector<Raw_value>& values)
{
    DWORD count = 0;
    DWORD longest_name = 0;
    DWORD largest_data = 0;
    LSTATUS result = RegQueryInfoKeyW(handle, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, &count,
                                      &longest_name, &largest_data, nullptr, nullptr);
    for (DWORD index = 0; result == ERROR_SUCCESS && index < count; ++index) {
        Raw_value& value = values.emplace_back();
        value.name.resize(longest_name + 1);
        value.bytes.resize(largest_data);
        DWORD name_length = longest_name + 1;
        DWORD size = largest_data;
        result = RegEnumValueW(handle, index, value.name.data(), &name_length, nullptr, &value.type,
                               reinterpret_cast<BYTE*>(value.bytes.data()), &size);
        value.name.resize(name_length);
        value.bytes.resize(size);
    }
    return status_of(result);
}

int Win32_registry::delete_key(Reg_key parent, std::string_view path)
{
    if (!is_handle(parent))
        return EBADF;
    std::vector<std::string_view> parts;
    if (int error = split_key_path(path, parts))
        return error;
    const std::string full = parts.empty() ? keys_[parent].path : join_key_path(keys_[parent].path, path);
    // An empty full path is the root. It is refused before the read-only check, so even a
    // read-only store answers EACCES here.
    if (full.empty())
        return EACCES; // the root stays
    if (read_only_)
        return EROFS;
    std::wstring wide;
    if (int error = to_wide(full, wide))
        return error;
    return as_group([&] {
        // The journal keeps the key's values.
        HKEY handle = nullptr;
        // Opened from root_ by path rather than through a cached handle. The key's values are read
        // so a rollback can make it again with them.
        const LSTATUS opened = RegOpenKeyExW(root_, wide.c_str(), 0, KEY_READ, &handle);
        if (opened != ERROR_SUCCESS)
            return status_of(opened);
        std::vector<Raw_value> values;
        const int error = read_all_values(handle, values);
        RegCloseKey(handle);
        if (error)
            return error;
        // The registry refuses a key with subkeys (ERROR_ACCESS_DENIED).
        const LSTATUS result = RegDeleteKeyW(root_, wide.c_str());
        if (result != ERROR_SUCCESS)
            return status_of(result);
        listing_.key = -1;
        // The step keeps the path and every value, so take_back can make the key again and rewrite
        // them.
        journal({Undo_step::deleted_key, std::move(wide), std::move(values), {}});
        return 0;
    });
}

// The journal lasts for one group only: begin_changes and end_changes both clear it.
void Win32_registry::journal(Undo_step step) { undo_.push_back(std::move(step)); }

// Inside an open group, the change simply joins it. Otherwise the change gets a group of its own,
// kept only when it returns 0. The change's error is returned, not end_changes'. If begin_changes
// fails, for example EBUSY, the change never runs.
template <typename Change>
int Win32_registry::as_group(Change change)
{
    if (groups_.open())
        return change();
    if (int error = begin_changes())
        return error;
    const int error = change();
    end_changes(error == 0);
    return error;
}

int Win32_registry::lock()
{
    // Waits busy_wait_ milliseconds at most for another copy's group to end.
    switch (WaitForSingleObject(lock_, static_cast<DWORD>(busy_wait_.count()))) {
    case WAIT_OBJECT_0:
        return 0;
    // An abandoned mutex still passes to this thread, so the group goes ahead; only a trace
    // records it.
    case WAIT_ABANDONED:
        trace("Win32_registry: another copy of the program ended within a group of changes.\n");
        return 0;
    case WAIT_TIMEOUT:
        return EBUSY;
    default:
        return status_of(static_cast<LSTATUS>(GetLastError()));
    }
}

// Undoes one step. A made key is deleted. A deleted key is made again and its saved values are
// rewritten. A changed value is rewritten from its saved bytes, or deleted when it did not exist
// before; a value that is already missing counts as done. An empty path is the root itself, used
// through root_ and not closed.
int Win32_registry::take_back(const Undo_step& step)
{
    if (step.kind == Undo_step::created_key)
        return status_of(RegDeleteKeyW(root_, step.key_path.c_str()));
    HKEY handle = root_;
    LSTATUS result = ERROR_SUCCESS;
    if (!step.key_path.empty())
        result = step.kind == Undo_step::deleted_key
                     ? RegCreateKeyExW(root_, step.key_path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                                       KEY_READ | KEY_WRITE, nullptr, &handle, nullptr)
                     : RegOpenKeyExW(root_, step.key_path.c_str(), 0, KEY_READ | KEY_WRITE, &handle);
    if (result != ERROR_SUCCESS)
        return status_of(result);
    if (step.kind == Undo_step::set_value && step.values.empty()) {
        result = RegDeleteValueW(handle, step.value_name.c_str());
        if (result == ERROR_FILE_NOT_FOUND)
            result = ERROR_SUCCESS;
    }
    for (const Raw_value& value : step.values)
        if (result == ERROR_SUCCESS)
            result = write_value(handle, value.name, value.type, value.bytes);
    if (handle != root_)
        RegCloseKey(handle);
    return status_of(result);
}

int Win32_registry::begin_changes()
{
    // The lambda clears the journal and takes the mutex shared by every copy that opened this
    // location.
    return groups_.begin([&] {
        undo_.clear();
        return lock();
    });
}

int Win32_registry::end_changes(bool keep)
{
    // When the group is not kept, steps are taken back latest first, and the first failure becomes
    // the result. For example, after making key A and then setting V in A, V is deleted before A
    // is: deleting A first would leave V's step nothing to open. In both cases the journal is
    // cleared and the mutex released.
    return groups_.end(keep, [&](bool kept) {
        int error = 0;
        if (!kept) {
            // Latest first; a step that fails (another program changed the
            // key meanwhile) leaves the others to be taken back.
            for (auto step = undo_.rbegin(); step != undo_.rend(); ++step)
                if (const int failed = take_back(*step); failed != 0 && error == 0)
                    error = failed;
            listing_.key = -1;
            if (error)
                trace("Win32_registry: a group of changes could not be taken back whole.\n");
        }
        undo_.clear();
        ReleaseMutex(lock_);
        return error;
    });
}
