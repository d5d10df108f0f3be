// The score card between rounds: one row per finished round, the totals, next round or leave.
#pragma once

#include <array>
#include <string>
#include <utility>

#include "platform/Component.h"
#include "platform/Picture.h"

namespace th {

class GameObject;
class Label;

// Shows the score history (ScoreHistory) on the "Scorecard" screen. Rows are copies of
// ScoreTag placed under content, each rowSpacing below the one before.
class ScoreCard final : public Cloneable<ScoreCard> {
  public:
    static constexpr const char* kTotalTag = "Total";
    static constexpr const char* kNoCoinsText =
        "You Dont Have Enough Coin To Play Next Round Get Some Coin";

    // Set by the screen's layout.
    Label* playerOne = nullptr;  // heading of seat 3, the player
    Label* BotOne = nullptr;     // heading of seat 1
    Label* BotTwo = nullptr;     // heading of seat 2
    GameObject* notice = nullptr;
    GameObject* content = nullptr;
    GameObject* ScoreTag = nullptr;  // four labels: round, seat 3, seat 1, seat 2
    float rowSpacing = 0.0F;
    // After a game's last round: its winner and coins, and the buttons' captions for what follows.
    Label* summaryText = nullptr;
    // What the round just played paid or cost the player.
    Label* resultText = nullptr;
    Label* leaveCaption = nullptr;
    Label* nextCaption = nullptr;

    // One row per finished round, then the totals row.
    void setUpBoard();
    // The game's last round is on the card: the next table starts a new game.
    [[nodiscard]] static bool gameOver();
    // Non-zero: the next round, if the coins cover the stake. Zero: leave the table.
    void onClick(int choice);

    // A seat's cell: target, tab, tricks taken, tab, the balance in red (below 0) or green.
    [[nodiscard]] static std::string cell(int target, int balance);

    // A white rounded rectangle at its drawn size, tinted by each Image that shows it. Drawn
    // once per size and kept: the card opens after every round.
    [[nodiscard]] static PictureRef roundedBox(int width, int height, int corner);

    void remapReferences(const ObjectMap& map) override;

  protected:
    void start() override;

  private:
    // The names of seats 1 and 2 for the headings.
    [[nodiscard]] std::pair<std::string, std::string> opponentNames() const;
    void fillRow(int k);
    void showSummary();
    void showResult();
    void fillTotals(const std::array<int, 3>& targets, const std::array<int, 3>& balances);
};

}  // namespace th
