// On the score card of an unattended game: presses on to the next round after a pause.
#pragma once

#include <functional>

#include "platform/Component.h"

namespace th {

// Added to the "Scorecard" screen while `enabled`, so an unattended game goes on in the window
// as it does headless. The round's advert is closed by its mark first, and the press is the
// person's button, tried again a moment later while it cannot be pressed yet; too few coins
// keep the score card up, as they would for a person.
class ScoreCardAutoNext final : public Cloneable<ScoreCardAutoNext> {
  public:
    static constexpr double kPauseSeconds = 3.0;
    static constexpr double kRetrySeconds = 0.5;

    // Set for an unattended game in the window; headless runs go on by their own taps.
    inline static bool enabled = false;
    // Told each time the card shows: scripts/bench-startup counts the rounds played by it.
    inline static std::function<void()> shown;

  protected:
    void start() override;

  private:
    void pressNextRound();
    // The advert closed and the button pressed: false when either must wait.
    [[nodiscard]] bool pressedNextRound() const;
};

}  // namespace th
