// The table controller of the "Game" screen: one round from the deal to the score card.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "cards/CardValue.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Vec3.h"
#include "table/RoundPhase.h"
#include "table/SwapPlan.h"
#include "table/TableState.h"

namespace th {

class GameObject;
class Label;
class TableSeats;
struct RoundSettlement;
struct SavedRound;
struct TableContext;

// The rules live in TableState; this adds the pictures, the labels and the timed steps of a
// round. One lives per table screen and fills its table's slot when it wakes.
class GameData final : public Cloneable<GameData>, public TableState {
  public:
    explicit GameData(std::shared_ptr<TableContext> table);

    // The object loose cards are made under, and the screen that follows a round.
    static constexpr std::string_view kMainCanvas = "Main Canvas";
    static constexpr std::string_view kScoreCardScreen = "Scorecard";
    // Where the trump symbol rests, and where it steps aside while cards are exchanged.
    static constexpr Vec3 kTrumpPlace{148.0F, 0.0F, 0.0F};
    static constexpr Vec3 kTrumpExchangePlace{148.0F, 102.0F, 0.0F};
    static constexpr double kMaxThinkSeconds = 1.8;
    static constexpr float kThrowSeconds = 0.5F;
    static constexpr float kSweepSeconds = 0.25F;
    // The winning card rises while the trick rests, so the winner shows before the sweep.
    static constexpr float kWinnerLift = 36.0F;
    static constexpr float kLiftSeconds = 0.2F;
    static constexpr float kOutcomeBubbleSeconds = 1.5F;
    static constexpr double kScoreCardDelaySeconds = 3.0;
    // Of those three seconds, how long the table's end is seen before the round's advert.
    static constexpr double kOutcomeSeenSeconds = 1.5;

    // Set by the screen's layout.
    GameObject* cardTemplate = nullptr;                  // card picture with a Card component
    std::array<GameObject*, kSeats> trickCards{};        // each seat's place in the trick
    std::array<GameObject*, kSeats> playerDummyCards{};  // each seat's hidden card spot
    std::array<Label*, kSeats> scoreText{};              // "taken/target", the score after
    std::array<GameObject*, kSeats> trickPiles{};        // the tricks a seat took, face down
    std::array<Label*, kSeats> pileText{};               // how many tricks lie on each pile
    std::array<GameObject*, kSeats> playerManagers{};    // the seats' objects
    Label* messageText = nullptr;
    Label* chipsText = nullptr;
    Label* roundText = nullptr;

    // Turn order.
    void setTricks();
    void turnHandler();
    Sequence playMove(CardValue card, int playerID);
    void playSound(int index) const;

    // Tricks and labels.
    Sequence evaluateTrick();
    void updateScore();
    void updateScoreRound();
    void hideTrickCards();
    void hidePlayerDummyCards();

    // The round's opening and the exchange.
    Sequence gameProcess();
    Sequence CollectChips(int betChips);
    // After the stake: the first five cards each, and trump named.
    Sequence dealAndNameTrump();
    Sequence beginPlay();
    // Starts beginPlay, stopping one that is still running.
    void startBeginPlay();
    // The exchanges of the round from step fromStep on (the earlier ones are over), then play.
    Sequence swapCards(int fromStep = 0);

    // The round as it stands, for the store; written at every card and exchange step. A trick
    // completed by its third card is kept until the next card, and taken up with its sweep.
    [[nodiscard]] SavedRound savedRound(RoundPhase phase) const;
    void saveRound(RoundPhase phase) const;
    // A round taken up from its record: the same hands, trump, counts and turn, played on
    // from where the record was written.
    Sequence resumeRound(SavedRound record);
    [[nodiscard]] GameObject& createCard();
    Sequence animateUserMove(CardValue card, Vec3 position);
    // Starts the player's card on its way to the table (the hand's legal tap).
    void startUserMove(CardValue card, Vec3 position);
    Sequence animateMove(CardValue card, int playerID);
    Sequence animateTrick(int playerID);

    // The end of the round.
    void endGame();
    static void IncreamentAchievement();
    static void DecrementAchievement();
    Sequence closeGame();
    // Shows the advert between the round and its score card; set by the screen.
    std::function<void()> showInterstitial;

    // The latest finished trick (led card first) and its winner; empty before the first.
    [[nodiscard]] const std::vector<Move>& lastTrick() const { return lastTrick_; }
    [[nodiscard]] int lastTrickWinner() const { return lastTrickWinner_; }
    // The tricks swept to a seat's pile this round.
    [[nodiscard]] int pileCount(int playerID) const {
        return pileCounts_[static_cast<std::size_t>(playerID - 1)];
    }

    // What this table's components reach each other through.
    [[nodiscard]] TableContext& context() const { return *table_; }
    // Where a seat's card spot is on the canvas.
    [[nodiscard]] Vec3 spotOf(int playerID) const;

    // Shows or hides the table's message line.
    void showMessage(bool shown) const;

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void writeRoundLabel() const;
    void showCard(GameObject& place, CardValue card) const;
    void setTurnIndicator(int playerID, bool shown) const;
    Sequence exchange(const SwapPlan::Step& step);
    // The settlement's coins, wins and streaks, written in the round's transaction.
    void bookSettlement(const RoundSettlement& settlement);
    // The settlement as the table shows it: the message line, the dealer's words, the sound
    // and the chips flying from the pot.
    void showSettlement(const RoundSettlement& settlement);
    void outcomeLines(const std::string& message, const std::string& bubble);
    void flyChips(int seat, int amount);
    Sequence liftWinner(int playerID);
    [[nodiscard]] Vec3 pileOf(int playerID) const;
    void showPiles() const;
    void restoreTable(const SavedRound& record);
    void restoreOpponents(const SavedRound& record) const;
    void restoreHands(const SavedRound& record) const;
    void showRestoredTrick();
    void showRestoredTrump();

    // The players, or none at a table without them.
    [[nodiscard]] TableSeats* seats() const;

    std::shared_ptr<TableContext> table_;
    std::array<Vec3, kSeats> trickHome_{};  // the trick places' own positions
    SequenceHandle beginPlay_{};
    std::vector<Move> lastTrick_;
    int lastTrickWinner_ = 0;
    std::array<int, kSeats> pileCounts_{};
    // The carries the exchange settles, and how many of its steps are over.
    std::array<int, kSeats> exchangeCarries_{};
    int exchangeSteps_ = 0;
};

}  // namespace th
