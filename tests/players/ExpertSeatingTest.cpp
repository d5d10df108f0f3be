// What an Expert is told of the other seats, wherever it is seated.
#include "players/ExpertSeating.h"

#include <gtest/gtest.h>

#include <string>

namespace th {
namespace {

TEST(ExpertSeating, OnlyAnOpponentsSeatNotPlayedByTheExpertFollowsTheClassicRules) {
    struct Case {
        std::string players;
        int classic;  // bit seat - 1
    };
    const Case cases[] = {
        {"classic,classic,expert", 0b011},  // the Hint among Classic opponents
        {"expert,expert,classic", 0b000},   // Expert opponents: the player's seat is unknown
        {"expert,expert,expert", 0b000},    // the Hint among Expert opponents
        {"expert,classic,classic", 0b010},  // the player's seat is never taken to follow rules
        {"classic,expert,expert", 0b001},  {"classic,classic,classic", 0b011},
    };
    for (const Case& c : cases) {
        const auto seats = ExpertSeating::parse(c.players);
        ASSERT_TRUE(seats.has_value()) << c.players;
        EXPECT_EQ(ExpertSeating::of(*seats).classicSeats(), c.classic) << c.players;
        EXPECT_EQ(ExpertSeating::text(*seats), c.players);
    }
    EXPECT_EQ(ExpertSeating::atTable(false), ExpertSeating::of({false, false, true}));
    EXPECT_EQ(ExpertSeating::atTable(true), ExpertSeating::of({true, true, true}));
    EXPECT_EQ(ExpertSeating::untold().classicSeats(), 0);
}

TEST(ExpertSeating, RefusesAMalformedListOfPlayers) {
    for (const char* bad : {"", "classic", "classic,classic", "classic,classic,expert,expert",
                            "classic,,expert", "Classic,classic,expert", "classic,classic,"}) {
        EXPECT_FALSE(ExpertSeating::parse(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace th
