// The play checker's layout over the round review: its button on the review, its panel and the
// moment a "Show me" opens.
#pragma once

#include <cstddef>
#include <string>

namespace th {

class Engine;
class PlayCheckView;
class RoundReview;

class PlayCheckLayout {
  public:
    static constexpr const char* kOpenButton = "Check Play Button";
    static constexpr const char* kCloseButton = "Check Close";
    static constexpr const char* kMomentBack = "Moment Back";

    // "Show me" on row k (0-based).
    [[nodiscard]] static std::string showButtonName(std::size_t row);
    [[nodiscard]] static std::string rowTextName(std::size_t row);

    static PlayCheckView& build(Engine& engine, RoundReview& review);
};

}  // namespace th
