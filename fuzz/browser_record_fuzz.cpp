// The browser's settings record as the page's storage hands it back: any text starts a store
// (a damaged record set aside), and whatever the store writes reads back cleanly and the same.
#include <map>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "backends/web/BrowserSettingsStore.h"

namespace {

class Shelf final : public th::StorageShelf {
  public:
    std::optional<std::string> read(std::string_view name) override {
        const auto found = texts.find(name);
        return found == texts.end() ? std::nullopt : std::optional<std::string>(found->second);
    }
    std::string write(std::string_view name, std::string_view text) override {
        texts.insert_or_assign(std::string(name), std::string(text));
        return {};
    }
    std::map<std::string, std::string, std::less<>> texts;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    Shelf shelf;
    shelf.texts[th::BrowserSettingsStore::kRecordName] = std::string(th::fuzz::text(data, size));
    th::BrowserSettingsStore first(shelf);
    const std::vector<th::LedgerEntry> ledger =
        first.ledger(th::BrowserSettingsStore::kLedgerLimit);
    // A change writes the record whole, from what the store holds.
    first.setInt("fuzz.touched", 1);
    th::BrowserSettingsStore second(shelf);
    th::fuzz::check(second.startProblem().empty(), "a record the store wrote reads cleanly");
    th::fuzz::check(second.getInt("fuzz.touched") == 1, "the change is in the written record");
    th::fuzz::check(second.ledger(th::BrowserSettingsStore::kLedgerLimit).size() == ledger.size(),
                    "the ledger reads back whole");
    return 0;
}
