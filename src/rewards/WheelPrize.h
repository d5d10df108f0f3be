// A wheel prize on its way to the coins: stored with the day of the spin when the wheel starts
// turning, paid into the coins when it stops, or on the next start if the game died between.
#pragma once

#include <optional>
#include <string_view>

#include "platform/LocalClock.h"
#include "rewards/DayMark.h"

namespace th {

// Each step is one store transaction, so a kill at any moment pays the prize exactly once and
// never spends the day's spin without its prize. The store is the one UserProfileManager is
// bound to.
class WheelPrize {
  public:
    // Our own key: the prize of a spin not paid yet, absent when there is none.
    static constexpr std::string_view PENDING = "WheelPrize";
    // "LastDaySpinn" keeps the day of the month; the whole date goes beside it.
    static constexpr DayMark LastDaySpin{"LastDaySpinn", "LastDateSpin"};
    static constexpr int kSpinQuest = 101;

    // The spin has started: the prize waits, today is marked as spun and the spin quest moves.
    // An older prize still waiting is paid first. False (and nothing changed) when the store
    // could not keep it.
    [[nodiscard]] static bool begin(int prize, const LocalDateTime& now);
    // Pays the waiting prize and clears it. The amount paid (0 when none waited), or nothing
    // when the store could not keep it; the prize then waits on. A stored value the wheel
    // cannot pay is dropped with a log line.
    [[nodiscard]] static std::optional<int> settle();
    // The prize waiting, 0 for none.
    [[nodiscard]] static int pending();
};

}  // namespace th
