// The dealer at the head of the table: the round's deck, the deal, the speech bubble and tips.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cards/Deck.h"
#include "platform/Component.h"
#include "platform/Random.h"
#include "platform/Sequence.h"

namespace th {

class Animator;
class GameObject;
class Label;
struct TableContext;

class Dealer final : public Cloneable<Dealer> {
  public:
    // Fills the table's dealer slot when it wakes.
    explicit Dealer(std::shared_ptr<TableContext> table);

    std::optional<Deck> deck;          // built when the table opens
    std::uint64_t dealNumber = 0;      // the seed the deck was shuffled with
    GameObject* deckObject = nullptr;  // the face-down pile while a deal runs
    int tip = 100;
    Label* tipText = nullptr;         // set by the layout
    GameObject* dealerMsg = nullptr;  // the speech bubble, set by the layout
    std::vector<std::string> winmsg{
        "Nice one.",      "Good.",       "Keep it up.",      "Very good.", "You play like a pro.",
        "Get other one.", "Keep Going.", "Thats the spirit."};
    std::vector<std::string> losemsg{"ohh no!",     "Focus.",          "Get the next.",
                                     "Try harder.", "Think and play.", "You missed it."};

    Sequence distributeToAll(int n);
    Sequence dealToPlayer(int playerID, int count);
    Sequence showAnimation(int playerID);
    [[nodiscard]] GameObject& createCardFromDealer();
    void changeValue(int chage);
    void showTip();
    void tipDealer();
    Sequence ShowMessage(std::string msg, float time);
    void ShowWinMessage();
    void ShowLossMessage();
    // Starts a bubble line as its own sequence; callers do not wait for it.
    void startMessage(std::string msg, float time);

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void showRandomLine(const std::vector<std::string>& lines);

    std::shared_ptr<TableContext> table_;
    Animator* bubble_ = nullptr;
    // The deck's own dice, seeded with the deal number; shared by copies, as the deck is.
    std::shared_ptr<SeededRandom> dealRandom_;
};

}  // namespace th
