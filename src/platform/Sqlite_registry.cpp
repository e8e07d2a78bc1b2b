// SPDX-License-Identifier: GPL-3.0-or-later
#include "Sqlite_registry.h"

#include "private_files.h"
#include "registry_paths.h"

#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <thread>
#include <utility>

#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Long enough for another copy of the program to finish any one change, and
// no longer than the program may stand still for the store.
constexpr std::chrono::milliseconds run_busy_wait = 1s;
// Opening waits a little longer: until then the program shows no window.
constexpr std::chrono::milliseconds open_busy_wait = 3s;
// After a call gave up waiting, the calls of this long give up at once.
constexpr std::chrono::seconds busy_quiet_period = 10s;
constexpr std::chrono::milliseconds busy_poll = 10ms;

// SQLite's readers hold a read lock on these bytes of the database file for
// as long as they have it open, and a writer that closes the store removes
// its journal only when it can lock them for itself (SQLite's file format:
// PENDING_BYTE 0x40000000 plus 2, 510 bytes).
constexpr off_t shared_lock_start = 0x40000000 + 2;
constexpr off_t shared_lock_length = 510;

// Keys by their full path (components joined by a backslash, the root is "")
// with the path of their parent, so that a key's direct subkeys are one
// indexed lookup; values by the path of their key and their name. NOCASE
// folds the ASCII letters only, as key and value names compare. %s: "" or
// "TEMP " (a read-only store that has no tables keeps empty ones in memory).
constexpr const char* schema_sql = "CREATE %sTABLE IF NOT EXISTS keys("
                                   "  path TEXT PRIMARY KEY COLLATE NOCASE,"
                                   "  parent TEXT COLLATE NOCASE,"
                                   "  name TEXT NOT NULL);"
                                   "CREATE INDEX IF NOT EXISTS keys_by_parent ON keys(parent, name COLLATE NOCASE);"
                                   "CREATE %sTABLE IF NOT EXISTS vals("
                                   "  key_path TEXT NOT NULL COLLATE NOCASE,"
                                   "  name TEXT NOT NULL COLLATE NOCASE,"
                                   "  type INTEGER NOT NULL,"
                                   "  data BLOB NOT NULL,"
                                   "  PRIMARY KEY(key_path, name)) WITHOUT ROWID;"
                                   "INSERT OR IGNORE INTO keys(path, parent, name) VALUES('', NULL, '');";

// In the order of Sqlite_registry::Statement; begin_write is BEGIN alone
// (a read transaction) on a read-only store.
constexpr const char* statement_sql[] = {
    "SELECT path FROM keys WHERE path = ?1",
    "INSERT INTO keys(path, parent, name) VALUES(?1, ?2, ?3)",
    "SELECT name FROM keys WHERE parent = ?1 ORDER BY name COLLATE NOCASE",
    "SELECT 1 FROM keys WHERE parent = ?1 LIMIT 1",
    "SELECT type, data FROM vals WHERE key_path = ?1 AND name = ?2",
    // length() of a blob reads its size from the record, not its bytes.
    "SELECT type, length(data) FROM vals WHERE key_path = ?1 AND name = ?2",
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
    "PRAGMA data_version",
    "SELECT name, type, length(data), CASE WHEN length(data) <= 256 THEN data END FROM vals WHERE key_path = ?1",
};

// Closes a file descriptor when it goes out of scope, unless released.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// Checks an existing file of the store before it is opened for writing: a
// plain file of the user's own that can be read (else EACCES) and written
// (else EROFS). SQLite opens a file it cannot write read-only, which fails
// later; a journal file it then made would be read-only too.
int check_store_file(const std::string& file)
{
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0)
        return errno;
    if (S_ISLNK(info.st_mode))
        return ELOOP;
    if (S_ISDIR(info.st_mode))
        return EISDIR;
    if (!S_ISREG(info.st_mode))
        return EINVAL;
    if (info.st_uid != ::geteuid())
        return file_not_owned;
    if (::access(file.c_str(), R_OK) != 0)
        return errno;
    if (::access(file.c_str(), W_OK) != 0)
        return errno == EACCES ? EROFS : errno;
    // SQLite gives its journal files the mode of the store.
    if ((info.st_mode & 077) != 0 && ::chmod(file.c_str(), info.st_mode & 0700) != 0)
        return errno;
    return 0;
}

// Creates the store's file at path (mode 0600) when it is missing, else checks it.
int make_store_file(const std::string& path)
{
    const Fd created(::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (created.get() >= 0)
        return ::fchmod(created.get(), 0600) == 0 ? 0 : errno; // whatever the umask
    return errno == EEXIST ? check_store_file(path) : errno;
}

// The journal files beside the store, where they are, and the folder they
// are made in, must be writable. about receives the file or folder that fails.
int check_journal_files(const std::string& path, std::string& about)
{
    for (const char* suffix : {"-wal", "-shm"}) {
        about = path + suffix;
        const int status = check_store_file(about);
        if (status != 0 && status != ENOENT)
            return status;
    }
    about = fs::path(path).parent_path().string();
    if (::access(about.c_str(), W_OK) != 0)
        return errno == EACCES ? EROFS : errno;
    about = path;
    return 0;
}

// path as the file name of an SQLite URI: every byte but the plain ones escaped.
std::string uri_path(const std::string& path)
{
    std::string escaped;
    for (const unsigned char c : path) {
        if (std::isalnum(c) || std::strchr("/._-~", c)) {
            escaped += static_cast<char>(c);
        } else {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            escaped += hex;
        }
    }
    return "file:" + escaped;
}

bool same_state(const struct stat& a, const struct stat& b)
{
    return a.st_ino == b.st_ino && a.st_size == b.st_size && a.st_mtim.tv_sec == b.st_mtim.tv_sec &&
           a.st_mtim.tv_nsec == b.st_mtim.tv_nsec && a.st_ctim.tv_sec == b.st_ctim.tv_sec &&
           a.st_ctim.tv_nsec == b.st_ctim.tv_nsec;
}

std::string column_string(sqlite3_stmt* statement, int column)
{
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

} // namespace

int Sqlite_registry::open(const std::string& path, std::unique_ptr<Sqlite_registry>& out, std::string* problem)
{
    std::string ignored;
    std::string& about = problem ? *problem : ignored;
    about = fs::path(path).parent_path().string();
    if (int error = make_private_folder(about))
        return error;
    about = path;
    if (int error = make_store_file(path))
        return error;
    if (int error = check_journal_files(path, about))
        return error;
    std::unique_ptr<Sqlite_registry> store;
    if (int error = connect(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, store))
        return error;
    // Two copies of the program that create the store at the same moment can
    // meet while it changes to WAL, where SQLite reports "busy" at once rather
    // than wait (it would risk a deadlock); the step is simply tried again.
    store->set_busy_wait(open_busy_wait);
    const auto deadline = std::chrono::steady_clock::now() + open_busy_wait;
    int error = store->set_up();
    while (error == EBUSY && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(busy_poll);
        error = store->set_up();
    }
    if (!error)
        error = store->prepare();
    if (error)
        return error;
    store->set_busy_wait(run_busy_wait);
    store->path_ = path;
    out = std::move(store);
    return 0;
}

int Sqlite_registry::open_read_only(const std::string& path, std::unique_ptr<Sqlite_registry>& out,
                                    std::string* problem)
{
    std::string ignored;
    std::string& about = problem ? *problem : ignored;
    about = fs::path(path).parent_path().string();
    if (int error = check_private_folder(about))
        return error;
    about = path;
    Fd file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0)
        return errno;
    if (int error = check_private_file(file.get()))
        return error;
    // Held until the store closes: a writer that closes meanwhile leaves its
    // journal in place. The writer holds the bytes itself only for a moment.
    struct flock lock {};
    lock.l_type = F_RDLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = shared_lock_start;
    lock.l_len = shared_lock_length;
    const auto deadline = std::chrono::steady_clock::now() + run_busy_wait;
    while (::fcntl(file.get(), F_OFD_SETLK, &lock) != 0) {
        if ((errno != EAGAIN && errno != EACCES) || std::chrono::steady_clock::now() >= deadline)
            return errno == EAGAIN || errno == EACCES ? EBUSY : errno;
        std::this_thread::sleep_for(busy_poll);
    }
    struct stat state {};
    if (::fstat(file.get(), &state) != 0)
        return errno;
    // Without a journal the file holds every change and is read as it is; with
    // one, SQLite reads both, opening the journal's index read-only (it never
    // creates one of the journal files where it is missing).
    struct stat journal {};
    const bool has_journal = ::lstat((path + "-wal").c_str(), &journal) == 0;
    std::unique_ptr<Sqlite_registry> store;
    const std::string uri = uri_path(path) + (has_journal ? "?mode=ro&readonly_shm=1" : "?immutable=1");
    if (int error = connect(uri, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOFOLLOW, store))
        return error;
    store->read_only_ = true;
    store->file_ = file.release();
    store->reads_file_as_it_is_ = !has_journal;
    store->file_state_ = state;
    // An empty file is a store without keys.
    if (int error = store->make_ready(true))
        return error;
    out = std::move(store);
    return 0;
}

int Sqlite_registry::open_snapshot(const std::string& path, std::unique_ptr<Sqlite_registry>& out, std::string* problem)
{
    // A writer that changed the file while it was copied makes the copy
    // suspect: it is taken again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        std::unique_ptr<Sqlite_registry> file;
        if (int error = open_read_only(path, file, problem))
            return error;
        std::unique_ptr<Sqlite_registry> copy;
        if (int error = connect(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, copy))
            return error;
        if (int error = file->copy_into(*copy))
            return error;
        if (!file->file_unchanged())
            continue;
        if (int error = copy->make_ready(false))
            return error;
        out = std::move(copy);
        return 0;
    }
    return EBUSY;
}

int Sqlite_registry::open_empty(std::unique_ptr<Sqlite_registry>& out)
{
    std::unique_ptr<Sqlite_registry> store;
    int error = connect(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, store);
    if (!error)
        error = store->make_ready(false);
    if (!error)
        out = std::move(store);
    return error;
}

std::string Sqlite_registry::aside_name(const std::string& path)
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char date[16];
    std::strftime(date, sizeof date, "%Y-%m-%d", &local);
    std::string name = path + "." + date;
    struct stat info {};
    for (int n = 2; ::lstat(name.c_str(), &info) == 0; ++n)
        name = path + "." + date + "-" + std::to_string(n);
    return name;
}

int Sqlite_registry::move_aside(const std::string& path, const std::string& aside)
{
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) != 0)
        return errno;
    for (const char* suffix : {"-wal", "-shm"}) {
        const std::string journal = path + suffix;
        const std::string moved = aside + suffix;
        if (::renameat2(AT_FDCWD, journal.c_str(), AT_FDCWD, moved.c_str(), RENAME_NOREPLACE) != 0 && errno != ENOENT)
            return errno;
    }
    return 0;
}

int Sqlite_registry::connect(const std::string& name, int flags, std::unique_ptr<Sqlite_registry>& out)
{
    sqlite3* db = nullptr;
    // Each store is used by one thread only: SQLite's own locking of the
    // connection is not needed.
    const int opened = sqlite3_open_v2(name.c_str(), &db, flags | SQLITE_OPEN_NOMUTEX, nullptr);
    if (!db)
        return ENOMEM;
    std::unique_ptr<Sqlite_registry> store(new Sqlite_registry(db));
    if (opened != SQLITE_OK)
        return store->status(sqlite3_extended_errcode(db));
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_handler(db, on_busy, store.get());
    out = std::move(store);
    return 0;
}

int Sqlite_registry::set_up()
{
    // synchronous=NORMAL in WAL mode: a commit is in the WAL file when the call
    // returns, so it survives any crash of the process; only a power loss can
    // take back the last commits (never corrupting the file), as the Windows
    // registry's lazy flush can. It spares an fsync on each of the many small
    // writes that storing a record makes. Reading the journal mode is the
    // first read of the file: a file that is no store fails here.
    sqlite3_stmt* mode = nullptr;
    int result = sqlite3_prepare_v2(db_, "PRAGMA journal_mode", -1, &mode, nullptr);
    if (result == SQLITE_OK)
        result = sqlite3_step(mode);
    const bool in_wal = result == SQLITE_ROW &&
                        sqlite3_stricmp(reinterpret_cast<const char*>(sqlite3_column_text(mode, 0)), "wal") == 0;
    sqlite3_finalize(mode);
    if (result != SQLITE_ROW)
        return status(result);
    if (int error =
            execute(in_wal ? "PRAGMA synchronous=NORMAL" : "PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL"))
        return error;
    // The tables are made once; a store that has them is opened without
    // writing, so that a program that holds the store does not stop it.
    const int tables = has_tables();
    if (tables != 0)
        return tables < 0 ? -tables : 0;
    if (int error = execute("BEGIN IMMEDIATE"))
        return error;
    if (int error = make_tables(false))
        return error;
    return execute("COMMIT");
}

int Sqlite_registry::make_ready(bool temporary)
{
    const int tables = has_tables();
    int error = tables < 0 ? -tables : 0;
    if (tables == 0)
        error = make_tables(temporary);
    return error ? error : prepare();
}

int Sqlite_registry::make_tables(bool temporary)
{
    const char* scope = temporary ? "TEMP " : "";
    // Temporary tables stay in memory: a read-only store writes no file at all.
    if (temporary)
        if (int error = execute("PRAGMA temp_store=MEMORY"))
            return error;
    char sql[1024];
    std::snprintf(sql, sizeof sql, schema_sql, scope, scope);
    return execute(sql);
}

int Sqlite_registry::has_tables()
{
    sqlite3_stmt* check = nullptr;
    int result =
        sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name IN ('keys', 'vals')",
                           -1, &check, nullptr);
    if (result == SQLITE_OK)
        result = sqlite3_step(check);
    const int count = result == SQLITE_ROW ? sqlite3_column_int(check, 0) : 0;
    sqlite3_finalize(check);
    if (result != SQLITE_ROW)
        return -status(result);
    return count == 2 ? 1 : 0;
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
    if (file_ >= 0)
        ::close(file_);
}

int Sqlite_registry::prepare()
{
    static_assert(std::size(statement_sql) == statement_count);
    for (int i = 0; i < statement_count; ++i) {
        const char* sql = i == begin_write && read_only_ ? "BEGIN" : statement_sql[i];
        const int result = sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, &statements_[i], nullptr);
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
        if (sqlite_result == SQLITE_CANTOPEN_SYMLINK)
            return ELOOP;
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
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
        return file_damaged;
    default:
        return EIO;
    }
}

void Sqlite_registry::set_busy_wait(std::chrono::milliseconds wait)
{
    busy_wait_ = wait;
    busy_quiet_until_ = {};
}

int Sqlite_registry::on_busy(void* self, int attempt)
{
    auto& store = *static_cast<Sqlite_registry*>(self);
    const auto now = std::chrono::steady_clock::now();
    if (attempt == 0)
        store.busy_since_ = now;
    if (now < store.busy_quiet_until_ || now - store.busy_since_ >= store.busy_wait_) {
        store.busy_quiet_until_ = now + busy_quiet_period;
        return 0; // give up: EBUSY
    }
    std::this_thread::sleep_for(busy_poll);
    return 1;
}

bool Sqlite_registry::file_unchanged() const
{
    if (!reads_file_as_it_is_)
        return true; // read under SQLite's locks
    struct stat now {};
    return ::fstat(file_, &now) == 0 && same_state(now, file_state_);
}

sqlite3_stmt* Sqlite_registry::use(Statement which, std::initializer_list<std::string_view> texts)
{
    sqlite3_stmt* statement = statements_[which];
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    int index = 1;
    for (std::string_view text : texts) // "" and not a null pointer, which would bind NULL
        sqlite3_bind_text64(statement, index++, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                            SQLITE_UTF8);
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
    if (int error = split_key_path(path, parts))
        return error;
    full = parts.empty() ? paths_[parent] : join_key_path(paths_[parent], path);
    return 0;
}

bool Sqlite_registry::is_handle(Reg_key key) const { return key >= 0 && static_cast<std::size_t>(key) < paths_.size(); }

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
    if (groups_.open())
        return body();
    int error = run(begin_write, {});
    if (error)
        return error;
    error = body();
    if (!error)
        error = run(commit_write, {});
    if (error && !sqlite3_get_autocommit(db_)) {
        run(rollback_write, {});
        ++own_changes_;
    }
    return error;
}

int Sqlite_registry::begin_changes()
{
    return groups_.begin([&] { return run(begin_write, {}); });
}

int Sqlite_registry::end_changes(bool keep)
{
    return groups_.end(keep, [&](bool kept) {
        values_.path.clear(); // others may change the store from now on
        const int error = kept ? run(commit_write, {}) : 0;
        if (!sqlite3_get_autocommit(db_)) {
            run(rollback_write, {});
            ++own_changes_; // a listing read within the change may hold what was taken back
        }
        return error;
    });
}

int Sqlite_registry::create_key(Reg_key parent, std::string_view path, Reg_key& key, bool& existed)
{
    std::string full;
    if (int error = full_path(parent, path, full))
        return error;
    // A key that is there is opened by a read, which never waits for another
    // program that is writing.
    std::string created;
    int error = stored_path(full, created);
    if (error == 0) {
        existed = true;
    } else if (error == reg_not_found && !read_only_) {
        error = write_transaction([&] { return create_path(paths_[parent], path, created, existed); });
    }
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
    int error = split_key_path(path, parts);
    if (!error)
        error = stored_path(parent, created); // the parent may have been deleted meanwhile
    if (error)
        return error;
    existed = true;
    for (std::string_view part : parts) {
        const std::string next = join_key_path(created, part);
        error = stored_path(next, created);
        if (error == reg_not_found) {
            error = run(insert_key, {next, created, part});
            created = next;
            existed = false;
            ++own_changes_;
        }
        if (error)
            return error;
    }
    return 0;
}

int Sqlite_registry::list_children(const std::string& path)
{
    sqlite3_stmt* version = use(data_version, {});
    int result = sqlite3_step(version);
    const std::int64_t current_version = result == SQLITE_ROW ? sqlite3_column_int64(version, 0) : -1;
    sqlite3_reset(version);
    if (result != SQLITE_ROW)
        return status(result);
    if (listing_.path == path && listing_.own_changes == own_changes_ && listing_.data_version == current_version)
        return 0;
    listing_ = {path, own_changes_, -1, {}};
    sqlite3_stmt* statement = use(children, {path});
    while ((result = sqlite3_step(statement)) == SQLITE_ROW)
        listing_.names.push_back(column_string(statement, 0));
    sqlite3_reset(statement);
    if (result != SQLITE_DONE)
        return status(result);
    listing_.data_version = current_version;
    return 0;
}

int Sqlite_registry::enum_key(Reg_key key, std::uint32_t index, char* name, std::uint32_t& name_size)
{
    if (!is_handle(key))
        return EBADF;
    if (!name)
        return EINVAL;
    if (int error = list_children(paths_[key]))
        return error;
    if (index >= listing_.names.size()) {
        const int error = key_exists(paths_[key]);
        return error ? error : reg_no_more_items;
    }
    return give_key_name(listing_.names[index], name, name_size);
}

int Sqlite_registry::read_values(const std::string& path)
{
    if (values_.path == path)
        return 0;
    values_.path = path;
    values_.values.clear(); // keeps its room for the next key's values
    sqlite3_stmt* statement = use(key_values, {path});
    int result;
    while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
        Cached_value& value = values_.values.emplace_back();
        value.name = column_string(statement, 0);
        value.type = static_cast<std::uint32_t>(sqlite3_column_int64(statement, 1));
        value.size = static_cast<std::uint32_t>(sqlite3_column_int64(statement, 2));
        value.has_bytes = sqlite3_column_type(statement, 3) != SQLITE_NULL;
        if (value.has_bytes)
            value.bytes.assign(static_cast<const char*>(sqlite3_column_blob(statement, 3)),
                               static_cast<std::size_t>(sqlite3_column_bytes(statement, 3)));
    }
    sqlite3_reset(statement);
    if (result != SQLITE_DONE) {
        values_.path.clear();
        return status(result);
    }
    return 0;
}

int Sqlite_registry::cached_value(Reg_key key, std::string_view name, std::uint32_t* type, void* data,
                                  std::uint32_t& size)
{
    if (int error = read_values(paths_[key]))
        return error;
    for (const Cached_value& value : values_.values) {
        if (!same_name(value.name, name))
            continue;
        if (data && !value.has_bytes)
            return -1;
        if (type)
            *type = value.type;
        const std::uint32_t buffer = size;
        size = value.size;
        if (!data)
            return 0;
        if (value.size > buffer)
            return reg_more_data;
        std::memcpy(data, value.bytes.data(), value.size);
        return 0;
    }
    return reg_not_found;
}

int Sqlite_registry::query_value(Reg_key key, std::string_view name, std::uint32_t* type, void* data,
                                 std::uint32_t& size)
{
    if (!is_handle(key))
        return EBADF;
    if (groups_.open())
        if (const int cached = cached_value(key, name, type, data, size); cached >= 0)
            return cached;
    sqlite3_stmt* statement = use(data ? find_value : value_size, {paths_[key], name});
    const int result = sqlite3_step(statement);
    if (result != SQLITE_ROW) {
        sqlite3_reset(statement);
        return result == SQLITE_DONE ? reg_not_found : status(result);
    }
    if (type)
        *type = static_cast<std::uint32_t>(sqlite3_column_int64(statement, 0));
    int error = 0;
    if (!data) {
        size = static_cast<std::uint32_t>(sqlite3_column_int64(statement, 1));
    } else {
        const void* bytes = sqlite3_column_blob(statement, 1);
        const auto stored_size = static_cast<std::uint32_t>(sqlite3_column_bytes(statement, 1));
        if (stored_size > size)
            error = reg_more_data;
        else if (stored_size > 0)
            std::memcpy(data, bytes, stored_size);
        size = stored_size;
    }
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
    if (read_only_)
        return EROFS;
    values_.path.clear();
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
    if (read_only_)
        return EROFS;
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
    values_.path.clear();
    if (int error = run(delete_values, {path}))
        return error;
    ++own_changes_;
    return run(delete_key_row, {path});
}
