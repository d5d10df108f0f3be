// The play checker over the round review: a line for each of the player's choices, the costliest
// marked, and "Show me" to see one of those moments again as the player saw it.
#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "displays/RoundReviewText.h"
#include "platform/Component.h"
#include "platform/Picture.h"
#include "platform/Sequence.h"
#include "players/PlayChecker.h"
#include "table/RoundHistory.h"

namespace th {

class GameObject;
class Image;
class Label;
class RoundReview;

// The checker searches one choice of the round a frame, so the panel fills in as it goes and no
// frame waits for the whole round.
class PlayCheckView final : public Cloneable<PlayCheckView> {
  public:
    // Trump (twice when the next two cards tie), up to eight cards handed back and the ten
    // cards played.
    static constexpr std::size_t kRows = 20;
    static constexpr std::size_t kHand = 10;
    static constexpr float kRowGap = 6.0F;  // between one row's stripe and the next
    static constexpr const char* kChecking = "Checking your play...";

    struct Row {
        GameObject* row = nullptr;
        Label* text = nullptr;
        GameObject* mark = nullptr;        // shown on the costliest
        GameObject* showButton = nullptr;  // "Show me", on the costliest
    };

    // Set by the screen's layout.
    RoundReview* review = nullptr;
    GameObject* panel = nullptr;
    Label* summary = nullptr;
    std::array<Row, kRows> rows{};
    GameObject* moment = nullptr;
    Label* momentHeading = nullptr;
    Label* momentText = nullptr;
    std::array<Image*, kHand> handCards{};
    std::array<GameObject*, kHand> playedFrames{};  // round the card the player played
    std::array<GameObject*, kHand> expertFrames{};  // round the Expert's card
    std::array<Image*, 2> trickCards{};             // the trick's cards before the player's
    std::array<Label*, 2> trickNames{};
    std::array<Label*, 2> heldText{};  // how many cards each opponent still held
    std::function<PictureRef(CardValue)> faceOf;
    float handSpacing = 0.0F;  // between the hand's cards, which stand centred
    // The rows stand this far apart from the first one down, a row whose text takes more lines
    // (by `linesOf`) `lineHeight` more for each; past the height of `rowsAtFullSpacing` rows of
    // one line they close up to fit it.
    float firstRowY = 0.0F;
    float rowSpacing = 0.0F;
    float lineHeight = 0.0F;
    std::size_t rowsAtFullSpacing = kRows;
    std::function<int(const std::string&)> linesOf;

    // Checks the round the review shows and opens the panel.
    void open();
    void close();
    [[nodiscard]] bool isOpen() const;
    // The moment of the decision on row `index` (0-based), as the player saw it.
    void showMoment(std::size_t index);
    void closeMoment();
    [[nodiscard]] bool checking() const { return checking_; }
    [[nodiscard]] const std::vector<CheckedDecision>& decisions() const { return decisions_; }

    void remapReferences(const ObjectMap& map) override;

  protected:
    void start() override;
    // The back key closes the moment, then the panel.
    void update() override;

  private:
    Sequence checkRound(RoundRecord round);
    void fillRows();
    void placeRow(Row& row, float y, float height);
    void showBeforePlay(const CheckedDecision& d, const RoundReviewText::Names& names);
    void raiseMoment();
    void centreHand(std::size_t cards);
    [[nodiscard]] int stake() const;

    std::shared_ptr<PlayChecker> checker_;
    std::optional<RoundRecord> checked_;
    std::vector<CheckedDecision> decisions_;
    SequenceHandle run_{};
    bool checking_ = false;
};

}  // namespace th
