// The rules a record moves by: one up, the cut of ten, one back, and a row's pin at the target.
#include "rewards/ProgressRule.h"

#include <gtest/gtest.h>

#include <climits>

namespace th {
namespace {

TEST(ProgressRuleTest, CutsTenNotBelowZeroAndAlwaysUnclaims) {
    struct Case {
        ProgressRecord before;
        ProgressRecord after;
    };
    const Case cases[] = {
        {{7, true}, {0, false}},  {{25, true}, {15, false}}, {{10, false}, {0, false}},
        {{11, true}, {1, false}}, {{0, false}, {0, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ProgressRule::cut(c.before), c.after) << c.before.toText();
    }
}

TEST(ProgressRuleTest, CountsOneUpKeepingTheClaimAndStopsAtTheTop) {
    EXPECT_EQ(ProgressRule::incremented({3, true}), (ProgressRecord{4, true}));
    EXPECT_EQ(ProgressRule::incremented({INT_MAX, false}), (ProgressRecord{INT_MAX, false}));
    EXPECT_EQ(ProgressRule::stepBack({3, true}), (ProgressRecord{2, false}));
    EXPECT_EQ(ProgressRule::stepBack({0, false}), (ProgressRecord{0, false}));
}

TEST(ProgressRuleTest, ARowPinsProgressAtTheTargetAndClaimsOnlyWhatIsDone) {
    struct Case {
        ProgressRecord stored;
        int condition;
        ProgressRecord shown;
        bool done;
        bool claimable;
    };
    const Case cases[] = {
        {{12, false}, 10, {10, false}, true, true},  // past the target: pinned, claimable
        {{10, true}, 10, {10, true}, true, false},   // claimed stays claimed
        {{9, false}, 10, {9, false}, false, false}, {{0, false}, 1, {0, false}, false, false},
        {{3, true}, 5, {3, true}, false, false},     // cut below the target since a claim
        {{-4, false}, 3, {0, false}, false, false},  // never below nothing
    };
    for (const Case& c : cases) {
        const ProgressRule::Shown s = ProgressRule::shown(c.stored, c.condition);
        EXPECT_EQ(s.record, c.shown) << c.stored.toText();
        EXPECT_EQ(s.done, c.done) << c.stored.toText();
        EXPECT_EQ(s.claimable, c.claimable) << c.stored.toText();
    }
    EXPECT_EQ(ProgressRule::claimed(10), (ProgressRecord{10, true}));
}

}  // namespace
}  // namespace th
