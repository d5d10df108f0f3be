// The persistent key-value store of ints and strings that keeps everything surviving a restart.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace th {

// Why a write (or the read it depends on) did not reach the store.
enum class StoreFailure : int {
    None = 0,
    DiskFull = 1,
    ReadOnly = 2,
    IoError = 3,
    Damaged = 4,
    Other = 5
};

struct StoreFailureReport {
    StoreFailure kind = StoreFailure::None;
    // What was being done, e.g. "write \"coins\"" or "commit".
    std::string action;
    // The store's own words for it.
    std::string detail;
};

// One coin movement, kept beside the balance it produced.
struct LedgerEntry {
    std::string time;  // UTC, e.g. 2026-12-24T08:14:33.120Z
    std::string reason;
    int amount = 0;
    int balance = 0;

    friend bool operator==(const LedgerEntry&, const LedgerEntry&) = default;
};

// A key's value exactly as stored, for readers that check its type and range themselves.
struct StoredValue {
    enum class Kind { Absent, Integer, Text, Other };
    Kind kind = Kind::Absent;
    std::int64_t integer = 0;
    std::string text;
};

// One namespace of keys: a key holds either an int or a string. Writing the other type replaces
// the value, and reading a key as the type it does not hold gives the absent value (0 or "").
// A write outside a transaction takes effect at once; writes that belong together go in one
// Transaction and are kept all or none.
class SettingsStore {
  public:
    using FailureListener = std::function<void(const StoreFailureReport&)>;
    using NoticeListener = std::function<void(const std::string& text)>;

    // Opened on a store, it gathers every write until commit(); left without commit() it undoes
    // them. Scopes nest: only the outermost one reaches the file, and an inner scope left
    // uncommitted, or any failed write or read inside, undoes the whole outer one.
    class Transaction {
      public:
        explicit Transaction(SettingsStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;
        // True when nothing has failed so far (and, for the outermost scope, all was saved).
        bool commit();

      private:
        SettingsStore& store_;
        bool finished_ = false;
    };

    virtual ~SettingsStore();

    [[nodiscard]] virtual int getInt(std::string_view key) = 0;
    virtual void setInt(std::string_view key, int value) = 0;
    [[nodiscard]] virtual std::string getString(std::string_view key) = 0;
    virtual void setString(std::string_view key, std::string_view value) = 0;
    // True when the key holds a value of either type.
    [[nodiscard]] virtual bool hasKey(std::string_view key) = 0;
    virtual void deleteKey(std::string_view key) = 0;
    [[nodiscard]] virtual StoredValue getRaw(std::string_view key) = 0;
    // Puts the value of `from` under `to` exactly as stored, of whatever type (a damaged value
    // set aside keeps every byte); nothing changes when `from` is absent.
    virtual void copyKey(std::string_view from, std::string_view to) = 0;

    // Records a coin movement; callers put it in the same transaction as the balance it gives.
    virtual void appendLedger(std::string_view reason, int amount, int balance) = 0;
    // The latest entries, oldest first; at most `count` of them.
    [[nodiscard]] virtual std::vector<LedgerEntry> ledger(std::size_t count) = 0;
    // Commits that went to the file (each one flush), for tests and measurements.
    [[nodiscard]] virtual long commitCount() const = 0;

    // Called on every failure as it happens, and once with kind None when a write lands again
    // after one failed; the shell keeps a notice up in between.
    void setFailureListener(FailureListener listener) { listener_ = std::move(listener); }
    // Called when the store did something of its own the player should know of (it made its
    // file again after the data folder was removed), with one short line for the player.
    void setNoticeListener(NoticeListener listener) { noticeListener_ = std::move(listener); }
    // The latest failure of this run; kind None while everything has been saved.
    [[nodiscard]] const StoreFailureReport& lastFailure() const { return lastFailure_; }
    // True from a failure until a write lands again.
    [[nodiscard]] bool failing() const { return failing_; }
    [[nodiscard]] bool inTransaction() const { return depth_ > 0; }
    // "disk full", "read-only", "I/O error", ...
    [[nodiscard]] static std::string_view reasonText(StoreFailure kind);

  protected:
    void reportFailure(StoreFailure kind, std::string action, std::string detail);
    void reportNotice(const std::string& text);
    // A write or a transaction reached the store: a failure before it is over.
    void noteSaved();
    // Inside a transaction that has already failed, writes are skipped: none of them may land.
    [[nodiscard]] bool writesSpoiled() const { return depth_ > 0 && spoiled_; }

    // The outermost scope's real transaction. A failing step reports its failure itself.
    virtual bool beginBatch() = 0;
    virtual bool commitBatch() = 0;
    virtual void rollbackBatch() = 0;

  private:
    void enter();
    bool leave(bool keep);

    int depth_ = 0;
    bool spoiled_ = false;
    bool failing_ = false;
    FailureListener listener_;
    NoticeListener noticeListener_;
    StoreFailureReport lastFailure_;
};

}  // namespace th
