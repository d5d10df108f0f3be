// Which day of the login calendar may be claimed, and how long the player has to wait.
#include "rewards/DailyRewardRules.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

#include "platform/DateTimeText.h"

namespace th {
namespace {
// Date arithmetic without state of its own: check() parses the stored claim text, measures it
// against the shifted clock in whole 24-hour blocks and picks an outcome from that count.
// timeLeft() sets the same shifted clock against the last claim plus a day, and dueText() turns a
// finished check into the prompt or, through timeLeft() and comeBackText(), the countdown. The
// clock and the debug hours come in as arguments, so callers must pass the same pair to check()
// and dueText() for day and countdown to agree.
constexpr double kHoursPerDay = 24.0;

// hoursAgo and lastRewardTime keep their defaults, because these outcomes have no readable claim
// time to measure from.
CalendarCheck firstDay(CalendarCheck::Outcome outcome) {
    CalendarCheck result;
    result.outcome = outcome;
    result.availableReward = 1;
    result.lastReward = 0;
    return result;
}
}  // namespace

LocalDateTime DailyRewardRules::shiftedNow(const LocalDateTime& now, int debugHours) {
    const int hours = std::clamp(debugHours, -kMaxDebugHours, kMaxDebugHours);
    if (hours == 0) {
        return now;
    }
    const LocalDateTime shifted = now.plusHours(hours);
    return shifted.isValid() ? shifted : now;
}

CalendarCheck DailyRewardRules::check(std::string_view lastRewardTime, int lastReward, int days,
                                      const LocalDateTime& now, int debugHours) {
    // Comes before the empty-text case, which would otherwise offer day 1 of a calendar without
    // days.
    if (days < 1) {
        CalendarCheck none;
        none.outcome = CalendarCheck::Outcome::TooSoon;
        return none;
    }
    if (lastRewardTime.empty()) {
        CalendarCheck result = firstDay(CalendarCheck::Outcome::NeverClaimed);
        result.lastReward = lastReward;
        return result;
    }
    const std::optional<LocalDateTime> last = DateTimeText::parse(lastRewardTime);
    if (!last) {
        return firstDay(CalendarCheck::Outcome::Unreadable);
    }
    const double hours = shiftedNow(now, debugHours).hoursSince(*last);
    // The cast truncates, so 47.9 hours gives 1 and 48 gives 2: the next day can be claimed from
    // 24 up to, but not including, 48 hours.
    const auto gapDays = static_cast<long long>(std::abs(hours) / kHoursPerDay);
    // A day number stored outside the calendar (edited, or from a longer calendar) counts as
    // a finished cycle above and as none claimed below.
    const int claimed = std::max(lastReward, 0);

    CalendarCheck result;
    result.lastRewardTime = last;
    result.hoursAgo = static_cast<long long>(hours);
    result.lastReward = claimed;
    if (gapDays == 0) {
        result.outcome = CalendarCheck::Outcome::TooSoon;
        result.availableReward = 0;
    } else if (gapDays == 1 && claimed >= days) {
        // Has to be tested before the plain next-day branch: with 7 days and 7 claimed, that one
        // would offer day 8.
        result.outcome = CalendarCheck::Outcome::CycleComplete;
        result.availableReward = 1;
        result.lastReward = 0;
    } else if (gapDays == 1) {
        result.outcome = CalendarCheck::Outcome::NextDay;
        result.availableReward = claimed + 1;
    } else {
        result.outcome = CalendarCheck::Outcome::Reset;
        result.availableReward = 1;
        result.lastReward = 0;
    }
    return result;
}

Ticks DailyRewardRules::timeLeft(const LocalDateTime& lastRewardTime, const LocalDateTime& now,
                                 int debugHours) {
    // A claim 23.5 hours ago gives -23.5 + 24, half an hour left; past a full day the result turns
    // negative.
    return lastRewardTime.since(shiftedNow(now, debugHours)) + std::chrono::hours{24};
}

std::string DailyRewardRules::formattedTime(Ticks span) {
    using namespace std::chrono;
    const auto whole = span < Ticks::zero() ? seconds::zero() : duration_cast<seconds>(span);
    // Each unit takes what the larger ones left: 90061 seconds gives 25 hours, 1 minute and 1
    // second, "25:01:01".
    const auto h = duration_cast<hours>(whole);
    const auto m = duration_cast<minutes>(whole - h);
    const auto s = whole - h - m;
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(h.count()),
                  static_cast<long long>(m.count()), static_cast<long long>(s.count()));
    return text;
}

std::string DailyRewardRules::comeBackText(Ticks remaining) {
    return "Come back in " + formattedTime(remaining) + " for your next reward";
}

std::string DailyRewardRules::dueText(const CalendarCheck& check, const LocalDateTime& now,
                                      int debugHours) {
    if (check.availableReward >= 1) {
        return std::string(kClaimText);
    }
    // No day and no time together come from a calendar without days, which has nothing to count
    // down to.
    if (!check.lastRewardTime) {
        return {};
    }
    return comeBackText(timeLeft(*check.lastRewardTime, now, debugHours));
}

}  // namespace th
