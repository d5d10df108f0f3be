// Stored date-times (the wheel's and the quests' last times): parse, and what parses round-trips.
#include "FuzzSupport.h"
#include "platform/DateTimeText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const auto moment = th::DateTimeText::parse(th::fuzz::text(data, size));
    if (!moment) {
        return 0;
    }
    th::fuzz::check(moment->isValid(), "only a real date, time and offset parses");
    const std::string written = th::DateTimeText::format(*moment);
    th::fuzz::check(th::DateTimeText::parse(written) == moment, "written text reads back");
    return 0;
}
