// Request lines to the rules probe from tools outside the game: one JSON line in, one out.
#include <nlohmann/json.hpp>

#include "FuzzSupport.h"
#include "tools/rules/RulesProbe.h"

namespace {
// The probe's entry for one line: one spot to change when it is renamed.
std::string answer(std::string_view line) {
    return th::RulesProbe::handleLine(line);
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input = th::fuzz::text(data, size);
    if (input.find('\n') != std::string_view::npos) {
        return 0;  // the probe reads lines; a line break never reaches it
    }
    const std::string reply = answer(input);
    th::fuzz::check(reply.find('\n') == std::string::npos, "one reply line");
    const auto parsed = nlohmann::json::parse(reply, nullptr, false);
    th::fuzz::check(parsed.is_object(), "the reply is one JSON object");
    return 0;
}
