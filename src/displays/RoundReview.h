// The round review on the score card: every trick of a finished round, trump and the exchange.
#pragma once

#include <array>
#include <cstddef>
#include <functional>

#include "cards/CardValue.h"
#include "displays/RoundReviewText.h"
#include "platform/Component.h"
#include "platform/Picture.h"
#include "table/RoundHistory.h"

namespace th {

class GameObject;
class Image;
class Label;

// Shows one round of RoundHistory at a time, the latest when opened; the earlier rounds of the
// game are a step away. Its columns are the score card's: the player, then seats 1 and 2.
class RoundReview final : public Cloneable<RoundReview> {
  public:
    static constexpr std::size_t kRows = 10;

    struct TrickRow {
        GameObject* row = nullptr;
        Label* number = nullptr;
        std::array<Image*, 3> cards{};        // per column
        std::array<GameObject*, 3> frames{};  // the winning card's frame, per column
        Label* taken = nullptr;
        Label* led = nullptr;
    };

    // Set by the screen's layout.
    GameObject* panel = nullptr;
    GameObject* openButton = nullptr;  // hidden while there is no round to review
    Label* heading = nullptr;
    Label* trump = nullptr;
    Label* outcomeText = nullptr;
    std::array<Label*, 3> exchange{};
    std::array<Label*, 6> columnHeads{};  // over both columns of tricks, column = index % 3
    std::array<TrickRow, kRows> rows{};
    GameObject* earlierButton = nullptr;
    GameObject* laterButton = nullptr;
    // Asked before a deal played again ends a game that has rounds to go.
    GameObject* againQuestion = nullptr;
    // The face a card shows; the layout picks the art.
    std::function<PictureRef(CardValue)> faceOf;

    // The seat shown in column c (0 the player, 1 and 2 the opponents).
    [[nodiscard]] static constexpr int seatOf(std::size_t column) {
        return column == 0 ? 3 : static_cast<int>(column);
    }

    void open();
    void close();
    [[nodiscard]] bool isOpen() const;
    // -1 for the round before the one shown, +1 for the one after.
    void step(int delta);
    // The shown round's deal again, as a table of its own; in the middle of a game it asks first.
    void playAgain();
    void confirmPlayAgain();
    void keepPlaying();
    [[nodiscard]] bool askingToPlayAgain() const;
    // The round on show, if the review is open.
    [[nodiscard]] const RoundRecord* shownRound() const;

    [[nodiscard]] static RoundReviewText::Names seatNames();

    void remapReferences(const ObjectMap& map) override;

  protected:
    void start() override;
    // The back key closes the review, back to the score card.
    void update() override;

  private:
    void show(std::size_t index);
    void fillTrick(TrickRow& row, const RoundRecord::Trick* trick, std::size_t number,
                   const RoundReviewText::Names& names) const;

    std::size_t shown_ = 0;
};

}  // namespace th
