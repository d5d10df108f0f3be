// The Classic rules on card masks pick the cards the opponents' own rules pick, and the replay
// of a round finds the cards those rules would not have played.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "cards/Deck.h"
#include "platform/Random.h"
#include "players/BotStrategy.h"
#include "players/ClassicModel.h"
#include "table/TableState.h"
#include "table/TrickRules.h"

namespace th {
namespace {

constexpr int C = 1, D = 2, H = 3, S = 4;

std::size_t at(int oneBased) {
    return static_cast<std::size_t>(oneBased - 1);
}

VoidRecord recordOf(const TableState& table) {
    VoidRecord voids = 0;
    for (int seat = 1; seat <= TableState::kSeats; ++seat) {
        for (int suit : table.noCards[at(seat)]) {
            voids |= ClassicModel::voidBit(seat, suit);
        }
    }
    return voids;
}

// A whole round on a real table: the seats in `classic` play by the opponents' rules, the
// others play a random legal card, so the rules meet tables they would not make themselves.
class RulesRound {
  public:
    RulesRound(std::uint64_t seed, int classic) : random_(seed), classic_(classic) {
        TableState::resetClassState();
        table_.sevensAreHigh = seed % 2 == 0;
        table_.initRemainingCards();
        table_.trumpSuit = 1 + random_.range(0, 4);
        std::vector<CardValue> deck = Deck::buildOrder(table_.sevensAreHigh);
        for (std::size_t i = deck.size(); i > 1; --i) {
            std::swap(deck[i - 1], deck[static_cast<std::size_t>(random_.range(0, int(i)))]);
        }
        for (int seat = 1; seat <= TableState::kSeats; ++seat) {
            bots_[at(seat)].playerID = seat;
            bots_[at(seat)].gameManager = &table_;
            for (std::size_t k = 0; k < 10; ++k) {
                bots_[at(seat)].add(deck[at(seat) * 10 + k]);
            }
        }
        table_.playerToMove = 1 + random_.range(0, 3);
    }

    // Plays the round out; every rule card is checked against the mask version as it goes.
    void play() {
        for (int n = 0; n < Deck::kCardCount; ++n) {
            const int mover = table_.playerToMove;
            const int before = static_cast<int>(table_.currentTrick.size());
            const CardValue card =
                (classic_ >> (mover - 1) & 1) != 0 ? ruleCard(mover) : randomCard(mover);
            const int led = before == 0 ? card.suit : table_.currentTrick[0].cardValue.suit;
            ClassicModel::record(mover, card, before, led, table_.trumpSuit, voids_);
            played_.emplace_back(card, mover);
            if (table_.recordMove(card, mover)) {
                table_.playerToMove = table_.resolveTrick();
            }
            ASSERT_EQ(voids_, recordOf(table_)) << "after card " << n;
        }
    }

    [[nodiscard]] const std::vector<Move>& played() const { return played_; }
    [[nodiscard]] int trump() const { return table_.trumpSuit; }
    [[nodiscard]] VoidRecord voids() const { return voids_; }
    [[nodiscard]] int ruleCards() const { return ruleCards_; }

  private:
    CardMask remaining() const {
        return CardBits::of(bots_[0].cards()) | CardBits::of(bots_[1].cards()) |
               CardBits::of(bots_[2].cards());
    }
    std::vector<CardValue> trickCards() const {
        std::vector<CardValue> cards;
        for (const Move& m : table_.currentTrick) {
            cards.push_back(m.cardValue);
        }
        return cards;
    }

    CardValue ruleCard(int mover) {
        BotStrategy& bot = bots_[at(mover)];
        const CardValue masked = ClassicModel::play(
            mover, CardBits::of(bot.cards()), table_.trumpSuit, remaining(), trickCards(), voids_);
        const CardValue card = bot.Play();
        EXPECT_EQ(masked, card) << "seat " << mover << " card " << played_.size();
        ++ruleCards_;
        return card;
    }

    CardValue randomCard(int mover) {
        BotStrategy& bot = bots_[at(mover)];
        std::vector<Move> trick(table_.currentTrick.begin(), table_.currentTrick.end());
        const std::vector<CardValue> legal = TrickRules::legalMoves(bot.cards(), trick);
        const CardValue card = legal[static_cast<std::size_t>(random_.range(0, int(legal.size())))];
        bot.removeCard(card);
        return card;
    }

    SeededRandom random_;
    int classic_;
    TableState table_;
    std::array<BotStrategy, 3> bots_;
    VoidRecord voids_ = 0;
    std::vector<Move> played_;
    int ruleCards_ = 0;
};

// Every mix of rule seats and random seats, under both sevens rules and every trump.
TEST(ClassicModel, PicksTheOpponentsCardAndKeepsTheTablesRecordOfEmptySuits) {
    int checked = 0;
    for (int classic : {7, 3, 5, 6, 1}) {
        for (std::uint64_t seed = 1; seed <= 40; ++seed) {
            RulesRound round(seed * 31 + static_cast<std::uint64_t>(classic), classic);
            round.play();
            checked += round.ruleCards();
            const std::array<CardMask, 3> empty{};
            const auto replay = ClassicModel::replay(round.played(), empty, round.trump(), classic);
            EXPECT_EQ(replay.misses, 0) << "seed " << seed << " seats " << classic;
            EXPECT_EQ(replay.voids, round.voids()) << "seed " << seed << " seats " << classic;
        }
    }
    EXPECT_GT(checked, 3000);
}

// A random seat taken for a rule seat: the replay finds the cards the rules would not have
// played, never more than the seat's ten.
TEST(ClassicModel, ReplayCountsTheCardsTheRulesWouldNotHavePlayed) {
    int misses = 0;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        RulesRound round(seed, 3);
        round.play();
        const std::array<CardMask, 3> empty{};
        const auto replay = ClassicModel::replay(round.played(), empty, round.trump(), 4);
        EXPECT_LE(replay.misses, 10);
        misses += replay.misses;
    }
    EXPECT_GT(misses, 20);
}

struct ReplayCase {
    const char* what;
    std::array<std::vector<CardValue>, 3> handsNow;
    std::vector<Move> played;
    int misses;
};

// Trump Hearts; seat 1 leads, then seats 2 and 3; only seat 1 is taken to play the rules.
TEST(ClassicModel, ReplayFindsTheMissesOfHandMadeTricks) {
    const std::vector<ReplayCase> cases{
        {"the master Ace cashed, as the rules do",
         {{{{D, 9}}, {{D, 10}}, {{D, 11}}}},
         {Move({C, 14}, 1), Move({C, 8}, 2), Move({C, 9}, 3)},
         0},
        {"a low Club led while the master Ace was held",
         {{{{C, 14}}, {{D, 10}}, {{D, 11}}}},
         {Move({C, 8}, 1), Move({C, 9}, 2), Move({C, 10}, 3)},
         1},
        {"the top trump led before a side master",
         {{{{C, 14}}, {{D, 10}}, {{D, 11}}}},
         {Move({H, 14}, 1), Move({H, 8}, 2), Move({H, 9}, 3)},
         0},
        {"the side master led while the master trump was held",
         {{{{H, 14}}, {{D, 10}}, {{D, 11}}}},
         {Move({C, 14}, 1), Move({C, 8}, 2), Move({C, 9}, 3)},
         1},
    };
    for (const ReplayCase& c : cases) {
        std::array<CardMask, 3> hands{};
        for (std::size_t s = 0; s < hands.size(); ++s) {
            hands[s] = CardBits::of(c.handsNow[s]);
        }
        EXPECT_EQ(ClassicModel::replay(c.played, hands, H, 1).misses, c.misses) << c.what;
    }
}

}  // namespace
}  // namespace th
