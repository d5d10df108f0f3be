// The Expert at the table: what each seat has seen this round, and the decisions of the seats it
// plays, with the table's rules wherever it has no answer.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "cards/CardValue.h"
#include "cards/Move.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "players/ExpertStrategy.h"
#include "players/ExpertWorker.h"
#include "players/SeatView.h"

namespace th {

class Bot;
struct RoundRecord;
class GameData;
class PlayersContext;
class TableState;
class TrumpSelection;

// How the Expert thinks at every table of the run; the app sets it before a table opens.
struct ExpertPace {
    // The window searches on a worker thread so that no frame waits for it. Everywhere else
    // (tests, scripts, screenshots) each decision is made at once, without the time cap, so
    // that a seed replays the same game.
    bool threaded = false;
    // The thinking one decision may take at the table.
    ExpertBudget budget{};
    // Frames a run without the worker thread still waits for each answer, as the window waits
    // for its thread; the answer itself stays the same.
    int answerFrames = 0;
};

// Sits on the table controller's object. The opponents play by the Expert only when the
// settings say so; the player's hints ask it for seat 3 either way.
class ExpertTable final : public Cloneable<ExpertTable> {
  public:
    inline static ExpertPace pace{};
    // The Expert's own seed at the table, plus the seat: its choices follow the seat's record
    // alone and draw nothing from the game's dice, so asking it (a hint) never changes a deal.
    static constexpr std::uint64_t kSeed = 0x7E11A11D5EEDULL;
    // The budget a decision has at this table: without the worker thread, no time cap.
    [[nodiscard]] static ExpertBudget tableBudget();

    // A question for the Expert about one seat's record.
    using Ask = std::function<ExpertChoice(ExpertStrategy&, const SeatView&)>;

    // Read from the store when the table opens.
    bool expertOpponents = false;

    // Fills the table's Expert slot when it wakes.
    explicit ExpertTable(std::shared_ptr<PlayersContext> table);
    // A copy starts with an empty record and a worker of its own.
    ExpertTable(const ExpertTable& other);

    // What every Expert at this table is told of the seats: the Classic opponents, or none when
    // the opponents are Experts themselves.
    [[nodiscard]] ExpertSeating seating() const { return ExpertSeating::atTable(expertOpponents); }
    // The Expert for a seat at a table with these opponents: its seed, budget and seating.
    [[nodiscard]] static std::unique_ptr<ExpertStrategy> expertFor(int seat, bool expertOpponents);

    // Whether the Expert chooses for this seat at the table now.
    [[nodiscard]] bool playsSeat(int seat) const;

    // What the seats see as the round goes: each card played, a deferred trump, each exchange.
    void notePlay(CardValue card, int seat);
    void noteDeferred();
    void noteExchange(const ExchangeFact& fact);
    // A round taken up again: what the seats had seen, from its record and the trick on the table.
    void noteResumedRound(const RoundRecord& round, std::span<const Move> trick);

    // The seat's record now. Before the first trick the counts still hold the carries, which the
    // exchange settles, so the record starts the round at no tricks.
    [[nodiscard]] SeatView viewOf(const TableState& table, int seat,
                                  std::span<const CardValue> hand, bool beforeTricks) const;

    // Asks the Expert for the seat and waits, a frame at a time, for its answer in `out`.
    Sequence think(int seat, SeatView view, Ask ask, ExpertChoice& out);

    // The opponents' decisions. The card is played, the suit named; the card to hand back for
    // `pulled` is put in `out`, which keeps the rule's card when the Expert has none.
    Sequence takeTurn(GameData& table, Bot& bot);
    Sequence nameTrump(TrumpSelection& trump, Bot& bot);
    Sequence nameTrumpFromTwo(TrumpSelection& trump, Bot& bot, CardValue first, CardValue second);
    Sequence chooseReturn(const Bot& bot, CardValue pulled, CardValue& out);

    [[nodiscard]] const std::vector<Move>& plays() const { return plays_; }
    [[nodiscard]] const std::vector<ExchangeFact>& exchanges() const { return facts_; }

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    ExpertStrategy& strategyFor(int seat);

    std::shared_ptr<PlayersContext> table_;

    std::vector<Move> plays_;
    bool deferred_ = false;
    std::vector<ExchangeFact> facts_;
    std::array<std::unique_ptr<ExpertStrategy>, 3> strategies_{};
    // Last, so that they are gone, their jobs waited for, before the strategies the jobs use.
    // The player's hints think on a worker of their own: an opponent never waits for a hint,
    // nor takes its answer.
    std::unique_ptr<ExpertWorker> worker_;
    std::unique_ptr<ExpertWorker> hintWorker_;
};

}  // namespace th
