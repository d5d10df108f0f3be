// The table controller of the "Game" screen: one round from the deal to the score card.
#pragma once

#include <array>

#include "cards/CardValue.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Vec3.h"
#include "table/TableState.h"

namespace th {

class GameObject;
class Label;

// The rules live in TableState; this adds the pictures, the labels and the timed steps of a
// round. One lives per table screen and registers itself in `instance`.
class GameData final : public Cloneable<GameData>, public TableState {
  public:
    inline static GameData* instance = nullptr;

    // Set by the screen's layout.
    GameObject* cardTemplate = nullptr;                  // card picture with a Card component
    std::array<GameObject*, kSeats> trickCards{};        // each seat's place in the trick
    std::array<GameObject*, kSeats> playerDummyCards{};  // each seat's hidden card spot
    std::array<Label*, kSeats> scoreText{};              // "taken/target", the score after
    std::array<GameObject*, kSeats> playerManagers{};    // Bot, Bot, User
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
    Sequence beginPlay();
    // Starts beginPlay, stopping one that is still running.
    void startBeginPlay();
    Sequence swapCards();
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

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void showCard(GameObject& place, CardValue card) const;
    void setTurnIndicator(int playerID, bool shown) const;
    void showMessage(bool shown) const;
    Sequence settleCarries();
    void settleOutcome(int winner, int playerScore);

    SequenceHandle beginPlay_{};
};

}  // namespace th
