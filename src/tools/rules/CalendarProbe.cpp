// Answering the calendar op through the same rules the login calendar's panel uses.
#include "tools/rules/CalendarProbe.h"

#include "platform/DateTimeText.h"
#include "platform/QuotedText.h"
#include "rewards/DailyRewardRules.h"
#include "tools/rules/ProbeInput.h"

namespace th {
namespace {

using In = ProbeInput;

// Round-trip text, as a string field.
const std::string& text(const CalendarProbe::Json& request, const char* name) {
    const CalendarProbe::Json& value = In::field(request, name);
    if (!value.is_string()) {
        throw ProbeError(std::string(name) + " must be a string");
    }
    // The reference points into the request, so it stays usable only while the request does.
    return value.get_ref<const std::string&>();
}

// Turns a parse failure into a ProbeError that names the field and quotes the text in escaped
// form.
LocalDateTime moment(const std::string& value, const char* name) {
    const std::optional<LocalDateTime> parsed = DateTimeText::parse(value);
    if (!parsed) {
        throw ProbeError(std::string(name) +
                         ": not round-trip date-time text: " + escapedForMessage(value));
    }
    return *parsed;
}

}  // namespace

CalendarProbe::Json CalendarProbe::answer(const Json& request) {
    constexpr int kMostDays = 1000;
    const std::string& last = text(request, "lastRewardTime");
    // Empty text is accepted here. Any other text is parsed just to refuse a malformed time under
    // its field name; the result is dropped because check() takes the text itself.
    if (!last.empty()) {
        static_cast<void>(moment(last, "lastRewardTime"));
    }
    // The two numbers are bounded separately and not against each other: lastReward 9 with days 7
    // passes on to the rules.
    const int lastReward = In::integer(request, "lastReward", 0, kMostDays);
    const int days = In::integer(request, "days", 1, kMostDays);
    const LocalDateTime now = moment(text(request, "now"), "now");
    const int debugHours = In::integer(request, "debugHours", -DailyRewardRules::kMaxDebugHours,
                                       DailyRewardRules::kMaxDebugHours);
    // The check and the due line get the same moment and the same debug hours, so the three
    // results describe one point in time.
    const CalendarCheck check = DailyRewardRules::check(last, lastReward, days, now, debugHours);
    return {{"availableReward", check.availableReward},
            {"lastReward", check.lastReward},
            {"textTimeDue", DailyRewardRules::dueText(check, now, debugHours)}};
}

}  // namespace th
