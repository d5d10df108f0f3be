// The wheel's rule: the twelve drawn angles, what they rest on and pay, the draw's fairness and
// the eased turn.
#include "rewards/FortuneWheelRule.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>

#include "platform/Random.h"

namespace th {
namespace {

using Rule = FortuneWheelRule;

// One drawn angle with the results expected for a wheel that starts at 0. The final angle is the
// negated sum of the drawn angle and 1812, and the resting angle is what remains after whole
// turns: 30 gives -1842, and five turns back give -42. The last row goes six turns back, from
// -2172 to -12.
struct Row {
    float drawn;
    float finalAngle;
    float resting;
    int prize;
};

constexpr std::array<Row, 12> kTable{{{30, -1842, -42, 500},
                                      {60, -1872, -72, 700},
                                      {90, -1902, -102, 500},
                                      {120, -1932, -132, 600},
                                      {150, -1962, -162, 800},
                                      {180, -1992, -192, 1000},
                                      {210, -2022, -222, 800},
                                      {240, -2052, -252, 600},
                                      {270, -2082, -282, 500},
                                      {300, -2112, -312, 1000},
                                      {330, -2142, -342, 500},
                                      {360, -2172, -12, 2000}}};

// The face's sector k rests under the pointer at 30k - 12 degrees (modulo 360).
int sectorAt(float resting) {
    // Ten extra turns make the sum positive before the remainder is taken, because % keeps a
    // negative sign in C++. For -42 this is 3570, which leaves 330 and so sector 11; -12 leaves 0
    // and sector 0.
    const int turned = (static_cast<int>(resting) + 12 + 360 * 10) % 360;
    return turned / 30;
}

TEST(FortuneWheelRuleTest, EachDrawnAngleRestsOnTheSectorThatShowsItsPrize) {
    for (const Row& row : kTable) {
        const Rule::Spin spin = Rule::forAngle(row.drawn);
        EXPECT_EQ(spin.finalAngle, row.finalAngle) << row.drawn;
        EXPECT_EQ(spin.restingAngle, row.resting) << row.drawn;
        EXPECT_EQ(spin.prize, row.prize) << row.drawn;
        const int k = sectorAt(row.resting);
        // The angles are whole numbers that a float holds exactly, so comparing the remainder with
        // 0 needs no tolerance.
        EXPECT_EQ(std::fmod(row.resting + 12.0F, 30.0F), 0.0F)
            << "rests on the middle of a sector, not between two: " << row.resting;
        EXPECT_EQ(Rule::sectorPrizes[static_cast<std::size_t>(k)], row.prize)
            << "the face under the pointer at " << row.resting;
    }
}

TEST(FortuneWheelRuleTest, PrizeRuleTakesTheRestingAngleAsAWholeNumber) {
    struct Case {
        float resting;
        int prize;
    };
    // The fraction is cut off towards zero, so -12.9 counts as -12 and pays 2000, and -252.4
    // counts as -252 and pays 600. The angles -11, 12 and 0 match no special prize and fall back
    // to 500.
    for (const Case& c : {Case{-12.9F, 2000}, Case{-72.0F, 700}, Case{-11.0F, 500},
                          Case{12.0F, 500}, Case{-252.4F, 600}, Case{0.0F, 500}}) {
        EXPECT_EQ(Rule::prizeFor(c.resting), c.prize) << c.resting;
    }
}

TEST(FortuneWheelRuleTest, TwelveThousandDrawsComeUpAboutEvenly) {
    // A fixed seed repeats the same draws on each run, so the result does not vary by chance.
    SeededRandom random(20261224);
    std::map<float, int> byAngle;
    std::map<int, int> byPrize;
    constexpr int kDraws = 12000;
    for (int i = 0; i < kDraws; ++i) {
        const Rule::Spin spin = Rule::draw(random);
        ++byAngle[spin.drawnAngle];
        ++byPrize[spin.prize];
    }
    ASSERT_EQ(byAngle.size(), 12U);
    // Four standard deviations of a count with chance p in kDraws draws.
    const auto allowance = [](double p) { return 4.0 * std::sqrt(kDraws * p * (1.0 - p)); };
    for (const auto& [angle, count] : byAngle) {
        // Each angle is expected 1000 times, and the allowance for a chance of 1/12 is about 121
        // either way.
        EXPECT_NEAR(count, kDraws / 12, allowance(1.0 / 12)) << "angle " << angle;
    }
    // The share is the number of drawn angles that pay the prize, and the shares add up to twelve.
    // For 500 it is four, so about 4000 draws are expected, give or take 207.
    const std::map<int, int> twelfths{{500, 4}, {600, 2}, {700, 1}, {800, 2}, {1000, 2}, {2000, 1}};
    for (const auto& [prize, share] : twelfths) {
        EXPECT_NEAR(byPrize[prize], share * kDraws / 12, allowance(share / 12.0))
            << "prize " << prize;
    }
}

TEST(FortuneWheelRuleTest, EaseStartsAndEndsStillAndReachesTheFinalAngleExactly) {
    EXPECT_EQ(Rule::ease(0.0F), 0.0F);
    EXPECT_EQ(Rule::ease(1.0F), 1.0F);
    EXPECT_FLOAT_EQ(Rule::ease(0.5F), 0.5F);
    // Progress outside 0 to 1 is held at the ends, so a late last frame cannot carry the wheel
    // past its angle.
    EXPECT_EQ(Rule::ease(-0.2F), 0.0F);
    EXPECT_EQ(Rule::ease(1.3F), 1.0F);
    // The speed half-way is 1.875; at either end it falls to nothing.
    constexpr float h = 0.01F;
    // Even a cubic ease, 3t² - 2t³, would give about 0.03 here and fail, so the limit asks for a
    // gentler start than that.
    EXPECT_LT(Rule::ease(h) / h, 2e-3F) << "no speed at the start";
    EXPECT_LT((1.0F - Rule::ease(1.0F - h)) / h, 2e-3F) << "no speed at the end";
    float before = 0.0F;
    for (int i = 1; i <= 100; ++i) {
        const float e = Rule::ease(static_cast<float>(i) / 100.0F);
        EXPECT_GT(e, before) << "turns one way only, step " << i;
        before = e;
    }
    // At four seconds and later the result must be the final angle itself, with no rounding left
    // over, since these checks compare exactly.
    EXPECT_EQ(Rule::angleAt(-12.0F, -2172.0F, 4.0F), -2172.0F);
    EXPECT_EQ(Rule::angleAt(-12.0F, -2172.0F, 9.0F), -2172.0F);
    EXPECT_EQ(Rule::angleAt(-12.0F, -2172.0F, 0.0F), -12.0F);
    EXPECT_FLOAT_EQ(Rule::angleAt(0.0F, -1842.0F, 2.0F), -921.0F);
}

}  // namespace
}  // namespace th
