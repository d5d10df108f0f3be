// A killed run of the game and its next start on the same store, for the tests of rounds taken
// up again.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <ostream>

#include "TableFixture.h"
#include "table/RoundHistory.h"
#include "table/SavedRound.h"

namespace th {

class ResumeOffer;

// How a round ended, as far as the player can see or be paid.
struct Ending {
    std::array<int, 3> scores{};
    int coinsMoved = 0;  // over the whole run, stake and payout together
    int matchesCounted = 0;
    RoundRecord review;

    friend bool operator==(const Ending&, const Ending&) = default;
};

std::ostream& operator<<(std::ostream& out, const Ending& e);

// Cards of the round on the table or in a pile when the record was written.
[[nodiscard]] int cardsPlayed(const SavedRound& r);

class ResumeRoundFixture : public TableFixture {
  protected:
    static constexpr int kStartCoins = 10000;

    void SetUp() override;
    // A new run of the game on the same store: after a crash, a kill or a closed window.
    void restart(std::uint64_t seed);
    void prepare();
    // The table of a round of the game, after one finished round when there are carries.
    void openRound(bool withCarries);
    [[nodiscard]] std::optional<SavedRound> record();
    bool untilScoreCard();
    [[nodiscard]] Ending ending(int coinsBefore, int matchesBefore) const;
    // The menu of a new run, with the offer up.
    ResumeOffer* openMenuWithOffer();
    [[nodiscard]] ResumeOffer* findOffer() const;
};

}  // namespace th
