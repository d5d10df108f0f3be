// The round review's layout on the score card: a button on the card and the panel it opens.
#pragma once

namespace th {

class Engine;
class GameObject;
class RoundReview;

class RoundReviewLayout {
  public:
    static constexpr const char* kOpenButton = "Review Round Button";
    static constexpr const char* kCloseButton = "Review Close";
    static constexpr const char* kPlayAgainButton = "Play Deal Again";
    static constexpr const char* kEarlierButton = "Review Earlier";
    static constexpr const char* kLaterButton = "Review Later";
    static constexpr const char* kAgainQuestion = "Replay Question";
    static constexpr int kSortingOrder = 300;

    // The review on `canvas`, its open button on the score card's panel.
    static RoundReview& build(Engine& engine, GameObject& canvas);
};

}  // namespace th
