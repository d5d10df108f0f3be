// In-memory settings: the same typed-key rules as the file store, without a file.
#include "platform/MemorySettingsStore.h"

#include <utility>

#include "platform/DateTimeText.h"

namespace th {

// Keeps typed values in a map and ledger entries in a vector. Each write first asks writeAllowed,
// then changes the data, then calls committed. Outside a transaction that lands the write at once
// as one commit; inside one, the keys gather until commitBatch lands them together or
// rollbackBatch puts back the state saved by beginBatch.
int MemorySettingsStore::getInt(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return 0;
    }
    // A key holding text reads as 0, even if the text is digits; nothing is converted.
    const int* value = std::get_if<int>(&found->second);
    return value != nullptr ? *value : 0;
}

void MemorySettingsStore::setInt(std::string_view key, int value) {
    if (writeAllowed(key)) {
        values_.insert_or_assign(std::string(key), value);
        committed(key);
    }
}

std::string MemorySettingsStore::getString(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return {};
    }
    const std::string* value = std::get_if<std::string>(&found->second);
    return value != nullptr ? *value : std::string();
}

void MemorySettingsStore::setString(std::string_view key, std::string_view value) {
    if (writeAllowed(key)) {
        values_.insert_or_assign(std::string(key), std::string(value));
        committed(key);
    }
}

bool MemorySettingsStore::hasKey(std::string_view key) {
    return values_.contains(key);
}

void MemorySettingsStore::deleteKey(std::string_view key) {
    if (!writeAllowed(key)) {
        return;
    }
    const auto found = values_.find(key);
    if (found != values_.end()) {
        values_.erase(found);
    }
    // Deleting an absent key still counts as a write and is reported to the listener.
    committed(key);
}

StoredValue MemorySettingsStore::getRaw(std::string_view key) {
    const auto found = values_.find(key);
    if (found == values_.end()) {
        return {};
    }
    if (const int* number = std::get_if<int>(&found->second)) {
        return {StoredValue::Kind::Integer, *number, {}};
    }
    return {StoredValue::Kind::Text, 0, std::get<std::string>(found->second)};
}

void MemorySettingsStore::copyKey(std::string_view from, std::string_view to) {
    const auto found = values_.find(from);
    // The source is tested first, so copying a missing key uses up none of the writes failWrites
    // allows.
    if (found == values_.end() || !writeAllowed(to)) {
        return;
    }
    const auto value = found->second;
    values_.insert_or_assign(std::string(to), value);
    committed(to);
}

void MemorySettingsStore::appendLedger(std::string_view reason, int amount, int balance) {
    if (writeAllowed("ledger")) {
        ledger_.push_back({DateTimeText::utcStampNow(), std::string(reason), amount, balance});
        committed("ledger");
    }
}

std::vector<LedgerEntry> MemorySettingsStore::ledger(std::size_t count) {
    // The newest `count` entries, oldest first: 5 held and 2 asked for starts at index 3. The
    // comparison keeps the unsigned subtraction from wrapping.
    const std::size_t first = ledger_.size() > count ? ledger_.size() - count : 0;
    return {ledger_.begin() + static_cast<std::ptrdiff_t>(first), ledger_.end()};
}

void MemorySettingsStore::failWrites(StoreFailure kind, int okWrites) {
    failure_ = kind;
    okWrites_ = okWrites;
}

bool MemorySettingsStore::writeAllowed(std::string_view key) {
    if (writesSpoiled()) {
        return false;
    }
    if (failure_ == StoreFailure::None) {
        return true;
    }
    // With okWrites 2 the third write fails, and so does each later one, since the counter stays
    // at 0 until failWrites is called again.
    if (okWrites_ > 0) {
        --okWrites_;
        return true;
    }
    reportFailure(failure_, "write \"" + std::string(key) + "\"", "injected failure");
    return false;
}

// Replaces the data without counting a commit or calling the listener.
void MemorySettingsStore::restore(Contents contents) {
    values_ = std::move(contents.values);
    ledger_ = std::move(contents.ledger);
}

void MemorySettingsStore::committed(std::string_view key) {
    // Queued before the transaction check because landed() reads its keys from this list. A key
    // written twice in a batch appears twice.
    batchKeys_.emplace_back(key);
    if (!inTransaction()) {
        ++commits_;
        landed();
    }
}

void MemorySettingsStore::landed() {
    noteSaved();
    // The list is emptied before the listener runs, so a listener that writes to the store starts
    // a fresh one.
    std::vector<std::string> keys = std::exchange(batchKeys_, {});
    if (commitListener_) {
        commitListener_(keys);
    }
}

bool MemorySettingsStore::beginBatch() {
    batchKeys_.clear();
    savedValues_ = values_;
    // The ledger grows only at its end during writes, so its length is enough to undo them; the
    // values need a full copy.
    savedLedgerSize_ = ledger_.size();
    return true;
}

bool MemorySettingsStore::commitBatch() {
    // A batch is one commit however many keys it wrote.
    ++commits_;
    savedValues_.clear();
    landed();
    return true;
}

void MemorySettingsStore::rollbackBatch() {
    // Writes already counted off okWrites_ are not given back.
    values_ = std::move(savedValues_);
    savedValues_.clear();
    ledger_.resize(savedLedgerSize_);
    batchKeys_.clear();
}

}  // namespace th
