// Answering the progress op from the same rules the boards and the table's events use.
#include "tools/rules/ProgressProbe.h"

#include <climits>
#include <stdexcept>
#include <string>

#include "platform/QuotedText.h"
#include "rewards/ProgressRule.h"
#include "tools/rules/ProbeInput.h"

namespace th {
namespace {

using Json = nlohmann::json;

// Returns a reference into the request, so the request must outlive it.
const std::string& text(const Json& request, const char* name) {
    const Json& value = ProbeInput::field(request, name);
    if (!value.is_string()) {
        throw ProbeError(std::string(name) + " must be a string");
    }
    return value.get_ref<const std::string&>();
}

// answerLine() turns only ProbeError and JSON exceptions into an error answer, so the parser's
// invalid_argument is converted here and its message escaped.
ProgressRecord parsed(const std::string& record) {
    try {
        return ProgressRecord::parse(record);
    } catch (const std::invalid_argument& e) {
        throw ProbeError(std::string("record: ") + escapedForMessage(e.what()));
    }
}

}  // namespace

Json ProgressProbe::answer(const Json& request) {
    const std::string& record = text(request, "record");
    const std::string& action = text(request, "action");
    const int condition = ProbeInput::integer(request, "condition", 1, INT_MAX);
    // The steps below have no branch for an unknown action, so it has to be refused here.
    if (action != "increment" && action != "decrement" && action != "show") {
        throw ProbeError("action must be increment, decrement or show, not " +
                         escapedForMessage(action));
    }
    // With no record there is nothing to step, so it stays empty. This comes after the checks
    // above, so a bad action or condition is still an error.
    if (record.empty() && action != "show") {
        return {{"record", ""}, {"done", false}, {"claimable", false}};
    }
    ProgressRecord now = record.empty() ? ProgressRecord{} : parsed(record);
    if (action == "increment") {
        now = ProgressRule::incremented(now);
    } else if (action == "decrement") {
        now = ProgressRule::cut(now);
    }
    // The flags describe the record after the step. Only "show" also returns the record that
    // shown() produced; the other actions return the stepped one.
    const ProgressRule::Shown shown = ProgressRule::shown(now, condition);
    if (action == "show") {
        now = shown.record;
    }
    return {{"record", now.toText()}, {"done", shown.done}, {"claimable", shown.claimable}};
}

}  // namespace th
