// The browser's settings record: JSON of typed values and the ledger, read by hand so that one
// damaged value stays that one value's problem.
#include "backends/web/BrowserSettingsStore.h"

#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "backends/web/LedgerSalvage.h"
#include "platform/DateTimeText.h"
#include "platform/Log.h"

namespace th {

namespace {

using Json = nlohmann::json;

// A value as the record holds it: whole numbers and text are the game's; anything else is
// damage, kept as its text so that the game's readers can rescue what they can.
StoredValue valueOf(const Json& item) {
    if (item.is_number_integer()) {
        if (item.is_number_unsigned() &&
            item.get<std::uint64_t>() >
                static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
            return {StoredValue::Kind::Other, 0, item.dump()};
        }
        return {StoredValue::Kind::Integer, item.get<std::int64_t>(), {}};
    }
    if (item.is_string()) {
        return {StoredValue::Kind::Text, 0, item.get<std::string>()};
    }
    return {StoredValue::Kind::Other, 0, item.dump()};
}

Json jsonOf(const StoredValue& value) {
    switch (value.kind) {
        case StoredValue::Kind::Integer:
            return value.integer;
        case StoredValue::Kind::Text:
            return value.text;
        case StoredValue::Kind::Other:
        case StoredValue::Kind::Absent:
            break;
    }
    // Damage goes back as it came, so a later reader can still look at it.
    Json parsed = Json::parse(value.text, nullptr, false);
    return parsed.is_discarded() ? Json(value.text) : parsed;
}

bool readLedgerEntry(const Json& item, LedgerEntry& entry) {
    if (!item.is_array() || item.size() != 4 || !item[0].is_string() || !item[1].is_string() ||
        !item[2].is_number_integer() || !item[3].is_number_integer()) {
        return false;
    }
    const auto fits = [](const Json& n) {
        // Read as signed, a number past the signed range would wrap to a small one.
        if (n.is_number_unsigned()) {
            return n.get<std::uint64_t>() <=
                   static_cast<std::uint64_t>(std::numeric_limits<int>::max());
        }
        const std::int64_t v = n.get<std::int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    };
    if (!fits(item[2]) || !fits(item[3])) {
        return false;
    }
    entry = {item[0].get<std::string>(), item[1].get<std::string>(), item[2].get<int>(),
             item[3].get<int>()};
    return true;
}

// How much the browser holds, for the player: "4.9 MB", "820 KB".
std::string sizeText(std::size_t bytes) {
    char text[32];
    if (bytes >= 1024 * 1024) {
        std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
    } else {
        std::snprintf(text, sizeof text, "%zu KB", (bytes + 1023) / 1024);
    }
    return text;
}

// The readable entries of a ledger list; the count of the others goes to `skipped`.
std::vector<LedgerEntry> ledgerOf(const Json& list, std::size_t& skipped) {
    std::vector<LedgerEntry> entries;
    for (const Json& item : list) {
        LedgerEntry entry;
        if (readLedgerEntry(item, entry)) {
            entries.push_back(std::move(entry));
        } else {
            ++skipped;
        }
    }
    return entries;
}

}  // namespace

BrowserSettingsStore::BrowserSettingsStore(StorageShelf& shelf) : shelf_(shelf) {
    load();
}

void BrowserSettingsStore::setNoticeListener(NoticeListener listener) {
    listener_ = std::move(listener);
    if (listener_) {
        for (const std::string& text : notices_) {
            listener_(text);
        }
    }
}

void BrowserSettingsStore::tell(std::string text) {
    notices_.push_back(std::move(text));
    if (listener_) {
        listener_(notices_.back());
    }
}

void BrowserSettingsStore::load() {
    if (const std::string blocked = shelf_.blocked(); !blocked.empty()) {
        keepInMemory("read the saved progress", blocked);
        return;
    }
    const std::optional<std::string> text = shelf_.read(kRecordName);
    if (!text) {
        return;
    }
    const Json record = Json::parse(*text, nullptr, false);
    if (record.is_discarded() || !record.is_object() || !record.contains("values") ||
        !record["values"].is_object()) {
        setAside(*text, record.is_discarded() ? "it is not JSON" : "it has no values");
        return;
    }
    for (const auto& [key, item] : record["values"].items()) {
        state_.values.emplace(key, valueOf(item));
    }
    std::size_t skipped = 0;
    if (const auto found = record.find("ledger"); found != record.end() && found->is_array()) {
        state_.ledger = ledgerOf(*found, skipped);
    }
    if (skipped > 0) {
        startProblem_ = std::to_string(skipped) + " damaged ledger entries";
        Log::warning("The saved coin ledger had " + startProblem_ + "; they are left out");
    }
}

void BrowserSettingsStore::setAside(const std::string& text, const std::string& problem) {
    startProblem_ = problem;
    std::size_t skipped = 0;
    // The ledger is written first, so a record cut short mostly still has it: its balance is
    // where the coins were, which the profile reads rather than starting over.
    state_.ledger = ledgerOf(LedgerSalvage::entries(text), skipped);
    const std::string kept = shelf_.write(kDamagedName, text);
    Log::warning("The saved settings could not be read (" + startProblem_ + "); " +
                 (kept.empty() ? std::string("they are kept as ") + kDamagedName
                               : "they could not be kept aside: " + kept) +
                 ", and the game starts afresh" +
                 (state_.ledger.empty()
                      ? std::string()
                      : " from the ledger's " + std::to_string(state_.ledger.size()) + " entries"));
    tell(state_.ledger.empty()
             ? "Your saved progress was damaged and is kept aside: the game starts afresh"
             : "Your saved progress was damaged and is kept aside: your chips are those of its "
               "last coin movement");
}

int BrowserSettingsStore::getInt(std::string_view key) {
    const auto found = state_.values.find(key);
    if (found == state_.values.end() || found->second.kind != StoredValue::Kind::Integer) {
        return 0;
    }
    // Only this store writes the record, so a wider number is damage; it reads as absent.
    const std::int64_t v = found->second.integer;
    const bool fits = v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(v) : 0;
}

std::string BrowserSettingsStore::getString(std::string_view key) {
    const auto found = state_.values.find(key);
    return found == state_.values.end() || found->second.kind != StoredValue::Kind::Text
               ? std::string()
               : found->second.text;
}

bool BrowserSettingsStore::hasKey(std::string_view key) {
    return state_.values.contains(key);
}

StoredValue BrowserSettingsStore::getRaw(std::string_view key) {
    const auto found = state_.values.find(key);
    return found == state_.values.end() ? StoredValue{} : found->second;
}

void BrowserSettingsStore::setInt(std::string_view key, int value) {
    if (writesSpoiled()) {
        return;
    }
    state_.values.insert_or_assign(std::string(key),
                                   StoredValue{StoredValue::Kind::Integer, value, {}});
    changed("write \"" + std::string(key) + "\"");
}

void BrowserSettingsStore::setString(std::string_view key, std::string_view value) {
    if (writesSpoiled()) {
        return;
    }
    state_.values.insert_or_assign(std::string(key),
                                   StoredValue{StoredValue::Kind::Text, 0, std::string(value)});
    changed("write \"" + std::string(key) + "\"");
}

void BrowserSettingsStore::deleteKey(std::string_view key) {
    if (writesSpoiled()) {
        return;
    }
    const auto found = state_.values.find(key);
    if (found == state_.values.end()) {
        return;
    }
    state_.values.erase(found);
    changed("delete \"" + std::string(key) + "\"");
}

void BrowserSettingsStore::copyKey(std::string_view from, std::string_view to) {
    const auto found = state_.values.find(from);
    if (writesSpoiled() || found == state_.values.end()) {
        return;
    }
    const StoredValue value = found->second;
    state_.values.insert_or_assign(std::string(to), value);
    changed("write \"" + std::string(to) + "\"");
}

void BrowserSettingsStore::appendLedger(std::string_view reason, int amount, int balance) {
    if (writesSpoiled()) {
        return;
    }
    state_.ledger.push_back({DateTimeText::utcStampNow(), std::string(reason), amount, balance});
    if (state_.ledger.size() > kLedgerLimit) {
        state_.ledger.erase(state_.ledger.begin(),
                            state_.ledger.begin() +
                                static_cast<std::ptrdiff_t>(state_.ledger.size() - kLedgerLimit));
    }
    changed("write \"ledger\"");
}

std::vector<LedgerEntry> BrowserSettingsStore::ledger(std::size_t count) {
    const std::size_t first = state_.ledger.size() > count ? state_.ledger.size() - count : 0;
    return {state_.ledger.begin() + static_cast<std::ptrdiff_t>(first), state_.ledger.end()};
}

void BrowserSettingsStore::changed(std::string_view action) {
    if (inTransaction()) {
        return;  // the commit writes the record
    }
    save(action);
}

void BrowserSettingsStore::save(std::string_view action) {
    const std::string refused = shelf_.write(kRecordName, serialized());
    if (!refused.empty()) {
        keepInMemory(action, refused);
        return;
    }
    memoryOnly_ = false;
    ++commits_;
    noteSaved();
}

void BrowserSettingsStore::keepInMemory(std::string_view action, const std::string& refused) {
    memoryOnly_ = true;
    if (toldMemoryOnly_) {
        return;
    }
    // Once a visit: the game plays on as if saved, and every later change tries the shelf
    // again, so progress is kept as soon as the browser takes it.
    toldMemoryOnly_ = true;
    Log::warning("settings store: cannot " + std::string(action) + ": " + refused +
                 "; the game plays on in memory");
    const bool full = refused.find("uota") != std::string::npos;
    if (!full) {
        tell("Progress will not be kept: this browser does not let the game store anything");
        return;
    }
    const std::optional<std::size_t> used = shelf_.usedBytes();
    tell("Progress will not be kept: this browser's storage for the game is full" +
         (used ? " (" + sizeText(*used) + " used)" : std::string()));
}

std::string BrowserSettingsStore::serialized() const {
    Json values = Json::object();
    for (const auto& [key, value] : state_.values) {
        values[key] = jsonOf(value);
    }
    Json ledger = Json::array();
    for (const LedgerEntry& e : state_.ledger) {
        ledger.push_back(Json::array({e.time, e.reason, e.amount, e.balance}));
    }
    // Bytes that are not UTF-8 (nothing the page types, but a record can hold anything) are
    // replaced rather than failing the whole save.
    return Json{{"values", std::move(values)}, {"ledger", std::move(ledger)}}.dump(
        -1, ' ', false, Json::error_handler_t::replace);
}

bool BrowserSettingsStore::beginBatch() {
    saved_ = state_;
    return true;
}

bool BrowserSettingsStore::commitBatch() {
    save("commit");
    return true;  // kept, on the shelf or for this visit in memory
}

void BrowserSettingsStore::rollbackBatch() {
    state_ = std::move(saved_);
    saved_ = State{};
}

}  // namespace th
