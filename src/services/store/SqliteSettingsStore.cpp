// Opening, checking and rescuing the settings file, and the typed reads and writes on it.
#include "services/store/SqliteSettingsStore.h"

#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <variant>

#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "services/store/BrokenStoreFiles.h"
#include "services/store/StoreFileSystem.h"

namespace th {
namespace {
// No declared type on value: SQLite then keeps each value as the integer or text it was given.
constexpr std::string_view createTable =
    "CREATE TABLE IF NOT EXISTS settings(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID";
constexpr std::string_view selectValue = "SELECT value FROM settings WHERE key = ?1";
constexpr std::string_view upsertValue =
    "INSERT OR REPLACE INTO settings(key, value) VALUES(?1, ?2)";
constexpr std::string_view eraseValue = "DELETE FROM settings WHERE key = ?1";
// Within SQLite, so a real, a blob or a number past int is copied as it is stored.
constexpr std::string_view copyValue =
    "INSERT OR REPLACE INTO settings(key, value) SELECT ?2, value FROM settings WHERE key = ?1";
// Every coin movement with the balance it left, written in the transaction that moves the coins.
constexpr std::string_view createLedger =
    "CREATE TABLE IF NOT EXISTS ledger(id INTEGER PRIMARY KEY AUTOINCREMENT, time TEXT NOT NULL, "
    "reason TEXT NOT NULL, amount INTEGER NOT NULL, balance INTEGER NOT NULL)";
constexpr std::string_view insertLedgerRow =
    "INSERT INTO ledger(time, reason, amount, balance) "
    "VALUES(strftime('%Y-%m-%dT%H:%M:%fZ', 'now'), ?1, ?2, ?3)";
constexpr std::string_view selectLedgerRows =
    "SELECT time, reason, amount, balance FROM "
    "(SELECT * FROM ledger ORDER BY id DESC LIMIT ?1) ORDER BY id";

int countCommit(void* commits) {
    ++*static_cast<long*>(commits);
    return 0;  // 0 lets the commit go on
}

// The first column of the single row a pragma answers with, or the error code.
int pragmaAnswer(sqlite3* db, std::string_view sql, std::string& answer) {
    SqliteStatement statement(db, sql);
    if (!statement.prepared()) {
        return sqlite3_errcode(db);
    }
    const int code = statement.step();
    if (code != SQLITE_ROW) {
        return code == SQLITE_DONE ? SQLITE_ERROR : code;
    }
    answer = statement.columnText(0);
    return SQLITE_OK;
}

// SQLite tells a store it may not write only as "disk I/O error" once the journal is set up.
std::string readOnlyReason(const std::filesystem::path& folder, const std::filesystem::path& file) {
    // A missing file or folder is not read-only: the open below says what it is.
    const auto denied = [](const std::filesystem::path& path) {
        return ::access(path.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS);
    };
    if (denied(file)) {
        return "the settings store " + file.string() + " is read-only; the game needs to write it";
    }
    // Even for root: a file marked immutable (chattr +i) refuses every write.
    if (::access(file.c_str(), W_OK) != 0 && errno == EPERM) {
        return "the settings store " + file.string() +
               " is not writable (it is marked immutable); the game needs to write it";
    }
    if (denied(folder)) {
        return "the data folder " + folder.string() + " is read-only; the settings store " +
               file.string() + " needs it writable";
    }
    return {};
}

// The store's name must lead to a file: SQLite calls a folder "unable to open" and a device a
// disk I/O error. What the name is instead, or "".
std::string notAFileReason(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code code;
    const fs::file_status named = fs::symlink_status(file, code);
    const fs::file_status target = fs::status(file, code);
    if (named.type() == fs::file_type::not_found || target.type() == fs::file_type::not_found ||
        target.type() == fs::file_type::regular) {
        return {};  // nothing there yet (or a link to nothing): a fresh store is made
    }
    std::string kind = "not a regular file";
    switch (target.type()) {
        case fs::file_type::directory:
            kind = "a folder";
            break;
        case fs::file_type::block:
        case fs::file_type::character:
            kind = "a device";
            break;
        case fs::file_type::fifo:
            kind = "a pipe";
            break;
        case fs::file_type::socket:
            kind = "a socket";
            break;
        default:
            break;
    }
    if (named.type() == fs::file_type::symlink) {
        const fs::path to = fs::read_symlink(file, code);
        return "the settings store " + file.string() + " is a link to " + kind + " (" +
               to.string() + "), not a file; move it away and the game makes a new store";
    }
    return "the settings store " + file.string() + " is " + kind +
           ", not a file; move it away and the game makes a new store";
}

bool isEmptyFile(const std::filesystem::path& file) {
    std::error_code code;
    return std::filesystem::is_regular_file(file, code) &&
           std::filesystem::file_size(file, code) == 0 && !code;
}

// The copy into a string supplies the terminating zero that sqlite3_exec needs and a string_view
// does not promise.
int run(sqlite3* db, std::string_view sql) {
    return sqlite3_exec(db, std::string(sql).c_str(), nullptr, nullptr, nullptr);
}
}  // namespace

void SqliteSettingsStore::Closer::operator()(sqlite3* db) const {
    sqlite3_close_v2(db);
}

SqliteSettingsStore::SqliteSettingsStore(Connection db, std::filesystem::path file,
                                         std::chrono::milliseconds busyTimeout)
    : file_(std::move(file)), busyTimeout_(busyTimeout), db_(std::move(db)) {
    prepareStatements();
}

void SqliteSettingsStore::prepareStatements() {
    select_ = SqliteStatement(db_.get(), selectValue);
    upsert_ = SqliteStatement(db_.get(), upsertValue);
    erase_ = SqliteStatement(db_.get(), eraseValue);
    copy_ = SqliteStatement(db_.get(), copyValue);
    insertLedger_ = SqliteStatement(db_.get(), insertLedgerRow);
    selectLedger_ = SqliteStatement(db_.get(), selectLedgerRows);
    sqlite3_commit_hook(db_.get(), countCommit, &commits_);
}

void SqliteSettingsStore::finalizeStatements() {
    for (SqliteStatement* statement :
         {&select_, &upsert_, &erase_, &copy_, &insertLedger_, &selectLedger_}) {
        *statement = SqliteStatement();
    }
}

SqliteSettingsStore::~SqliteSettingsStore() = default;

SqliteSettingsStore::OpenResult SqliteSettingsStore::open(const std::filesystem::path& folder,
                                                          std::chrono::milliseconds busyTimeout) {
    const std::filesystem::path file = folder / fileName;
    if (std::string notAFile = notAFileReason(file); !notAFile.empty()) {
        return {nullptr, std::move(notAFile)};
    }
    if (std::string readOnly = readOnlyReason(folder, file); !readOnly.empty()) {
        return {nullptr, std::move(readOnly)};
    }
    if (isEmptyFile(file)) {
        Log::warning("settings store " + file.string() +
                     " was empty (0 bytes); a new profile starts in it");
    }
    Attempt attempt = tryOpen(file, busyTimeout);
    if (attempt.outcome == Outcome::Broken) {
        auto moved = BrokenStoreFiles::moveAside(file, SystemLocalClock{}.now());
        if (const auto* reason = std::get_if<std::string>(&moved)) {
            return {nullptr, "the settings store " + file.string() + " is damaged (" +
                                 attempt.detail + ") and " + *reason};
        }
        Log::warning("settings store " + file.string() + " was damaged (" + attempt.detail +
                     "); moved it to " + std::get<std::filesystem::path>(moved).string() +
                     " and started a fresh store");
        attempt = tryOpen(file, busyTimeout);
    }
    switch (attempt.outcome) {
        case Outcome::Opened:
            return {std::move(attempt.store), {}};
        case Outcome::Locked:
            return {nullptr, "another copy of Three Hands is using " + folder.string()};
        case Outcome::Broken:
        case Outcome::Failed:
            break;
    }
    return {nullptr, "cannot open the settings store " + file.string() + ": " + attempt.detail};
}

SqliteSettingsStore::Attempt SqliteSettingsStore::tryOpen(const std::filesystem::path& file,
                                                          std::chrono::milliseconds busyTimeout) {
    sqlite3* raw = nullptr;
    const int code = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                     StoreFileSystem::name());
    Connection db(raw);
    if (code != SQLITE_OK) {
        return failure(code, db.get(), "open");
    }
    sqlite3_busy_timeout(db.get(), static_cast<int>(busyTimeout.count()));
    return prepareConnection(std::move(db), file, busyTimeout);
}

SqliteSettingsStore::Attempt SqliteSettingsStore::prepareConnection(
    Connection db, const std::filesystem::path& file, std::chrono::milliseconds busyTimeout) {
    // Exclusive locking before the first read, so the lock is taken and kept from the start.
    if (const int code = run(db.get(), "PRAGMA locking_mode=EXCLUSIVE"); code != SQLITE_OK) {
        return failure(code, db.get(), "locking");
    }
    std::string answer;
    if (const int code = pragmaAnswer(db.get(), "PRAGMA journal_mode=WAL", answer);
        code != SQLITE_OK) {
        return failure(code, db.get(), "journal");
    }
    if (answer != "wal") {
        return {Outcome::Failed, nullptr, "the journal stays in mode " + answer};
    }
    if (const int code = pragmaAnswer(db.get(), "PRAGMA quick_check(1)", answer);
        code != SQLITE_OK) {
        return failure(code, db.get(), "check");
    }
    if (answer != "ok") {
        // The check's report spans lines; the warning stays one line.
        std::replace(answer.begin(), answer.end(), '\n', ' ');
        return {Outcome::Broken, nullptr, "check: " + answer};
    }
    // In write-ahead mode a commit survives a kill without a flush of its own (NORMAL); the
    // commits that move coins are flushed one by one (see flushLog), which flushes every commit
    // before them too.
    const std::string logLimits =
        "PRAGMA wal_autocheckpoint=" + std::to_string(kLogCheckpointPages) +
        "; PRAGMA journal_size_limit=" + std::to_string(kMaxLogBytes);
    for (const std::string_view sql :
         {std::string_view("PRAGMA synchronous=NORMAL"), std::string_view(logLimits), createTable,
          createLedger, std::string_view("BEGIN EXCLUSIVE"), std::string_view("COMMIT")}) {
        if (const int code = run(db.get(), sql); code != SQLITE_OK) {
            return failure(code, db.get(), "set-up");
        }
    }
    std::unique_ptr<SqliteSettingsStore> store(
        new SqliteSettingsStore(std::move(db), file, busyTimeout));
    if (!store->statementsReady()) {
        return {Outcome::Failed, nullptr, sqlite3_errmsg(store->db_.get())};
    }
    return {Outcome::Opened, std::move(store), {}};
}

// Turns an SQLite code into the outcome that open acts on. It must run before another call on the
// connection replaces the message.
SqliteSettingsStore::Attempt SqliteSettingsStore::failure(int code, sqlite3* db,
                                                          std::string_view step) {
    std::string detail(step);
    detail += ": ";
    // Without a handle, as when SQLite could not allocate one, only the generic text for the code
    // is available.
    detail += db != nullptr ? sqlite3_errmsg(db) : sqlite3_errstr(code);
    // Extended codes keep the primary code in the low byte: 517 & 0xff is 5, SQLITE_BUSY.
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
            return {Outcome::Locked, nullptr, detail};
        case SQLITE_NOTADB:
        case SQLITE_CORRUPT:
            return {Outcome::Broken, nullptr, detail};
        default:
            return {Outcome::Failed, nullptr, detail};
    }
}

bool SqliteSettingsStore::statementsReady() const {
    return select_.prepared() && upsert_.prepared() && erase_.prepared() && copy_.prepared() &&
           insertLedger_.prepared() && selectLedger_.prepared();
}

bool SqliteSettingsStore::findRow(std::string_view key) {
    select_.reset();
    select_.bindText(1, key);
    const int code = select_.step();
    if (code != SQLITE_ROW && code != SQLITE_DONE) {
        fail("read \"" + std::string(key) + "\"");
    }
    return code == SQLITE_ROW;
}

int SqliteSettingsStore::getInt(std::string_view key) {
    int value = 0;
    // The type is tested first because SQLite would convert on request: the text "7" would read as
    // 7, but here it gives 0.
    if (findRow(key) && select_.columnType(0) == SQLITE_INTEGER) {
        const std::int64_t stored = select_.columnInt(0);
        // Only this store writes the file, so a wider number is damage; it reads as absent.
        if (stored >= std::numeric_limits<int>::min() &&
            stored <= std::numeric_limits<int>::max()) {
            value = static_cast<int>(stored);
        }
    }
    // Ends the read and drops the pointer to key before the caller's text can go away.
    select_.reset();
    return value;
}

std::string SqliteSettingsStore::getString(std::string_view key) {
    std::string value;
    if (findRow(key) && select_.columnType(0) == SQLITE_TEXT) {
        // Copied out now, because SQLite's own buffer does not survive the reset below.
        value = select_.columnText(0);
    }
    select_.reset();
    return value;
}

// True for a value of either type, so it tells a stored 0 or empty string from a missing key,
// which the getters cannot.
bool SqliteSettingsStore::hasKey(std::string_view key) {
    const bool found = findRow(key);
    select_.reset();
    return found;
}

void SqliteSettingsStore::setInt(std::string_view key, int value) {
    if (!writable()) {
        return;
    }
    upsert_.reset();
    upsert_.bindText(1, key);
    upsert_.bindInt(2, value);
    runWrite(upsert_, key);
}

void SqliteSettingsStore::setString(std::string_view key, std::string_view value) {
    if (!writable()) {
        return;
    }
    upsert_.reset();
    upsert_.bindText(1, key);
    upsert_.bindText(2, value);
    runWrite(upsert_, key);
}

void SqliteSettingsStore::deleteKey(std::string_view key) {
    if (!writable()) {
        return;
    }
    erase_.reset();
    erase_.bindText(1, key);
    runWrite(erase_, key);
}

void SqliteSettingsStore::copyKey(std::string_view from, std::string_view to) {
    if (!writable()) {
        return;
    }
    copy_.reset();
    copy_.bindText(1, from);
    copy_.bindText(2, to);
    runWrite(copy_, to);
}

void SqliteSettingsStore::runWrite(SqliteStatement& statement, std::string_view key) {
    if (writesSpoiled()) {
        statement.reset();
        return;
    }
    if (statement.step() != SQLITE_DONE) {
        fail("write \"" + std::string(key) + "\"");
    } else if (!inTransaction()) {
        noteSaved();
    }
    statement.reset();
}

void SqliteSettingsStore::fail(std::string_view action) {
    sqlite3* db = db_.get();
    const StoreFailure kind = classify(sqlite3_extended_errcode(db), sqlite3_system_errno(db));
    reportFailure(kind, std::string(action), sqlite3_errmsg(db));
    if (kind == StoreFailure::DiskFull) {
        giveBackLogSpace();
    }
}

void SqliteSettingsStore::giveBackLogSpace() {
    // Only between transactions; a failed one gives it back once rolled back.
    if (sqlite3_get_autocommit(db_.get()) != 0) {
        sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
    }
}

}  // namespace th
