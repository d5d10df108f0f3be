// The settings store of a real run: one SQLite file, settings.sqlite3, in the data folder.
#pragma once

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/SettingsStore.h"
#include "services/store/SqliteStatement.h"

struct sqlite3;

namespace th {

// One connection holds the file exclusively for the whole run; every write is its own commit,
// flushed before it returns. A write or read that fails logs a warning and the game goes on:
// a failed read gives the absent value.
class SqliteSettingsStore final : public SettingsStore {
  public:
    static constexpr std::string_view fileName = "settings.sqlite3";
    static constexpr std::chrono::milliseconds defaultBusyTimeout{2000};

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

    explicit SqliteSettingsStore(Connection db);
    [[nodiscard]] static Attempt tryOpen(const std::filesystem::path& file,
                                         std::chrono::milliseconds busyTimeout);
    [[nodiscard]] static Attempt prepareConnection(Connection db);
    [[nodiscard]] static Attempt failure(int code, sqlite3* db, std::string_view step);
    [[nodiscard]] bool statementsReady() const;
    // Steps the lookup for key; true when a row is there to read.
    [[nodiscard]] bool findRow(std::string_view key);
    void runWrite(SqliteStatement& statement, std::string_view key);
    void warn(std::string_view action, std::string_view key) const;

    // Declared first so the statements are finalized before the connection closes.
    Connection db_;
    SqliteStatement select_;
    SqliteStatement upsert_;
    SqliteStatement erase_;
};

}  // namespace th
