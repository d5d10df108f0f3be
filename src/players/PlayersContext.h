// The table's context as its players see it: the table's own parts and the players'
// components, which fill their slots as they wake. It is also the table's view of its seats,
// so the table reaches the players through its seat interface alone.
#pragma once

#include "platform/ComponentSlot.h"
#include "players/SeatView.h"
#include "table/TableContext.h"
#include "table/TableSeats.h"

namespace th {

class Bot;
class CardSwap;
class ExpertTable;
class TrumpSelection;
class User;

class PlayersContext final : public TableContext, public TableSeats {
  public:
    ComponentSlot<User> user;  // the player's seat, 3
    ComponentSlot<CardSwap> swap;
    ComponentSlot<ExpertTable> expert;
    ComponentSlot<TrumpSelection> trump;

    PlayersContext() { seats = this; }

    // The opponent at seat 1 or 2; null when the layout left it out.
    [[nodiscard]] Bot* bot(int seat) const;
    // Whether the Expert, if the table has one, chooses for the seat.
    [[nodiscard]] bool expertPlays(int seat) const;
    // What the Expert, if the table has one, is told of a deferred trump and each exchange.
    void noteDeferred();
    void noteExchange(const ExchangeFact& fact);

    void takeSeats(TableState& table) override;
    [[nodiscard]] bool seated(int seat) const override;
    void give(int seat, CardValue card) override;
    [[nodiscard]] std::vector<CardValue> hand(int seat) const override;
    void takeUpHand(int seat, const std::vector<CardValue>& held, bool inPlay) override;
    void showTurn(int seat, bool shown) override;
    void takeTurn(GameData& round, int seat) override;
    void notePlay(CardValue card, int seat) override;
    void noteResumedRound(const RoundRecord& round, std::span<const Move> trick) override;
    void refreshPlayer() override;
    [[nodiscard]] std::array<std::string, 2> opponentNames() const override;
    [[nodiscard]] std::array<int, 2> opponentFaces() const override;
    void seatOpponents(const std::array<std::string, 2>& names,
                       const std::array<int, 2>& faces) override;
    void nameTrump() override;
    void showTrump() override;
    void placeTrumpSymbol(Vec3 position) override;
    [[nodiscard]] bool exchanges() const override;
    [[nodiscard]] Sequence exchange(const SwapPlan::Step& step) override;
    void openPlay() override;
};

}  // namespace th
