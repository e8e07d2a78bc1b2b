// SPDX-License-Identifier: GPL-3.0-or-later
// The registry store on Linux: one SQLite database holding keys by their full
// path below the root and typed values of each key. Every call is a
// transaction of its own; a WAL journal and a bounded wait let two running
// copies of the program read and write the same file at once.
#pragma once

#include "Change_nesting.h"
#include "Registry.h"

#include <array>
#include <chrono>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include <sys/stat.h>

struct sqlite3;
struct sqlite3_stmt;

class Sqlite_registry : public Registry {
public:
    // Opens the store at path for reading and writing, creating its folder
    // (mode 0700) and the file (mode 0600) when they are missing. Refuses a
    // folder or file that is not the user's own or that others can write
    // (private_files.h), a symbolic link in the file's place (ELOOP), a
    // damaged file (file_damaged), and a store it could only read (EROFS: the
    // file, one of its journal files or the folder is read-only), so that it
    // never leaves a journal file it cannot open again. Waits a few seconds
    // at most for another program that is changing the store (EBUSY).
    // Returns 0 or a status; problem (if given) receives the file or folder
    // that the status is about.
    static int open(const std::string& path, std::unique_ptr<Sqlite_registry>& out, std::string* problem = nullptr);

    // Opens the store at path for reading only and writes nothing at all, not
    // even journal files beside it, so that it also works in a read-only
    // folder. While no other program has the store open the file is read as
    // it is; while one has, through its journal, which that program cannot
    // remove until this store is closed. ENOENT when there is no store.
    static int open_read_only(const std::string& path, std::unique_ptr<Sqlite_registry>& out,
                              std::string* problem = nullptr);

    // A private copy in memory of the store at path, read as open_read_only
    // reads it; every call is served from the copy, so writes never reach the
    // file. ENOENT when there is no store.
    static int open_snapshot(const std::string& path, std::unique_ptr<Sqlite_registry>& out,
                             std::string* problem = nullptr);

    // An empty store in memory.
    static int open_empty(std::unique_ptr<Sqlite_registry>& out);

    // A name that is free for moving the store at path aside: path, a dot and
    // today's date, then "-2", "-3"... when that is taken.
    static std::string aside_name(const std::string& path);
    // Renames the store at path, and its journal files, to aside (which must
    // be free); a folder in the store's place is renamed the same way.
    static int move_aside(const std::string& path, const std::string& aside);

    ~Sqlite_registry() override;
    Sqlite_registry(const Sqlite_registry&) = delete;
    Sqlite_registry& operator=(const Sqlite_registry&) = delete;

    int create_key(Reg_key parent, std::string_view path, Reg_key& key, bool& existed) override;
    int enum_key(Reg_key key, std::uint32_t index, char* name, std::uint32_t& name_size) override;
    int query_value(Reg_key key, std::string_view name, std::uint32_t* type, void* data, std::uint32_t& size) override;
    int set_value(Reg_key key, std::string_view name, std::uint32_t type, const void* data,
                  std::uint32_t size) override;
    int delete_key(Reg_key parent, std::string_view path) override;
    int begin_changes() override;
    int end_changes(bool keep) override;
    bool read_only() const override { return read_only_; }
    // The file of a store made by open; "" for the others (copies, memory).
    std::string location() const override { return path_; }

    // How long a call waits for another program that holds the store before
    // it gives up with EBUSY. After one gave up, the calls of the next few
    // seconds give up at once, so that a series of them never keeps the
    // program waiting for longer than that once.
    void set_busy_wait(std::chrono::milliseconds wait);

    // False when a read-only store that reads the file as it is sees that
    // another program has changed the file since it was opened: what was read
    // may mix old and new, and should be read again.
    bool file_unchanged() const;

private:
    // The prepared statements, made once when the store opens.
    enum Statement {
        find_key,
        insert_key,
        children,
        first_child,
        find_value,
        value_size,
        put_value,
        delete_values,
        delete_key_row,
        begin_write,
        commit_write,
        rollback_write,
        data_version,
        key_values,
        statement_count
    };

    explicit Sqlite_registry(sqlite3* db);
    // Opens the database name (a path, a URI or ":memory:") with the
    // sqlite3_open_v2 flags given.
    static int connect(const std::string& name, int flags, std::unique_ptr<Sqlite_registry>& out);
    // Switches a new connection to WAL and makes the tables when missing.
    int set_up();
    // Makes the tables when the database has none (in the temporary schema
    // of a read-only connection), then prepares the statements.
    int make_ready(bool temporary);
    int make_tables(bool temporary);
    // 1 when the tables are there, 0 when not, or minus a status.
    int has_tables();
    // Runs sql; a failure leaves no transaction open.
    int execute(const char* sql);
    // Prepares the statements; the tables must be there.
    int prepare();
    // Copies the whole database into target, which must be empty.
    int copy_into(Sqlite_registry& target);
    int status(int sqlite_result) const;
    static int on_busy(void* self, int attempt);

    // Resets the statement and binds its text parameters (?1, ?2, ...).
    sqlite3_stmt* use(Statement which, std::initializer_list<std::string_view> texts);
    // Runs a statement that returns no rows.
    int run(Statement which, std::initializer_list<std::string_view> texts);
    // Looks a key up: 0 with its stored path, reg_not_found, or a failure.
    int stored_path(std::string_view path, std::string& stored);
    int key_exists(std::string_view path);

    int full_path(Reg_key parent, std::string_view path, std::string& full) const;
    bool is_handle(Reg_key key) const;
    Reg_key handle_for(const std::string& path);

    // Runs body between BEGIN IMMEDIATE and COMMIT; rolls back when it fails.
    template <typename Body>
    int write_transaction(Body body);
    Change_nesting groups_;
    int create_path(const std::string& parent, std::string_view path, std::string& created, bool& existed);
    int remove_key(const std::string& path);
    // Reads the subkey names of path into listing_ unless it holds them already.
    int list_children(const std::string& path);
    // Reads the values of path into values_ unless it holds them already.
    int read_values(const std::string& path);
    // Serves a query from values_: 0, a status, or -1 when the value's bytes
    // must be read by a query of their own.
    int cached_value(Reg_key key, std::string_view name, std::uint32_t* type, void* data, std::uint32_t& size);

    sqlite3* db_;
    std::array<sqlite3_stmt*, statement_count> statements_{};
    std::vector<std::string> paths_;                   // handle -> key path
    std::unordered_map<std::string, Reg_key> handles_; // path folded to lower case -> handle

    // The subkeys of one key, read in one query when an enumeration asks for
    // them and kept while neither this store nor another changes any key.
    struct Listing {
        std::string path;
        std::uint64_t own_changes = 0;
        std::int64_t data_version = -1;
        std::vector<std::string> names;
    } listing_;
    std::uint64_t own_changes_ = 0; // keys created or deleted through this store

    // The values of one key, read in one query while a group of changes is
    // open (no other program can change them then), until this store writes.
    // Loading the settings reads 52 values of each key: one lookup each would
    // compare the long key path over and over.
    struct Cached_value {
        std::string name;
        std::uint32_t type = 0;
        std::uint32_t size = 0;
        bool has_bytes = false; // small values only: a large one is read when asked for
        std::string bytes;
    };
    struct Key_values {
        std::string path;
        std::vector<Cached_value> values;
    } values_;

    bool read_only_ = false;
    std::string path_;
    // A read-only store: the database file, held open with a read lock that
    // keeps writers from removing the journal, and its state when opened
    // (for file_unchanged when the journal was not there).
    int file_ = -1;
    bool reads_file_as_it_is_ = false;
    struct stat file_state_ {};

    std::chrono::milliseconds busy_wait_{0};
    std::chrono::steady_clock::time_point busy_since_{};
    std::chrono::steady_clock::time_point busy_quiet_until_{};
};
