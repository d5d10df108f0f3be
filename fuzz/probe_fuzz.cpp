// Request lines to the rules probe from tools outside the game: lines in, one JSON line out each.
#include <nlohmann/json.hpp>
#include <sstream>

#include "FuzzSupport.h"
#include "tools/rules/ProbeLine.h"

namespace {
void checkAnswer(const std::string& reply) {
    th::fuzz::check(reply.find('\n') == std::string::npos, "one reply line");
    const auto parsed = nlohmann::json::parse(reply, nullptr, false);
    th::fuzz::check(parsed.is_object(), "the reply is one JSON object");
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The probe's own line reading, then its answer to each line, as its command does.
    std::istringstream in{std::string(th::fuzz::text(data, size))};
    std::string line;
    for (th::LineRead read = th::readLine(in, line); read != th::LineRead::End;
         read = th::readLine(in, line)) {
        checkAnswer(read == th::LineRead::TooLong ? th::tooLongAnswer() : th::answerLine(line));
    }
    return 0;
}
