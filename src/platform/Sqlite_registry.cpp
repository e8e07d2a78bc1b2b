#include "Sqlite_registry.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Long enough for the other copy of the program to finish any one call.
constexpr int busy_timeout_ms = 5000;

// Keys by their full path (components joined by a backslash, the root is "")
// with the path of their parent, so that a key's direct subkeys are one
// indexed lookup; values by the path of their key and their name. NOCASE
// folds the ASCII letters only, as key and value names compare.
constexpr const char* schema_sql =
    "BEGIN IMMEDIATE;"
    "CREATE TABLE IF NOT EXISTS keys("
    "  path TEXT PRIMARY KEY COLLATE NOCASE,"
    "  parent TEXT COLLATE NOCASE,"
    "  name TEXT NOT NULL);"
    "CREATE INDEX IF NOT EXISTS keys_by_parent ON keys(parent, name COLLATE NOCASE);"
    "CREATE TABLE IF NOT EXISTS vals("
    "  key_path TEXT NOT NULL COLLATE NOCASE,"
    "  name TEXT NOT NULL COLLATE NOCASE,"
    "  type INTEGER NOT NULL,"
    "  data BLOB NOT NULL,"
    "  PRIMARY KEY(key_path, name)) WITHOUT ROWID;"
    "INSERT OR IGNORE INTO keys(path, parent, name) VALUES('', NULL, '');"
    "COMMIT;";

// In the order of Sqlite_registry::Statement.
constexpr const char* statement_sql[] = {
    "SELECT path FROM keys WHERE path = ?1",
    "INSERT INTO keys(path, parent, name) VALUES(?1, ?2, ?3)",
    "SELECT name FROM keys WHERE parent = ?1 ORDER BY name COLLATE NOCASE LIMIT 1 OFFSET ?2",
    "SELECT 1 FROM keys WHERE parent = ?1 LIMIT 1",
    "SELECT type, data FROM vals WHERE key_path = ?1 AND name = ?2",
    // Writes the value only while its key is there; a name that differs only
    // in case replaces the value and keeps the name it was created with.
    "INSERT INTO vals(key_path, name, type, data)"
    " SELECT ?1, ?2, ?3, ?4 WHERE EXISTS (SELECT 1 FROM keys WHERE path = ?1)"
    " ON CONFLICT(key_path, name) DO UPDATE SET type = excluded.type, data = excluded.data",
    "DELETE FROM vals WHERE key_path = ?1",
    "DELETE FROM keys WHERE path = ?1",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
};

// Creates the missing folders of folder with mode 0700, whatever the umask.
int make_private_folders(const fs::path& folder)
{
    fs::path partial;
    for (const fs::path& part : folder) {
        partial /= part;
        if (::mkdir(partial.c_str(), 0700) == 0) {
            if (::chmod(partial.c_str(), 0700) != 0)
                return errno;
        } else if (errno != EEXIST) {
            return errno;
        }
    }
    return 0;
}

// Creates the database file with mode 0600 before SQLite opens it; SQLite
// gives its -wal and -shm files the mode of the database file.
int make_private_file(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd < 0)
        return errno == EEXIST ? 0 : errno;
    const int error = ::fchmod(fd, 0600) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// Splits a key path at its backslashes; an empty component or a NUL is refused.
int split_path(std::string_view path, std::vector<std::string_view>& parts)
{
    parts.clear();
    if (path.empty())
        return 0;
    for (;;) {
        const std::size_t end = path.find('\\');
        const std::string_view part = path.substr(0, end);
        if (part.empty() || part.find('\0') != std::string_view::npos)
            return EINVAL;
        parts.push_back(part);
        if (end == std::string_view::npos)
            return 0;
        path.remove_prefix(end + 1);
    }
}

std::string join_path(const std::string& parent, std::string_view child)
{
    return parent.empty() ? std::string(child) : parent + '\\' + std::string(child);
}

std::string fold_ascii_case(std::string text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return text;
}

std::string column_string(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

} // namespace

int Sqlite_registry::open(const std::string& path, std::unique_ptr<Sqlite_registry>& out)
{
    if (int error = make_private_folders(fs::path(path).parent_path()))
        return error;
    if (int error = make_private_file(path))
        return error;
    std::unique_ptr<Sqlite_registry> store;
    if (int error = connect(path.c_str(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, store))
        return error;
    // synchronous=NORMAL in WAL mode: a commit is in the WAL file when the call
    // returns, so it survives any crash of the process; only a power loss can
    // take back the last commits (never corrupting the file), as the Windows
    // registry's lazy flush can. It spares an fsync on each of the many small
    // writes that storing a record makes.
    // Two copies of the program that create the store at the same moment can
    // meet while it changes to WAL, where SQLite reports "busy" at once rather
    // than wait (it would risk a deadlock); the step is simply tried again.
    int error = EBUSY;
    for (int waited_ms = 0; error == EBUSY && waited_ms < busy_timeout_ms; waited_ms += 10) {
        error = store->execute("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
        if (!error)
            error = store->execute(schema_sql);
        if (error == EBUSY)
            ::usleep(10'000);
    }
    if (!error)
        error = store->prepare();
    if (error)
        return error;
    out = std::move(store);
    return 0;
}

int Sqlite_registry::open_snapshot(const std::string& path, std::unique_ptr<Sqlite_registry>& out)
{
    std::unique_ptr<Sqlite_registry> file;
    if (int error = connect(path.c_str(), SQLITE_OPEN_READONLY, file))
        return error;
    std::unique_ptr<Sqlite_registry> copy;
    if (int error = connect(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, copy))
        return error;
    if (int error = file->copy_into(*copy))
        return error;
    file.reset();
    // A file with no tables yet (an empty one) gets them in the copy.
    if (int error = copy->execute(schema_sql))
        return error;
    if (int error = copy->prepare())
        return error;
    out = std::move(copy);
    return 0;
}

int Sqlite_registry::connect(const char* name, int flags, std::unique_ptr<Sqlite_registry>& out)
{
    sqlite3* db = nullptr;
    const int opened = sqlite3_open_v2(name, &db, flags, nullptr);
    if (!db)
        return ENOMEM;
    std::unique_ptr<Sqlite_registry> store(new Sqlite_registry(db));
    if (opened != SQLITE_OK)
        return store->status(opened);
    sqlite3_busy_timeout(db, busy_timeout_ms);
    out = std::move(store);
    return 0;
}

int Sqlite_registry::execute(const char* sql)
{
    const int result = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
    if (result == SQLITE_OK)
        return 0;
    const int error = status(result);
    if (!sqlite3_get_autocommit(db_))
        sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
    return error;
}

int Sqlite_registry::copy_into(Sqlite_registry& target)
{
    sqlite3_backup* backup = sqlite3_backup_init(target.db_, "main", db_, "main");
    if (!backup)
        return target.status(sqlite3_errcode(target.db_));
    const int copied = sqlite3_backup_step(backup, -1); // all pages in one step
    sqlite3_backup_finish(backup);
    return copied == SQLITE_DONE ? 0 : status(copied);
}

Sqlite_registry::Sqlite_registry(sqlite3* db) : db_(db), paths_{""}, handles_{{"", reg_current_user}} {}

Sqlite_registry::~Sqlite_registry()
{
    for (sqlite3_stmt* statement : statements_)
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

int Sqlite_registry::prepare()
{
    static_assert(std::size(statement_sql) == statement_count);
    for (int i = 0; i < statement_count; ++i) {
        const int result = sqlite3_prepare_v3(db_, statement_sql[i], -1, SQLITE_PREPARE_PERSISTENT, &statements_[i], nullptr);
        if (result != SQLITE_OK)
            return status(result);
    }
    return 0;
}

int Sqlite_registry::status(int sqlite_result) const
{
    const int system_error = sqlite3_system_errno(db_);
    switch (sqlite_result & 0xff) {
    case SQLITE_OK:
    case SQLITE_ROW:
    case SQLITE_DONE:
        return 0;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return EBUSY;
    case SQLITE_READONLY:
        return EROFS;
    case SQLITE_CANTOPEN:
        return system_error ? system_error : EACCES;
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return EACCES;
    case SQLITE_FULL:
        return ENOSPC;
    case SQLITE_NOMEM:
        return ENOMEM;
    case SQLITE_IOERR:
        return system_error ? system_error : EIO;
    default: // SQLITE_CORRUPT, SQLITE_NOTADB and the rest
        return EIO;
    }
}

sqlite3_stmt* Sqlite_registry::use(Statement which, std::initializer_list<std::string_view> texts)
{
    sqlite3_stmt* statement = statements_[which];
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    int index = 1;
    for (std::string_view text : texts) // "" and not a null pointer, which would bind NULL
        sqlite3_bind_text64(statement, index++, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    return statement;
}

int Sqlite_registry::run(Statement which, std::initializer_list<std::string_view> texts)
{
    sqlite3_stmt* statement = use(which, texts);
    const int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    return result == SQLITE_DONE ? 0 : status(result);
}

int Sqlite_registry::stored_path(std::string_view path, std::string& stored)
{
    sqlite3_stmt* statement = use(find_key, {path});
    const int result = sqlite3_step(statement);
    if (result == SQLITE_ROW)
        stored = column_string(statement, 0);
    sqlite3_reset(statement);
    return result == SQLITE_ROW ? 0 : result == SQLITE_DONE ? reg_not_found : status(result);
}

int Sqlite_registry::key_exists(std::string_view path)
{
    std::string stored;
    return stored_path(path, stored);
}

int Sqlite_registry::full_path(Reg_key parent, std::string_view path, std::string& full) const
{
    if (!is_handle(parent))
        return EBADF;
    std::vector<std::string_view> parts;
    if (int error = split_path(path, parts))
        return error;
    full = parts.empty() ? paths_[parent] : join_path(paths_[parent], path);
    return 0;
}

bool Sqlite_registry::is_handle(Reg_key key) const
{
    return key >= 0 && static_cast<std::size_t>(key) < paths_.size();
}

Reg_key Sqlite_registry::handle_for(const std::string& path)
{
    const auto [entry, added] = handles_.try_emplace(fold_ascii_case(path), static_cast<Reg_key>(paths_.size()));
    if (added)
        paths_.push_back(path);
    return entry->second;
}

// Each call is a transaction of its own, unless a group of changes is open:
// then it is part of the group's transaction.
template <typename Body>
int Sqlite_registry::write_transaction(Body body)
{
    if (group_depth_ > 0)
        return body();
    int error = run(begin_write, {});
    if (error)
        return error;
    error = body();
    if (!error)
        error = run(commit_write, {});
    if (error && !sqlite3_get_autocommit(db_))
        run(rollback_write, {});
    return error;
}

int Sqlite_registry::begin_changes()
{
    if (group_depth_ == 0) {
        if (const int error = run(begin_write, {}))
            return error;
        group_taken_back_ = false;
    }
    ++group_depth_;
    return 0;
}

int Sqlite_registry::end_changes(bool keep)
{
    if (group_depth_ == 0)
        return EINVAL;
    group_taken_back_ = group_taken_back_ || !keep;
    if (--group_depth_ > 0)
        return 0;
    const int error = group_taken_back_ ? 0 : run(commit_write, {});
    if (!sqlite3_get_autocommit(db_))
        run(rollback_write, {});
    return error;
}

int Sqlite_registry::create_key(Reg_key parent, std::string_view path, Reg_key& key, bool& existed)
{
    if (!is_handle(parent))
        return EBADF;
    std::string created;
    const int error = write_transaction([&] { return create_path(paths_[parent], path, created, existed); });
    if (error)
        return error;
    key = handle_for(created);
    return 0;
}

// Walks path below parent, creating each missing key; created receives the
// key's path as stored, each component in the case it was created with.
int Sqlite_registry::create_path(const std::string& parent, std::string_view path, std::string& created, bool& existed)
{
    std::vector<std::string_view> parts;
    int error = split_path(path, parts);
    if (!error)
        error = stored_path(parent, created); // the parent may have been deleted meanwhile
    if (error)
        return error;
    existed = true;
    for (std::string_view part : parts) {
        const std::string next = join_path(created, part);
        error = stored_path(next, created);
        if (error == reg_not_found) {
            error = run(insert_key, {next, created, part});
            created = next;
            existed = false;
        }
        if (error)
            return error;
    }
    return 0;
}

int Sqlite_registry::enum_key(Reg_key key, std::uint32_t index, char* name, std::uint32_t& name_size)
{
    if (!is_handle(key))
        return EBADF;
    if (!name)
        return EINVAL;
    sqlite3_stmt* statement = use(child_at, {paths_[key]});
    sqlite3_bind_int64(statement, 2, index);
    const int result = sqlite3_step(statement);
    const std::string child = result == SQLITE_ROW ? column_string(statement, 0) : std::string();
    sqlite3_reset(statement);
    if (result == SQLITE_DONE) {
        const int error = key_exists(paths_[key]);
        return error ? error : reg_no_more_items;
    }
    if (result != SQLITE_ROW)
        return status(result);
    if (child.size() >= name_size)
        return reg_more_data;
    std::memcpy(name, child.c_str(), child.size() + 1);
    name_size = static_cast<std::uint32_t>(child.size());
    return 0;
}

int Sqlite_registry::query_value(Reg_key key, std::string_view name, std::uint32_t* type, void* data,
                                 std::uint32_t& size)
{
    if (!is_handle(key))
        return EBADF;
    sqlite3_stmt* statement = use(find_value, {paths_[key], name});
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW) {
        sqlite3_reset(statement);
        return result == SQLITE_DONE ? reg_not_found : status(result);
    }
    if (type)
        *type = static_cast<std::uint32_t>(sqlite3_column_int64(statement, 0));
    const void* bytes = sqlite3_column_blob(statement, 1);
    const auto stored_size = static_cast<std::uint32_t>(sqlite3_column_bytes(statement, 1));
    int error = 0;
    if (data && stored_size > size)
        error = reg_more_data;
    else if (data && stored_size > 0)
        std::memcpy(data, bytes, stored_size);
    size = stored_size;
    sqlite3_reset(statement);
    return error;
}

int Sqlite_registry::set_value(Reg_key key, std::string_view name, std::uint32_t type, const void* data,
                               std::uint32_t size)
{
    if (!is_handle(key))
        return EBADF;
    if (!data && size > 0)
        return EINVAL;
    sqlite3_stmt* statement = use(put_value, {paths_[key], name});
    sqlite3_bind_int64(statement, 3, type);
    if (size > 0)
        sqlite3_bind_blob64(statement, 4, data, size, SQLITE_STATIC);
    else
        sqlite3_bind_zeroblob(statement, 4, 0); // an empty value, not NULL
    const int result = sqlite3_step(statement);
    const int written = sqlite3_changes(db_);
    sqlite3_reset(statement);
    if (result != SQLITE_DONE)
        return status(result);
    return written > 0 ? 0 : reg_not_found; // the key is gone
}

int Sqlite_registry::delete_key(Reg_key parent, std::string_view path)
{
    std::string full;
    if (int error = full_path(parent, path, full))
        return error;
    if (full.empty())
        return EACCES; // the root stays
    return write_transaction([&] { return remove_key(full); });
}

int Sqlite_registry::remove_key(const std::string& path)
{
    if (int error = key_exists(path))
        return error;
    sqlite3_stmt* statement = use(first_child, {path});
    const int result = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (result == SQLITE_ROW)
        return EACCES;
    if (result != SQLITE_DONE)
        return status(result);
    if (int error = run(delete_values, {path}))
        return error;
    return run(delete_key_row, {path});
}
