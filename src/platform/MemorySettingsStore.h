// A settings store that lives in memory only, for unit tests of the game.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/SettingsStore.h"

namespace th {

class MemorySettingsStore final : public SettingsStore {
  public:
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

    // Test hook: after `okWrites` more writes succeed, every write fails with `kind` (None
    // lets writes through again). A failing write changes nothing.
    void failWrites(StoreFailure kind, int okWrites = 0);

    // Everything the store holds at one moment, so that another run can start on it as a
    // killed game's next start finds its file.
    struct Contents {
        std::map<std::string, std::variant<int, std::string>, std::less<>> values;
        std::vector<LedgerEntry> ledger;
    };
    [[nodiscard]] Contents contents() const { return {values_, ledger_}; }
    void restore(Contents contents);
    // Test hook: called each time writes land (a single write at once, a transaction at its
    // commit) with the keys they wrote, the ledger as "ledger".
    using CommitListener = std::function<void(const std::vector<std::string>& keys)>;
    void onCommit(CommitListener listener) { commitListener_ = std::move(listener); }

  protected:
    bool beginBatch() override;
    bool commitBatch() override;
    void rollbackBatch() override;

  private:
    using Values = decltype(Contents::values);

    // False (and reported) when the injected failure is due.
    [[nodiscard]] bool writeAllowed(std::string_view key);
    void committed(std::string_view key);
    void landed();

    // std::less<> lets lookups take a string_view without building a string.
    Values values_;
    std::vector<LedgerEntry> ledger_;
    Values savedValues_;
    std::size_t savedLedgerSize_ = 0;
    long commits_ = 0;
    StoreFailure failure_ = StoreFailure::None;
    int okWrites_ = 0;
    CommitListener commitListener_;
    std::vector<std::string> batchKeys_;
};

}  // namespace th
