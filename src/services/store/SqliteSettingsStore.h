// The settings store of a real run: one SQLite file, settings.sqlite3, in the data folder.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/SettingsStore.h"
#include "services/store/SqliteStatement.h"

struct sqlite3;

namespace th {

// One connection holds the file exclusively for the whole run; a write outside a transaction is
// its own commit and a transaction is one commit, each kept by the file system once it returns
// (it survives the game being killed). A commit that moves coins (writes a ledger row) returns
// only once it is flushed to the disk, with every commit before it, so it survives a power cut
// too; the others (the round in play at every card, a setting) wait for the next such flush.
// A write or read that fails is reported (see SettingsStore::setFailureListener) and gives the
// absent value; coin movements go to the ledger table of the same file.
class SqliteSettingsStore final : public SettingsStore {
  public:
    static constexpr std::string_view fileName = "settings.sqlite3";
    static constexpr std::chrono::milliseconds defaultBusyTimeout{2000};
    // The write-ahead log is folded into the file every this many pages (some 50 rounds of
    // cards: each fold costs three flushes to the disk), and cut back to this size after, so
    // that it stays a few megabytes at most.
    static constexpr int kLogCheckpointPages = 2000;
    static constexpr long long kMaxLogBytes = 9 * 1024 * 1024;
    // Told when the store's file was found removed and everything was written into a new one.
    static constexpr const char* kRemadeNotice =
        "The data folder was removed: your coins and progress are saved again";

    // Either a store, or one line for the player saying why there is none.
    struct OpenResult {
        std::unique_ptr<SqliteSettingsStore> store;
        std::string error;
    };

    // Opens or creates the store in an existing folder. A file that is not a database or fails
    // its check is moved aside (see BrokenStoreFiles), a warning names both paths, and a fresh
    // store is made. Another copy of the game holding the file is an error.
    [[nodiscard]] static OpenResult open(
        const std::filesystem::path& folder,
        std::chrono::milliseconds busyTimeout = defaultBusyTimeout);

    ~SqliteSettingsStore() override;
    SqliteSettingsStore(const SqliteSettingsStore&) = delete;
    SqliteSettingsStore& operator=(const SqliteSettingsStore&) = delete;

    [[nodiscard]] int getInt(std::string_view key) override;
    void setInt(std::string_view key, int value) override;
    [[nodiscard]] std::string getString(std::string_view key) override;
    void setString(std::string_view key, std::string_view value) override;
    [[nodiscard]] bool hasKey(std::string_view key) override;
    void deleteKey(std::string_view key) override;
    [[nodiscard]] StoredValue getRaw(std::string_view key) override;
    void copyKey(std::string_view from, std::string_view to) override;
    void appendLedger(std::string_view reason, int amount, int balance) override;
    [[nodiscard]] std::vector<LedgerEntry> ledger(std::size_t count) override;
    [[nodiscard]] long commitCount() const override { return commits_; }

    // The kind of failure behind an SQLite result code and the system's errno.
    [[nodiscard]] static StoreFailure classify(int code, int systemErrno);
    // Caps the file at this many pages; a write past it fails as a full disk would.
    bool limitPages(long long pages);
    // From now on every write is refused as read-only, as on a store whose medium turned so.
    bool refuseWrites();

  protected:
    bool beginBatch() override;
    bool commitBatch() override;
    void rollbackBatch() override;

  private:
    struct Closer {
        void operator()(sqlite3* db) const;
    };
    using Connection = std::unique_ptr<sqlite3, Closer>;

    enum class Outcome { Opened, Locked, Broken, Failed };
    struct Attempt {
        Outcome outcome = Outcome::Failed;
        std::unique_ptr<SqliteSettingsStore> store;
        std::string detail;
    };

    SqliteSettingsStore(Connection db, std::filesystem::path file,
                        std::chrono::milliseconds busyTimeout);
    [[nodiscard]] static Attempt tryOpen(const std::filesystem::path& file,
                                         std::chrono::milliseconds busyTimeout);
    [[nodiscard]] static Attempt prepareConnection(Connection db, const std::filesystem::path& file,
                                                   std::chrono::milliseconds busyTimeout);
    [[nodiscard]] static Attempt failure(int code, sqlite3* db, std::string_view step);
    [[nodiscard]] bool statementsReady() const;
    void prepareStatements();
    void finalizeStatements();
    // Before a write: when the file has gone (its data folder removed while the game runs),
    // the whole store is written again into a new file at the same place and the player told.
    // False when it could not be.
    bool ensureFile();
    // Whether a write may go ahead now (its file looked for first, outside a transaction).
    [[nodiscard]] bool writable();
    [[nodiscard]] std::string remake();
    // Steps the lookup for key; true when a row is there to read.
    [[nodiscard]] bool findRow(std::string_view key);
    void runWrite(SqliteStatement& statement, std::string_view key);
    void fail(std::string_view action);
    // On a full disk: the log folded into the file and cut to nothing, to free its space.
    void giveBackLogSpace();
    bool runControl(std::string_view sql, std::string_view action);
    // The log, and so every commit so far, flushed to the disk; false (and told) when it failed.
    bool flushLog();

    std::filesystem::path file_;
    std::chrono::milliseconds busyTimeout_;
    // Declared first so the statements are finalized before the connection closes.
    Connection db_;
    SqliteStatement select_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
    SqliteStatement copy_;
    SqliteStatement insertLedger_;
    SqliteStatement selectLedger_;
    long commits_ = 0;
    // The open transaction wrote a ledger row.
    bool movesCoins_ = false;
};

}  // namespace th
