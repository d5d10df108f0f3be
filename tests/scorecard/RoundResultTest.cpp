// The score card's line for the round just played: what the table paid or kept, by outcome.
#include "displays/RoundResult.h"

#include <gtest/gtest.h>

namespace th {
namespace {

TEST(RoundResultTest, EachOutcomeSaysWhatThePlayerWasPaidOrLost) {
    struct Case {
        std::array<int, 3> scores;  // seats 1, 2, 3
        int stake;
        bool replay;
        const char* line;
    };
    for (const Case& c : {
             Case{{-1, -1, 2}, 500, false, "You won the round: 1500 coins"},
             // Seat 1 takes the tie for first place: the player is second and gets the stake.
             Case{{1, -2, 1}, 500, false, "You came second: your 500 back"},
             Case{{2, -2, 0}, 2000, false, "You came second: your 2000 back"},
             Case{{3, -1, -2}, 500, false, "You lost the round: your 500 stake is gone"},
             // Second in order but short of the target still loses the stake.
             Case{{3, -2, -1}, 700, false, "You lost the round: your 700 stake is gone"},
             Case{{0, 0, 0}, 500, false, "Everyone made their target: your 500 back"},
             Case{{-1, -1, 2}, 500, true, "A deal played again: no coins at stake"},
         }) {
        EXPECT_EQ(RoundResult::line(c.scores, c.stake, c.replay), c.line)
            << c.scores[0] << " " << c.scores[1] << " " << c.scores[2];
    }
}

}  // namespace
}  // namespace th
