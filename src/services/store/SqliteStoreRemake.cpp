// The store written again into a new file when its own has gone (the data folder removed while
// the game runs): the open connection still holds everything, so nothing is lost.
#include <sqlite3.h>
#include <sys/stat.h>

#include <array>
#include <cerrno>
#include <system_error>

#include "platform/Log.h"
#include "services/store/SqliteSettingsStore.h"
#include "services/store/StoreFileSystem.h"

namespace th {

bool SqliteSettingsStore::writable() {
    return !writesSpoiled() && (inTransaction() || ensureFile());
}

bool SqliteSettingsStore::ensureFile() {
    struct stat status {};
    // Gone: the file, or its folder (now missing, or a file in its place).
    if (::stat(file_.c_str(), &status) == 0 || (errno != ENOENT && errno != ENOTDIR)) {
        return true;
    }
    if (std::string problem = remake(); !problem.empty()) {
        reportFailure(StoreFailure::IoError, "make the settings store again at " + file_.string(),
                      problem);
        return false;
    }
    Log::warning("settings store: " + file_.string() +
                 " was removed while the game ran; coins, ledger, the round in play and every "
                 "setting are written again into a new store there");
    reportNotice(kRemadeNotice);
    return true;
}

std::string SqliteSettingsStore::remake() {
    std::error_code code;
    std::filesystem::create_directories(file_.parent_path(), code);
    if (code) {
        return "cannot make the folder " + file_.parent_path().string() + ": " + code.message();
    }
    // Journal files left at the old name are this connection's own (it holds the file
    // exclusively); replayed into the new file they would damage it.
    for (const char* journal : std::array{"-wal", "-shm"}) {
        std::filesystem::path left = file_;
        left += journal;
        std::filesystem::remove(left, code);
    }
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(
        file_.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, StoreFileSystem::name());
    Connection copy(raw);
    if (opened != SQLITE_OK) {
        return std::string("open: ") + (raw != nullptr ? sqlite3_errmsg(raw) : "no memory");
    }
    sqlite3_backup* backup = sqlite3_backup_init(copy.get(), "main", db_.get(), "main");
    if (backup == nullptr) {
        return std::string("copy: ") + sqlite3_errmsg(copy.get());
    }
    const int copied = sqlite3_backup_step(backup, -1);
    sqlite3_backup_finish(backup);
    if (copied != SQLITE_DONE) {
        return std::string("copy: ") + sqlite3_errstr(copied);
    }
    copy.reset();
    // Opened as at start (exclusive, write-ahead log, checked), then taken over.
    Attempt reopened = tryOpen(file_, busyTimeout_);
    if (reopened.outcome != Outcome::Opened) {
        return reopened.detail;
    }
    reopened.store->finalizeStatements();
    Connection fresh = std::move(reopened.store->db_);
    finalizeStatements();
    db_ = std::move(fresh);
    prepareStatements();
    return statementsReady() ? std::string() : std::string(sqlite3_errmsg(db_.get()));
}

}  // namespace th
