// Stored achievement and quest progress from the settings store: any text, never a crash.
#include <stdexcept>

#include "FuzzSupport.h"
#include "rewards/ProgressRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    th::ProgressRecord record;
    try {
        record = th::ProgressRecord::parse(th::fuzz::text(data, size));
    } catch (const std::invalid_argument&) {
        return 0;  // the one refusal the callers expect; anything else escapes as a crash
    }
    th::fuzz::check(th::ProgressRecord::parse(record.toText()) == record,
                    "a read record reads back the same after writing");
    return 0;
}
