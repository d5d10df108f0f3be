// The settings store in the browser: every value and the coin ledger in one record on a shelf,
// written whole on every change (one write is kept or not, never half), read once at start.
// When the browser keeps nothing (storage full or switched off) the game plays on in memory.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "backends/web/StorageShelf.h"
#include "platform/SettingsStore.h"

namespace th {

class BrowserSettingsStore final : public SettingsStore {
  public:
    static constexpr const char* kRecordName = "threehands.settings";
    // A record that cannot be read is kept under this name for a person to look at.
    static constexpr const char* kDamagedName = "threehands.settings.damaged";
    // The ledger keeps the latest movements only: a browser gives a page a few megabytes.
    static constexpr std::size_t kLedgerLimit = 500;

    // What the player is told about their progress: a damaged record, or progress not kept.
    using NoticeListener = std::function<void(const std::string&)>;

    // Reads the record; a damaged one is set aside (logged, with why) and the store starts with
    // no values but the ledger entries that could still be read.
    explicit BrowserSettingsStore(StorageShelf& shelf);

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

    // What the start found wrong with the record; empty when it read cleanly (or was new).
    [[nodiscard]] const std::string& startProblem() const { return startProblem_; }
    // True while the browser refuses the record: changes live in memory for this visit only.
    [[nodiscard]] bool memoryOnly() const { return memoryOnly_; }
    // Hands over the notices so far (those of the start too) and every later one.
    void setNoticeListener(NoticeListener listener);

  protected:
    bool beginBatch() override;
    bool commitBatch() override;
    void rollbackBatch() override;

  private:
    struct State {
        std::map<std::string, StoredValue, std::less<>> values;
        std::vector<LedgerEntry> ledger;
    };

    void load();
    void setAside(const std::string& text, const std::string& problem);
    // Writes the record now (outside a transaction); a refusal keeps the change in memory.
    void changed(std::string_view action);
    void save(std::string_view action);
    void keepInMemory(std::string_view action, const std::string& refused);
    void tell(std::string text);
    [[nodiscard]] std::string serialized() const;

    StorageShelf& shelf_;
    State state_;
    State saved_;
    long commits_ = 0;
    std::string startProblem_;
    bool memoryOnly_ = false;
    bool toldMemoryOnly_ = false;
    std::vector<std::string> notices_;
    NoticeListener listener_;
};

}  // namespace th
