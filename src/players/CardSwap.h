// The card exchange before the first trick: the player pulls, an opponent pulls, or the two swap.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "cards/CardValue.h"
#include "platform/Component.h"
#include "platform/Sequence.h"
#include "platform/Vec3.h"

namespace th {

class Bot;
class GameObject;
class Label;
class PlayersContext;

// One exchange at a time, run by the round sequence (GameData::swapCards) which waits for it.
// `player` is 0 for the opponent in seat 1 and 1 for seat 2; any other value keeps the opponent
// of the previous exchange. While an exchange runs canPlay is false and the hand plays nothing.
// The player's taps count only in the exchange the player leads: while an opponent pulls, taps
// on the panel or the hand change neither hand.
class CardSwap final : public Cloneable<CardSwap> {
  public:
    explicit CardSwap(std::shared_ptr<PlayersContext> table);
    static constexpr int kSlots = 10;

    GameObject* cardListPanel = nullptr;
    Label* info = nullptr;                       // the panel's instruction line
    Label* progress = nullptr;                   // which card of the exchange this is, "1 of 3"
    std::array<GameObject*, kSlots> cardList{};  // panel slots, each an Image, a Card, a Button
    bool canPlay = true;
    bool canSelect = false;
    int gaveCards = 0;
    bool canGive = false;
    std::array<int, kSlots>
        cardMap{};              // the j-th card of the opponent's hand is in slot cardMap[j]
    GameObject* bot = nullptr;  // the opponent seat in the current exchange
    std::array<std::vector<int>, 4>* botHand = nullptr;  // that opponent's myHand itself
    std::vector<int> selectedCardsValue;  // pulled slots waiting for their return card
    int cardstoSwap = 0;

    // The player pulls `cards` cards from opponent `player` and gives back as many.
    Sequence StartCardSwap(int player, int cards);
    // Opponent `player` pulls `cards` cards from the player and gives back as many.
    Sequence AutoSwapCards(int player, int cards);
    // The two opponents exchange `cards` cards; only the flights are shown.
    Sequence SwapCardBetnBots(int cards);

    // Panel slot i (0..9) tapped: the player pulls that card.
    void OnSelectCard(int i);
    // Hand slot i (0..9) tapped: the player gives that card back.
    void OnGiveCard(int i);

    void ResetCardList();
    void Randomize();
    void shuffleBotCards();
    Sequence SwapCards(int player, int cards);
    void BotSelectCard(int i);
    // The opponent hands back the card in panel slot i; false for a trump or a card above the
    // Queen, which it never gives away.
    bool BotGiveCard(int i);
    // The opponent's return card: a random givable slot, or its lowest card when it holds
    // nothing givable (all trumps or above the Queen), so the choice always ends; an Expert
    // opponent chooses among the same cards.
    Sequence botReturnCard();

    // The spread: the ten face-down cards burst out of the middle slot.
    Sequence showAnimation();
    // Two cards change places: copies slide from start to end and back.
    Sequence showAnimation(GameObject& start, GameObject& end);
    // Cards fly between the opponents' piles, `cards` pairs.
    Sequence showAnimation(int cards);
    Sequence shuffleAnimation(GameObject& card, Vec3 start);

    // Whether the running exchange is the one the player leads.
    [[nodiscard]] bool playerLeads() const { return playerLeads_; }
    // The card shown in panel slot i.
    [[nodiscard]] CardValue slotValue(int i) const;

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    // The opponent of seat index player (0 or 1), kept for any other value.
    void pickOpponent(int player);
    [[nodiscard]] Bot* opponent() const;
    void showSlot(int i, CardValue value, bool faceUp) const;
    void setPanelSlotsPressable(bool state) const;
    void setInfo(const std::string& text) const;
    // "k of n": the card being exchanged now, the last one once all are done.
    void showProgress() const;
    [[nodiscard]] Sequence closePanel();
    [[nodiscard]] int slotOf(CardValue card) const;
    [[nodiscard]] int trump() const;
    // The slot of the card the opponents' rule hands back.
    int ruleReturnSlot(const Bot& seat);
    // Steps of a return once the card is chosen: the two cards change hands and places.
    void giveBack(int i);
    void stopSpread();

    std::string name_;
    bool playerLeads_ = false;
    // Where each panel slot rests; a spread always ends there, even if it starts mid-flight.
    std::array<Vec3, kSlots> homes_{};
    SequenceHandle spread_{};
    std::array<SequenceHandle, kSlots> slides_{};
    std::shared_ptr<PlayersContext> table_;
};

}  // namespace th
