// The players as the table sees them: the two opponents and the player (seats 1, 2 and 3), and
// the players' parts of a round (naming trump, the exchange, what the Expert has seen). The
// table's own code knows nothing else of them; the screen seats the concrete players.
#pragma once

#include <array>
#include <span>
#include <string>
#include <vector>

#include "cards/CardValue.h"
#include "cards/Move.h"
#include "platform/Sequence.h"
#include "platform/Vec3.h"
#include "table/SwapPlan.h"

namespace th {

class GameData;
class TableState;
struct RoundRecord;

class TableSeats {
  public:
    virtual ~TableSeats() = default;

    // The opponents play at this table and read its state.
    virtual void takeSeats(TableState& table) = 0;
    [[nodiscard]] virtual bool seated(int seat) const = 0;

    // The hands: a dealt card, the hand as the round's record keeps it, and a hand taken up
    // again (in play the player's row shrinks as if its missing cards had been played).
    virtual void give(int seat, CardValue card) = 0;
    [[nodiscard]] virtual std::vector<CardValue> hand(int seat) const = 0;
    virtual void takeUpHand(int seat, const std::vector<CardValue>& cards, bool inPlay) = 0;

    // A turn: the seat's marker, and the seat's move begun. An opponent chooses (by the Expert,
    // or at once by the rules) and its card goes to the table on a sequence of the table's; the
    // player's hand opens for a card.
    virtual void showTurn(int seat, bool shown) = 0;
    virtual void takeTurn(GameData& table, int seat) = 0;

    // What the seats have seen.
    virtual void notePlay(CardValue card, int seat) = 0;
    virtual void noteResumedRound(const RoundRecord& round, std::span<const Move> trick) = 0;

    // The player's name, picture and coins, after coins moved.
    virtual void refreshPlayer() = 0;
    // Who sits in the opponents' seats, for the round's record and when it is taken up.
    [[nodiscard]] virtual std::array<std::string, 2> opponentNames() const = 0;
    [[nodiscard]] virtual std::array<int, 2> opponentFaces() const = 0;
    virtual void seatOpponents(const std::array<std::string, 2>& names,
                               const std::array<int, 2>& faces) = 0;

    // Trump: named after the first cards, shown again when a round is taken up, and the symbol
    // moved aside while cards are exchanged.
    virtual void nameTrump() = 0;
    virtual void showTrump() = 0;
    virtual void placeTrumpSymbol(Vec3 position) = 0;

    // The exchange before the first trick: whether there is one at this table, one step of it,
    // and the hand let free to play once it is over.
    [[nodiscard]] virtual bool exchanges() const = 0;
    [[nodiscard]] virtual Sequence exchange(const SwapPlan::Step& step) = 0;
    virtual void openPlay() = 0;
};

}  // namespace th
