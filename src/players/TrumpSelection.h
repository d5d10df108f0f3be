// Naming trump at the start of a round: the player's suit panel, the opponent's choice, deferral.
#pragma once

#include <array>
#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/Picture.h"
#include "platform/Sequence.h"

namespace th {

class Bot;
class GameObject;
class Label;
class PlayersContext;

// Sits on the table controller's object next to GameData and Dealer. The value 5 in trumpSuit
// means the chooser deferred: the next two cards of the deck decide.
class TrumpSelection final : public Cloneable<TrumpSelection> {
  public:
    explicit TrumpSelection(std::shared_ptr<PlayersContext> table);
    static constexpr int kDefer = 5;

    GameObject* panel = nullptr;                // the player's panel with five buttons
    std::array<PictureRef, 5> suitSprites{};    // symbols for 1..4 and, last, the deferral
    int trumpSelectorID = 0;                    // the seat with the target of 5
    GameObject* trumpSuitImage = nullptr;       // the trump symbol on the table, with an Image
    std::array<GameObject*, 5> suiteSymbols{};  // the panel's buttons for 1..5; null once removed
    Label* trumpName = nullptr;                 // the suit's name beside the symbol
    GameObject* sevensHigh = nullptr;  // "Sevens high" beside the symbol, shown by the rule

    // How long the table's line says which suit is trump.
    static constexpr double kAnnounceSeconds = 2.0;

    // After the first five cards: the seat with target 5 names trump.
    void trumpSelection();
    // A choice of 1..4, or 5 to defer; from the panel's buttons or an opponent's rule.
    void onClick(int suit);
    // The two deciding cards had equal ranks: the chooser picks one of their two suits.
    void trumpSelection2(int s1, int r1, int s2, int r2);
    Sequence showTrumpSuit();
    Sequence checkSelectedTrump();
    Sequence automaticTrumpSelector();

    // Whether the panel waits for the player's choice.
    [[nodiscard]] bool panelShown() const;

    void remapReferences(const ObjectMap& map) override;

  protected:
    void awake() override;
    void onDestroy() override;

  private:
    // Shows or hides the table's message line.
    void showTableMessage(bool shown) const;
    [[nodiscard]] Bot* selectingBot() const;
    // The opponent that names trump now, its message shown; null when the player's panel is
    // raised instead, or no opponent holds the seat.
    [[nodiscard]] Bot* opponentToChoose();
    void showSelectingMessage(const Bot& bot) const;
    // Says on the table's line which suit is trump, for a moment.
    void announceTrump(bool byNextTwoCards);
    Sequence hideAnnouncement(std::string line);
    std::shared_ptr<PlayersContext> table_;
};

}  // namespace th
