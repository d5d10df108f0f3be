// Plays the player's seat by the computer opponent's rules, through the same buttons a person taps.
#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Sequence.h"

namespace th {

class Button;
class PlayersContext;

// Turned on by the app's --autoplay flag: set AutoPlayer::enabled before the "Game" screen
// opens, and the screen's builder adds one AutoPlayer to the table. It watches the table each
// frame and, after a short human-like pause, presses the trump panel button, the exchange's
// panel and hand slots, or a legal hand slot, chosen as the opponents choose (BotStrategy).
// With `byHint` it presses the Hint button instead at every choice it has (trump, the card to
// give back, the card to play) and then the card or suit the Hint lifts; the face-down pull
// stays a blind one.
class AutoPlayer final : public Cloneable<AutoPlayer> {
  public:
    explicit AutoPlayer(std::shared_ptr<PlayersContext> table);
    inline static bool enabled = false;
    inline static bool byHint = false;
    // Choices made by the rules while playing by the Hint: the Hint showed nothing to press.
    inline static int hintsMissed = 0;

    // The pause before each press, drawn between these (seconds of game time).
    double minDelay = 0.35;
    double maxDelay = 0.9;

    static void resetClassState() {
        enabled = false;
        byHint = false;
        hintsMissed = 0;
    }

  protected:
    void update() override;

  private:
    enum class Chance { None, Trump, Pull, Give, Card };

    [[nodiscard]] Chance chance() const;
    Sequence pressAfterPause();
    // Asks the Hint, waits for its answer and presses what it lifted.
    Sequence followHint(Chance at);
    void pressNow();
    [[nodiscard]] Button* trumpButton() const;
    [[nodiscard]] Button* pullButton() const;
    [[nodiscard]] Button* giveButton() const;
    [[nodiscard]] Button* cardButton() const;

    bool busy_ = false;
    std::shared_ptr<PlayersContext> table_;
};

}  // namespace th
