// The probe's line handling: bounded reading and the checks that come before any JSON.
#include "tools/rules/ProbeLine.h"

#include <nlohmann/json.hpp>

#include "tools/rules/ProbeInput.h"
#include "tools/rules/ProbeJson.h"
#include "tools/rules/RulesProbe.h"

namespace th {
namespace {

using Json = nlohmann::json;

std::string oneLine(const Json& answer) {
    // Messages are escaped already; replacing bad bytes only guards against a slip there.
    return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string errorLine(const std::string& message) {
    return oneLine(Json{{"error", message}});
}

}  // namespace

std::string answerLine(std::string_view line) {
    if (!line.empty() && line.back() == '\r') {
        line.remove_suffix(1);
    }
    if (line.size() > kMaxLineBytes) {
        return tooLongAnswer();
    }
    if (line.find('\0') != std::string_view::npos) {
        return errorLine("the line holds a NUL byte");
    }
    try {
        return oneLine(RulesProbe::answer(ProbeJson::parse(line)));
    } catch (const ProbeError& e) {
        return errorLine(e.what());
    } catch (const Json::exception& e) {
        return errorLine(std::string("bad request: ") + e.what());
    }
}

std::string tooLongAnswer() {
    return errorLine("line too long: more than " + std::to_string(kMaxLineBytes) + " bytes");
}

LineRead readLine(std::istream& in, std::string& line) {
    line.clear();
    bool tooLong = false;
    bool any = false;
    for (int c = in.get(); c != std::char_traits<char>::eof(); c = in.get()) {
        any = true;
        if (c == '\n') {
            return tooLong ? LineRead::TooLong : LineRead::Line;
        }
        // One byte more than a line may hold tells a long line apart (a final '\r' is dropped).
        if (!tooLong && line.size() <= kMaxLineBytes) {
            line.push_back(static_cast<char>(c));
        } else if (!tooLong) {
            tooLong = true;
            line.clear();
        }
    }
    if (!any) {
        return LineRead::End;
    }
    return tooLong ? LineRead::TooLong : LineRead::Line;
}

}  // namespace th
