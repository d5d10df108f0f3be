// The daily login reward calendar's rules as plain functions: which day may be claimed, how long
// until the next one, and the countdown's text. The calendar and the rules probe both call them.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/LocalClock.h"

namespace th {

struct CalendarCheck {
    enum class Outcome : int {
        NeverClaimed = 0,
        TooSoon = 1,        // within a day of the last claim: nothing to claim
        NextDay = 2,        // the day after the last one claimed
        CycleComplete = 3,  // the last day was claimed: a new cycle starts at day 1
        Reset = 4,          // two days or more away: the streak starts again at day 1
        Unreadable = 5,     // the stored claim time is not round-trip text: as a reset
    };

    Outcome outcome = Outcome::NeverClaimed;
    int availableReward = 0;  // 1 to the number of days; 0 when none
    int lastReward = 0;       // the day claimed last, after the check
    // Whole hours since the last claim, truncated towards zero; 0 when there is none.
    long long hoursAgo = 0;
    // The last claim's time when it could be read.
    std::optional<LocalDateTime> lastRewardTime;
};

class DailyRewardRules {
  public:
    // "DebugTime" beyond this many hours either way (over eleven years) is taken as this much,
    // so the shifted clock stays a real date.
    static constexpr int kMaxDebugHours = 100'000;

    static constexpr std::string_view kClaimText = "You can claim your reward!";

    // The calendar's clock as the rules see it: now plus the debug offset in hours, or now itself
    // when the shift would leave the calendar's years.
    [[nodiscard]] static LocalDateTime shiftedNow(const LocalDateTime& now, int debugHours);

    // The day that may be claimed now. `lastRewardTime` is the stored text ("" for never);
    // `days` the number of authored days (none authored: nothing can be claimed). A clock set
    // back counts like one set forward: only the size of the gap matters.
    [[nodiscard]] static CalendarCheck check(std::string_view lastRewardTime, int lastReward,
                                             int days, const LocalDateTime& now, int debugHours);

    // Time left until the next claim: the last claim plus a day, less the shifted clock.
    [[nodiscard]] static Ticks timeLeft(const LocalDateTime& lastRewardTime,
                                        const LocalDateTime& now, int debugHours);

    // "HH:MM:SS" of a span; a span of a day or more shows all its hours ("30:00:00"), so the
    // countdown never reads shorter than the wait. A negative span reads "00:00:00".
    [[nodiscard]] static std::string formattedTime(Ticks span);

    // "Come back in HH:MM:SS for your next reward".
    [[nodiscard]] static std::string comeBackText(Ticks remaining);

    // What the panel's due line reads for a check: the claim prompt while a day waits, else the
    // countdown.
    [[nodiscard]] static std::string dueText(const CalendarCheck& check, const LocalDateTime& now,
                                             int debugHours);
};

}  // namespace th
