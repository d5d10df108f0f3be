// The aids at the player's seat: the only legal card plays itself, and a settled rest of the
// round can be claimed, played out at once with the same record and settlement as by hand.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "TrickStepFixture.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "displays/ScoreHistory.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "players/Bot.h"
#include "players/ClaimProof.h"
#include "players/ExpertTable.h"
#include "players/ForcedCardPlay.h"
#include "players/TableClaim.h"
#include "profile/PlayerStats.h"
#include "profile/UserProfileManager.h"
#include "screens/game/OpponentHandFan.h"
#include "services/image/ImageCodec.h"
#include "shell/CardModel.h"
#include "shell/ForcedCards.h"
#include "table/RoundHistory.h"
#include "table/RoundSave.h"

namespace th {
namespace {

// Plays whole rounds headlessly to check the aids for the player at seat 3: the forced card that
// plays itself, the claim button, and a claimed round against the same deal tapped out. A test
// empties the store with restart where it needs another deal, writes its settings before opening
// the table, and lets playUntilTurn step the game to a turn of interest. For the comparison,
// settled runs on to the score card and copies the outcome. It reads shared static state as well
// as the store, so a result has to be taken before the next restart.
class TableAidsTest : public TrickStepFixture {
  protected:
    // A fresh app and store with the same seeds, or with another deal.
    void restart(std::uint64_t dealSeed = 7) {
        // The old app goes down before its store and random sources are replaced, so nothing of it
        // runs on the new ones. SetUp then starts from the emptied store, which means any setting
        // a test wrote earlier is gone.
        TearDown();
        store = MemorySettingsStore{};
        random = SeededRandom{dealSeed};
        // Keeps the fixture's own seed whatever the deal, so two restarts with the same dealSeed
        // differ in nothing random.
        cosmetic = SeededRandom{11};
        SetUp();
    }

    [[nodiscard]] bool shown(const std::string& name) const {
        // A name the driver cannot find counts as not shown, just like an inactive object.
        return driver->isActive(name).value_or(false);
    }
    [[nodiscard]] std::vector<CardValue> legal() {
        return TrickRules::legalMoves(user().myHand, table().currentTrick);
    }
    [[nodiscard]] SeatView playersRecord() {
        return expertNow()->viewOf(table(), 3, user().myHand, false);
    }
    [[nodiscard]] TableClaim& claim() { return *table().getComponent<TableClaim>(); }

    // Plays on, the player tapping its first legal card, until the player's turn holds `when`.
    bool playUntilTurn(const std::function<bool()>& when) {
        // The cap turns a condition that never comes true into a false return instead of an
        // endless loop; a closed table ends the search as well.
        for (int limit = 0; limit < 20000 && tableNow() != nullptr; ++limit) {
            if (playersTurn()) {
                driver->frame();  // the table's aids look at the turn in its first frame
                // The turn is tested again because the frame just run may already have moved the
                // game on.
                if (playersTurn() && when()) {
                    return true;
                }
            }
            step();
            // A fatal assertion inside step only leaves step itself, so the loop has to look for
            // it and stop.
            if (HasFatalFailure()) {
                return false;
            }
        }
        return false;
    }

    // Holds copies, not references, so the claimed round's outcome outlives the restart that plays
    // the same deal again.
    struct Settled {
        int coins = 0;
        int matches = 0;
        int wins = 0;
        int winCoin = 0;
        std::vector<LedgerEntry> ledger;
        std::array<int, 3> scores{};
        std::optional<RoundRecord> round;
        PlayerStats stats;
        bool saveLeft = false;
    };

    // The round's end as the store, the score card and the round's record keep it.
    Settled settled() {
        // A timeout here marks the test as failed but does not stop it; the values below are still
        // collected.
        runUntil([&] { return engine->screens().currentName() == "Scorecard"; }, 120.0,
                 "the score card");
        Settled s;
        s.coins = UserProfileManager::Coins();
        s.matches = UserProfileManager::TotalMatches();
        s.wins = UserProfileManager::MatchWin();
        s.winCoin = UserProfileManager::WinCoin();
        s.ledger = store.ledger(1000);
        for (int seat = 1; seat <= 3; ++seat) {
            s.scores[static_cast<std::size_t>(seat - 1)] = ScoreHistory::scoreOf(seat, 0);
        }
        if (const RoundRecord* r = RoundHistory::latest()) {
            s.round = *r;
        }
        s.stats = PlayerStats::load(store);
        s.saveLeft = RoundSave::load(store).round.has_value();
        return s;
    }
};

TEST_F(TableAidsTest, TheOnlyLegalCardPlaysItselfAfterThePauseUnlessTurnedOff) {
    struct Case {
        const char* name;
        std::optional<int> stored;  // none: a store that never had the setting
        bool playsItself;
    };
    const std::vector<Case> cases{
        {"a fresh store", std::nullopt, true},
        {"turned on", ForcedCards::kOn, true},
        {"turned off", ForcedCards::kOff, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        // An empty value leaves the key unwritten, so the first case tests the default and not a
        // stored choice.
        if (c.stored) {
            store.setInt(ForcedCards::KEY, *c.stored);
        }
        openFirstRound();
        // A turn with a choice waits for the player whatever the setting.
        ASSERT_TRUE(playUntilTurn([this] { return legal().size() > 1; }));
        const std::size_t choosing = user().myHand.size();
        driver->advance(3.0);
        ASSERT_TRUE(playersTurn());
        EXPECT_EQ(user().myHand.size(), choosing);

        ASSERT_TRUE(playUntilTurn([this] { return legal().size() == 1; }));
        const CardValue forced = legal().front();
        // The count so far is also the index of the next play, so plays()[plays] below is the
        // player's card even if the opponents have answered it by then.
        const std::size_t plays = expertNow()->plays().size();
        // Half the pause must change nothing. The second advance brings the total to one and a
        // half pauses plus half a second, well past the moment the card is due.
        driver->advance(ForcedCardPlay::kPauseSeconds * 0.5);
        EXPECT_EQ(expertNow()->plays().size(), plays) << "not before the pause";
        driver->advance(ForcedCardPlay::kPauseSeconds + 0.5);
        if (c.playsItself) {
            ASSERT_GT(expertNow()->plays().size(), plays);
            EXPECT_EQ(expertNow()->plays()[plays], Move(forced, 3));
        } else {
            EXPECT_EQ(expertNow()->plays().size(), plays);
            EXPECT_TRUE(playersTurn()) << "the table waits for the tap";
        }
    }
}

TEST_F(TableAidsTest, TheClaimButtonShowsExactlyWhenTheRecordProvesTheRest) {
    // With forced cards off, turns with a single legal card also wait for the player, so the
    // button is checked on those turns too.
    store.setInt(ForcedCards::KEY, ForcedCards::kOff);
    int shownTurns = 0;
    int hiddenTurns = 0;
    openFirstRound();
    while (tableNow() != nullptr && !TableState::isTerminal()) {
        // The condition is met on every turn of the player, so this stops at each one after the
        // frame in which the aids have looked at it. False means the round ended first.
        if (!playUntilTurn([] { return true; })) {
            break;
        }
        // The proof is worked out afresh from seat 3's view, so the button is measured against the
        // record and not against its own component's answer.
        const bool proven = ClaimProof().rest(playersRecord()).has_value();
        EXPECT_EQ(shown("ClaimButton"), proven) << user().myHand.size() << " cards in hand";
        (proven ? shownTurns : hiddenTurns) += 1;
        // Plays the card of this turn; without it the next search would stop at the same turn
        // again.
        step();
    }
    // Both kinds of turn must occur, or a button that is always shown or always hidden could pass.
    EXPECT_GT(shownTurns, 0);
    EXPECT_GT(hiddenTurns, 0);
}

TEST_F(TableAidsTest, AClaimEndsTheRoundWithTheProvenTricksAndSettlesAsIfPlayedOut) {
    store.setInt(ForcedCards::KEY, ForcedCards::kOff);
    // The first turn that offers a claim, with more than one trick still to play.
    const auto claimable = [this] {
        return claim().proven().has_value() && user().myHand.size() >= 2;
    };
    // The first of these deals that offers one; the seeds give some within the first few.
    std::uint64_t seed = 7;
    bool offered = false;
    // The step adds nothing once a claim is offered, so seed still names that deal: if 9 offers
    // one, seed stays 9 and the later restart deals 9 again.
    for (; seed < 60 && !offered; seed += offered ? 0 : 1) {
        restart(seed);
        store.setInt(ForcedCards::KEY, ForcedCards::kOff);
        openFirstRound();
        offered = playUntilTurn(claimable);
    }
    ASSERT_TRUE(offered) << "no claim with two tricks left in any of the deals";
    // Both arrays are copied before the tap because the counts move on as the claimed tricks fall.
    // A seat with 4 tricks taken and 2 proven must end with 6.
    const std::array<int, 3> before = TableState::tricksTaken;
    const std::array<int, 3> rest = *claim().proven();
    ASSERT_TRUE(shown("ClaimButton"));
    // With the variable set to a file path the table is saved there as a PNG to look at; the
    // checks do not depend on it.
    if (const char* file = std::getenv("THREEHANDS_TEST_SHOT")) {
        OffscreenRenderer renderer(static_cast<int>(Canvas::kWidth),
                                   static_cast<int>(Canvas::kHeight));
        EXPECT_TRUE(savePng(renderer.render(engine->scene()), file));
    }
    ASSERT_TRUE(driver->tap("ClaimButton"));
    EXPECT_FALSE(shown("ClaimButton"));
    driver->frame();
    // The opponents' cards lie open while they fall.
    for (int seat = 1; seat <= 2; ++seat) {
        const std::vector<CardValue> held = bot(seat)->cards();
        const OpponentHandFan* fan =
            engine->find("Hand Fan " + std::to_string(seat))->getComponent<OpponentHandFan>();
        ASSERT_NE(fan, nullptr);
        for (std::size_t i = 0; i < held.size(); ++i) {
            const Image* image = fan->cards[i]->getComponent<Image>();
            EXPECT_EQ(image->picture(), cardsNow()->getCardFace(held[i].suit, held[i].rank))
                << "seat " << seat << " card " << i;
        }
    }
    if (const char* file = std::getenv("THREEHANDS_TEST_SHOT")) {
        driver->advance(0.1);
        OffscreenRenderer renderer(static_cast<int>(Canvas::kWidth),
                                   static_cast<int>(Canvas::kHeight));
        EXPECT_TRUE(savePng(renderer.render(engine->scene()), std::string(file) + ".open.png"));
    }
    // The player's taps are not needed again.
    ASSERT_TRUE(runUntil([] { return TableState::isTerminal(); }, 20.0, "the claimed round's end"));
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_EQ(TableState::tricksTaken[s], before[s] + rest[s]) << "seat " << s + 1;
    }
    const Settled claimed = settled();

    // The same deal played out by taps, the player's cards the same lowest ones.
    restart(seed);
    // The restart emptied the store, so the setting is written again; both runs must be played
    // under the same one.
    store.setInt(ForcedCards::KEY, ForcedCards::kOff);
    openFirstRound();
    while (tableNow() != nullptr && !TableState::isTerminal()) {
        step();
    }
    const Settled played = settled();
    EXPECT_EQ(claimed.coins, played.coins);
    EXPECT_EQ(claimed.matches, played.matches);
    EXPECT_EQ(claimed.wins, played.wins);
    EXPECT_EQ(claimed.winCoin, played.winCoin);
    EXPECT_EQ(claimed.ledger.size(), played.ledger.size());
    // A difference in length is reported above without ending the test, so the loop stops at the
    // shorter ledger to stay in range.
    for (std::size_t i = 0; i < std::min(claimed.ledger.size(), played.ledger.size()); ++i) {
        EXPECT_EQ(claimed.ledger[i].reason, played.ledger[i].reason) << i;
        EXPECT_EQ(claimed.ledger[i].amount, played.ledger[i].amount) << i;
        EXPECT_EQ(claimed.ledger[i].balance, played.ledger[i].balance) << i;
    }
    EXPECT_EQ(claimed.scores, played.scores);
    ASSERT_TRUE(claimed.round.has_value());
    // The claimed tricks must be in the record like tapped ones, making the full ten.
    EXPECT_EQ(claimed.round->tricks.size(), 10U);
    EXPECT_TRUE(claimed.round->finished);
    EXPECT_EQ(claimed.round, played.round);
    EXPECT_EQ(claimed.stats, played.stats);
    EXPECT_FALSE(claimed.saveLeft) << "no round in play is left to resume";
    EXPECT_EQ(engine->time().timeScale(), 1.0) << "the score card runs at the game's own pace";
}

}  // namespace
}  // namespace th
