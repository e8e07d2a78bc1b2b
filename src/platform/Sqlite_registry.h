// The registry store on Linux: one SQLite database holding keys by their full
// path below the root and typed values of each key. Every call is a
// transaction of its own; a WAL journal and a busy timeout let two running
// copies of the program read and write the same file at once.
#pragma once

#include "Registry.h"

#include <array>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

class Sqlite_registry : public Registry {
public:
    // Opens the store at path, creating its folder (mode 0700) and the file
    // (mode 0600) when they are missing. Returns 0 or an errno-style code.
    static int open(const std::string& path, std::unique_ptr<Sqlite_registry>& out);
    // Opens a private copy of the store at path: the file is opened read-only,
    // copied into memory and closed again, and every call is served from the
    // copy, so writes never reach the file. A missing file gives ENOENT and is
    // not created. Returns 0 or an errno-style code.
    static int open_snapshot(const std::string& path, std::unique_ptr<Sqlite_registry>& out);

    ~Sqlite_registry() override;
    Sqlite_registry(const Sqlite_registry&) = delete;
    Sqlite_registry& operator=(const Sqlite_registry&) = delete;

    int create_key(Reg_key parent, std::string_view path, Reg_key& key, bool& existed) override;
    int enum_key(Reg_key key, std::uint32_t index, char* name, std::uint32_t& name_size) override;
    int query_value(Reg_key key, std::string_view name, std::uint32_t* type, void* data,
                    std::uint32_t& size) override;
    int set_value(Reg_key key, std::string_view name, std::uint32_t type, const void* data,
                  std::uint32_t size) override;
    int delete_key(Reg_key parent, std::string_view path) override;
    int begin_changes() override;
    int end_changes(bool keep) override;

private:
    // The prepared statements, made once when the store opens.
    enum Statement {
        find_key,
        insert_key,
        child_at,
        first_child,
        find_value,
        put_value,
        delete_values,
        delete_key_row,
        begin_write,
        commit_write,
        rollback_write,
        statement_count
    };

    explicit Sqlite_registry(sqlite3* db);
    // Opens the database name with the sqlite3_open_v2 flags given.
    static int connect(const char* name, int flags, std::unique_ptr<Sqlite_registry>& out);
    // Runs sql; a failure leaves no transaction open.
    int execute(const char* sql);
    // Prepares the statements; the tables must be there.
    int prepare();
    // Copies the whole database into target, which must be empty.
    int copy_into(Sqlite_registry& target);
    int status(int sqlite_result) const;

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
    int group_depth_ = 0;           // nesting of begin_changes
    bool group_taken_back_ = false; // an inner group ended with keep false
    int create_path(const std::string& parent, std::string_view path, std::string& created, bool& existed);
    int remove_key(const std::string& path);

    sqlite3* db_;
    std::array<sqlite3_stmt*, statement_count> statements_{};
    std::vector<std::string> paths_;                      // handle -> key path
    std::unordered_map<std::string, Reg_key> handles_;    // path folded to lower case -> handle
};
