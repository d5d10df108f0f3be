// The round in play as kept in the settings store: any text is read or refused with a reason,
// never a crash, and a record that reads writes back to text that reads the same.
#include <string>

#include "FuzzSupport.h"
#include "table/SavedRound.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string why;
    const auto record = th::SavedRound::fromText(th::fuzz::text(data, size), &why);
    if (!record) {
        th::fuzz::check(!why.empty(), "a refused record says why");
        return 0;
    }
    const std::string written = record->toText();
    const auto again = th::SavedRound::fromText(written, &why);
    th::fuzz::check(again.has_value(), "a read record reads back after writing");
    th::fuzz::check(again->toText() == written, "a read record writes back the same text");
    return 0;
}
