// The SQLite store's transactions, ledger rows, raw reads and the kinds of its failures.
#include <sqlite3.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <utility>

#include "services/store/SqliteSettingsStore.h"

namespace th {

StoreFailure SqliteSettingsStore::classify(int code, int systemErrno) {
    switch (code & 0xff) {
        case SQLITE_FULL:
            return StoreFailure::DiskFull;
        case SQLITE_READONLY:
            return StoreFailure::ReadOnly;
        case SQLITE_IOERR:
            // The errno is only meaningful right after the file system refused something.
            if (systemErrno == ENOSPC) {
                return StoreFailure::DiskFull;
            }
            return systemErrno == EROFS ? StoreFailure::ReadOnly : StoreFailure::IoError;
        case SQLITE_CORRUPT:
        case SQLITE_NOTADB:
            return StoreFailure::Damaged;
        default:
            return StoreFailure::Other;
    }
}

StoredValue SqliteSettingsStore::getRaw(std::string_view key) {
    StoredValue value;
    if (findRow(key)) {
        switch (select_.columnType(0)) {
            case SQLITE_INTEGER:
                value.kind = StoredValue::Kind::Integer;
                value.integer = select_.columnInt(0);
                break;
            case SQLITE_TEXT:
                value.kind = StoredValue::Kind::Text;
                value.text = select_.columnText(0);
                break;
            default:
                // Reals, blobs and NULLs are never written by the game.
                value.kind = StoredValue::Kind::Other;
                value.text = select_.columnText(0);
                break;
        }
    }
    select_.reset();
    return value;
}

void SqliteSettingsStore::appendLedger(std::string_view reason, int amount, int balance) {
    if (!writable()) {
        return;
    }
    insertLedger_.reset();
    insertLedger_.bindText(1, reason);
    insertLedger_.bindInt(2, amount);
    insertLedger_.bindInt(3, balance);
    runWrite(insertLedger_, "ledger");
    if (inTransaction()) {
        movesCoins_ = true;
    } else {
        flushLog();
    }
}

std::vector<LedgerEntry> SqliteSettingsStore::ledger(std::size_t count) {
    std::vector<LedgerEntry> entries;
    selectLedger_.reset();
    selectLedger_.bindInt(1, static_cast<std::int64_t>(std::min<std::size_t>(count, INT64_MAX)));
    int code = SQLITE_ROW;
    while ((code = selectLedger_.step()) == SQLITE_ROW) {
        entries.push_back({selectLedger_.columnText(0), selectLedger_.columnText(1),
                           static_cast<int>(selectLedger_.columnInt(2)),
                           static_cast<int>(selectLedger_.columnInt(3))});
    }
    if (code != SQLITE_DONE) {
        fail("read the ledger");
    }
    selectLedger_.reset();
    return entries;
}

bool SqliteSettingsStore::runControl(std::string_view sql, std::string_view action) {
    if (sqlite3_exec(db_.get(), std::string(sql).c_str(), nullptr, nullptr, nullptr) != SQLITE_OK) {
        fail(action);
        return false;
    }
    return true;
}

bool SqliteSettingsStore::beginBatch() {
    movesCoins_ = false;
    // IMMEDIATE takes the write lock now, so a later write cannot fail on it half-way.
    return ensureFile() && runControl("BEGIN IMMEDIATE", "start a transaction");
}

bool SqliteSettingsStore::commitBatch() {
    const bool committed = runControl("COMMIT", "commit");
    const bool movedCoins = std::exchange(movesCoins_, false);
    // Kept either way once committed; a flush that fails is told, as the disk is in trouble.
    if (committed && (!movedCoins || flushLog())) {
        noteSaved();
    }
    return committed;
}

void SqliteSettingsStore::rollbackBatch() {
    movesCoins_ = false;
    // SQLite undoes the whole transaction by itself after some failures (a full disk, an I/O
    // error); there is then nothing left to roll back.
    if (sqlite3_get_autocommit(db_.get()) == 0) {
        runControl("ROLLBACK", "roll back");
    }
    if (failing() && lastFailure().kind == StoreFailure::DiskFull) {
        giveBackLogSpace();
    }
}

bool SqliteSettingsStore::flushLog() {
    sqlite3_file* log = nullptr;
    const int found = sqlite3_file_control(db_.get(), "main", SQLITE_FCNTL_JOURNAL_POINTER, &log);
    if (found != SQLITE_OK || log == nullptr || log->pMethods == nullptr) {
        reportFailure(StoreFailure::Other, "flush the coins to the disk", "no log is open");
        return false;
    }
    const int code = log->pMethods->xSync(log, SQLITE_SYNC_NORMAL);
    if (code != SQLITE_OK) {
        reportFailure(classify(code, errno), "flush the coins to the disk", sqlite3_errstr(code));
    }
    return code == SQLITE_OK;
}

bool SqliteSettingsStore::limitPages(long long pages) {
    return runControl("PRAGMA max_page_count=" + std::to_string(pages), "limit the file");
}

bool SqliteSettingsStore::refuseWrites() {
    return runControl("PRAGMA query_only=1", "turn read-only");
}

}  // namespace th
