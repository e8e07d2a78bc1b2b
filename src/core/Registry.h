// SPDX-License-Identifier: GPL-3.0-or-later
// A hierarchical store of keys and typed values, modelled on the calls the
// settings store makes. Keys are named by paths whose components are separated
// by a backslash; key and value names compare without regard to ASCII case and
// keep the case they were created with. Every call returns a status: 0 for
// success, else an errno-style code whose system text the diagnostics append.
#pragma once

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <string>
#include <string_view>

// An open key; reg_current_user is the root that every path starts from.
using Reg_key = std::int64_t;
inline constexpr Reg_key reg_current_user = 0;

// Value types.
inline constexpr std::uint32_t reg_sz = 1;     // text: its bytes and a NUL
inline constexpr std::uint32_t reg_binary = 3; // raw bytes
inline constexpr std::uint32_t reg_dword = 4;  // 32-bit number, 4 bytes little-endian

// A number as the 4 little-endian bytes of a REG_DWORD, and back.
inline std::array<unsigned char, 4> dword_bytes(std::int32_t value)
{
    const auto v = static_cast<std::uint32_t>(value);
    return {static_cast<unsigned char>(v), static_cast<unsigned char>(v >> 8), static_cast<unsigned char>(v >> 16),
            static_cast<unsigned char>(v >> 24)};
}

inline std::int32_t dword_value(const std::array<unsigned char, 4>& bytes)
{
    return static_cast<std::int32_t>(bytes[0] | bytes[1] << 8 | bytes[2] << 16 |
                                     static_cast<std::uint32_t>(bytes[3]) << 24);
}

// Statuses besides the failures of the store itself.
inline constexpr int reg_not_found = ENOENT;      // no such key or value
inline constexpr int reg_more_data = EOVERFLOW;   // the buffer is too small
inline constexpr int reg_no_more_items = ENODATA; // enumeration is past the last subkey

// The largest text the program reads from the store, with its NUL: more than
// a line edit holds (32,767 characters of up to 4 bytes). A larger value is
// no setting the program wrote.
inline constexpr std::uint32_t reg_max_text_size = 128 * 1024;

class Registry {
public:
    virtual ~Registry() = default;

    // Creates the key at path below parent, with any missing keys on the way,
    // or opens it when it is there; existed tells which.
    virtual int create_key(Reg_key parent, std::string_view path, Reg_key& key, bool& existed) = 0;

    // The name of the index-th subkey of key (in a stable order while the
    // subkeys do not change). name_size: the buffer's size in bytes on entry,
    // the name's length without its NUL on success. A name that does not fit
    // with its NUL gives reg_more_data; an index past the last subkey gives
    // reg_no_more_items.
    virtual int enum_key(Reg_key key, std::uint32_t index, char* name, std::uint32_t& name_size) = 0;

    // Reads the value called name of key. type (if given) receives its type;
    // size: the buffer's size on entry, the value's size on return. With data
    // null only the size is asked for. A value larger than the buffer gives
    // reg_more_data (and its size); a missing value gives reg_not_found.
    virtual int query_value(Reg_key key, std::string_view name, std::uint32_t* type, void* data,
                            std::uint32_t& size) = 0;

    // Reads the value called name of key whole (its size first, then its
    // bytes) as a text: up to its first NUL, or all of it when it holds none.
    // A value of more than max_size bytes is not read: reg_more_data.
    int query_text(Reg_key key, std::string_view name, std::string& text, std::uint32_t* type = nullptr,
                   std::uint32_t max_size = reg_max_text_size)
    {
        std::uint32_t size = 0;
        int status = query_value(key, name, type, nullptr, size);
        if (status == 0 && size > max_size)
            status = reg_more_data;
        std::string bytes(status == 0 ? size : 0, '\0');
        if (status == 0)
            status = query_value(key, name, type, bytes.data(), size);
        if (status == 0)
            text = bytes.substr(0, std::min<std::size_t>(size, bytes.find('\0')));
        return status;
    }

    // Creates or replaces the value called name of key.
    virtual int set_value(Reg_key key, std::string_view name, std::uint32_t type, const void* data,
                          std::uint32_t size) = 0;

    // Deletes the key at path below parent with its values; a key that still
    // has subkeys is not deleted (EACCES), a missing one gives reg_not_found.
    virtual int delete_key(Reg_key parent, std::string_view path) = 0;

    // The calls between begin_changes and end_changes form one change that
    // other users of the store see whole or not at all, and they see no change
    // of others in between. end_changes(false), or a process that ends before
    // end_changes, takes all of them back. Groups may nest: the outermost one
    // counts, and it is taken back when any inner group was.
    virtual int begin_changes() = 0;
    virtual int end_changes(bool keep) = 0;

    // True when the store is only read: keys that are not there are not
    // created (reg_not_found), and every change fails (EROFS).
    virtual bool read_only() const = 0;

    // The file or registry key the store keeps its keys in, for messages; ""
    // for a store in memory.
    virtual std::string location() const { return {}; }
};
