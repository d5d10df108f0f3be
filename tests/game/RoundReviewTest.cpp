// The round review against what the table did, and a deal played again from it.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TrickStepFixture.h"
#include "assets/ArtCatalog.h"
#include "assets/CardFaceLook.h"
#include "assets/CardFacePainter.h"
#include "assets/FaceLayout.h"
#include "cards/Deck.h"
#include "displays/RoundResult.h"
#include "displays/RoundReview.h"
#include "displays/ScoreHistory.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "players/AutoPlayer.h"
#include "profile/PlayerStats.h"
#include "profile/UserProfileManager.h"
#include "rewards/AchievementCatalog.h"
#include "rewards/ProgressRecord.h"
#include "screens/scorecard/RoundReviewLayout.h"
#include "shell/Tips.h"
#include "shell/WindowManager.h"
#include "table/DealReplay.h"
#include "table/Dealer.h"
#include "table/RoundHistory.h"

namespace th {
namespace {

using Hand = std::vector<CardValue>;

// Takes its argument by value, so the caller's hand keeps its order. Sorting by suit and then rank
// lets two hands compare equal when they hold the same cards, however differently these were dealt
// or played.
Hand sorted(Hand hand) {
    std::sort(hand.begin(), hand.end(), [](CardValue a, CardValue b) {
        return a.suit != b.suit ? a.suit < b.suit : a.rank < b.rank;
    });
    return hand;
}

// Each seat's ten cards as the deck of the deal number hands them out: five to each seat in
// the order of the targets 5, 3, 2, two more each after a deferral, then the rest.
std::array<Hand, 3> dealtHands(const RoundRecord& round) {
    // The deck must be built from the recorded number and the recorded sevens rule together, since
    // both go into it. The cards are then drawn strictly in turn, so one card drawn out of order
    // would shift every later one.
    SeededRandom dice(round.dealNumber);
    Deck deck(round.sevensAreHigh, dice);
    std::vector<int> flights{5};
    // A second flight of two belongs to each naming other than Named, because the deal then went
    // on before trump was settled.
    if (round.naming != RoundRecord::Naming::Named) {
        flights.push_back(2);
    }
    // The last flight is whatever remains, split three ways. With 30 cards that is (30 - 15) / 3 =
    // 5 after a named trump, or (30 - 21) / 3 = 3 after a flight of two, so each seat ends with
    // ten. The size is read before push_back adds the new entry.
    flights.push_back((Deck::kCardCount - 3 * (flights.size() == 1 ? 5 : 7)) / 3);
    std::array<Hand, 3> hands;
    for (const int flight : flights) {
        for (const int target : {5, 3, 2}) {
            // Turns a target into the index of the seat that has it: with targets {2, 3, 5},
            // target 5 is at index 2, which is seat 3, so that seat is served first. A target that
            // is absent gives index 3, and hands.at() throws.
            const auto seat = static_cast<std::size_t>(
                std::find(round.targets.begin(), round.targets.end(), target) -
                round.targets.begin());
            for (int i = 0; i < flight; ++i) {
                hands.at(seat).push_back(deck.dealCardValue());
            }
        }
    }
    return hands;
}

// The cards each seat played over the round.
std::array<Hand, 3> playedHands(const RoundRecord& round) {
    std::array<Hand, 3> hands;
    for (const RoundRecord::Trick& trick : round.tricks) {
        for (std::size_t s = 0; s < 3; ++s) {
            hands.at(s).push_back(trick.cards.at(s));
        }
    }
    return hands;
}

// The dealt hands with the recorded exchanges applied, card pair by card pair.
std::array<Hand, 3> afterExchanges(const RoundRecord& round) {
    // Starts from the hands as dealt and applies the exchanges in recorded order, because a later
    // exchange may move a card that an earlier one brought in. Puller and giver are seat numbers
    // from 1, hence the minus one.
    std::array<Hand, 3> hands = dealtHands(round);
    for (const RoundRecord::Exchange& e : round.exchanges) {
        Hand& puller = hands.at(static_cast<std::size_t>(e.puller - 1));
        Hand& giver = hands.at(static_cast<std::size_t>(e.giver - 1));
        // Pairs pulled[k] with given[k], so both lists must be equally long; the exchange test
        // checks this before it calls here. An exchange recorded without cards runs no pass and
        // leaves both hands alone.
        for (std::size_t k = 0; k < e.pulled.size(); ++k) {
            // Both positions are looked up before either is overwritten. Each card then takes the
            // other's place, so neither hand changes size.
            const auto out = std::find(giver.begin(), giver.end(), e.pulled[k]);
            const auto back = std::find(puller.begin(), puller.end(), e.given[k]);
            EXPECT_NE(out, giver.end()) << "a pulled card the giver never held";
            EXPECT_NE(back, puller.end()) << "a card given back the puller never held";
            // The expectations above only note the failure and let the code run on, so this guard
            // keeps the swap from writing through an end iterator.
            if (out == giver.end() || back == puller.end()) {
                continue;
            }
            *out = e.given[k];
            *back = e.pulled[k];
        }
    }
    return hands;
}

// Shared by the tests below: one helper plays a round while comparing the record with the table,
// another compares the open review with a record. A failed ASSERT in a helper ends only that
// helper, and the calling test carries on.
class RoundReviewTest : public TrickStepFixture {
  protected:
    // Plays the round out, checking each trick as it is noted against the table's own.
    void playRoundChecked() {
        for (int trick = 1; trick <= 10; ++trick) {
            ASSERT_TRUE(untilTrickDecided()) << "trick " << trick;
            const RoundRecord* noted = RoundHistory::inProgress();
            ASSERT_NE(noted, nullptr);
            // The record is read while the round is still running, so after trick n it must hold
            // exactly n tricks: none missing, and none noted twice.
            ASSERT_EQ(noted->tricks.size(), static_cast<std::size_t>(trick));
            const RoundRecord::Trick& last = noted->tricks.back();
            const std::vector<Move>& played = table().lastTrick();
            EXPECT_EQ(last.leader, played.front().playerID);
            EXPECT_EQ(last.winner, table().lastTrickWinner());
            for (const Move& m : played) {
                // The table lists a trick in the order of play, the record by seat. If seat 2
                // leads, its card is first in played but sits at index 1 of cards.
                EXPECT_EQ(last.cards.at(static_cast<std::size_t>(m.playerID - 1)), m.cardValue);
            }
            // Compared after every trick rather than once at the end, so a trump or deal number
            // that changed during play would show at the trick where it happened.
            EXPECT_EQ(noted->trumpSuit, table().trumpSuit);
            EXPECT_EQ(noted->dealNumber, dealerNow()->dealNumber);
        }
        untilScoreCard();
    }

    void untilScoreCard() {
        runUntil([&] { return engine->screens().currentName() == "Scorecard"; }, 900.0,
                 "the score card");
        driver->frame();  // its objects started
    }

    // expectReviewShows() draws its expected faces from this number and does not read the store,
    // so a test that stores another card_Face must set this to the same value.
    int wornSet_ = 0;  // the card faces the player wears

    // Dereferences what it finds without a check, so call it only when the score card's objects
    // exist. It also works while the review is closed, which the isOpen() checks rely on.
    [[nodiscard]] RoundReview& review() const {
        return *engine->find("Round Review")->getComponent<RoundReview>();
    }

    // What the open review shows is the round as recorded: heading, trump, every trick.
    void expectReviewShows(const RoundRecord& round) {
        const RoundReview& r = review();
        ASSERT_TRUE(r.isOpen());
        const RoundReviewText::Names names = RoundReview::seatNames();
        EXPECT_NE(r.heading->text().find(std::to_string(round.dealNumber)), std::string::npos);
        EXPECT_EQ(r.trump->text(), RoundReviewText::trumpLine(round, names));
        // Only the first exchange line is compared here; the exchange test below goes through all
        // of them.
        EXPECT_EQ(r.exchange[0]->text(), RoundReviewText::exchangeLines(round, names)[0]);
        // Expects a complete round: tricks.at(k) throws if the record has fewer tricks than the
        // review has rows.
        for (std::size_t k = 0; k < RoundReview::kRows; ++k) {
            const RoundRecord::Trick& trick = round.tricks.at(k);
            const RoundReview::TrickRow& row = r.rows.at(k);
            EXPECT_EQ(row.taken->text(), RoundReviewText::takenBy(trick, names));
            EXPECT_EQ(row.led->text(), RoundReviewText::ledBy(trick, names));
            for (std::size_t c = 0; c < 3; ++c) {
                // Columns need not follow seat order, so the seat comes from seatOf(). Seats count
                // from 1, while the recorded cards are indexed from 0.
                const int seat = RoundReview::seatOf(c);
                const CardValue card = trick.cards.at(static_cast<std::size_t>(seat - 1));
                // The small face of the card, drawn in the look of the set the player wears.
                const int face = FaceLayout::index(card.suit, card.rank);
                const Picture worn = CardFacePainter::paintSmall(
                    CardFaceLook::get(wornSet_), FaceLayout::suit(face), FaceLayout::rank(face));
                ASSERT_NE(row.cards.at(c)->picture(), nullptr);
                // Compares the pixels themselves, so a wrong card and the right card in another
                // set's look both fail.
                EXPECT_EQ(row.cards.at(c)->picture()->rgba, worn.rgba) << "trick " << k + 1;
                EXPECT_EQ(row.frames.at(c)->activeSelf(), trick.winner == seat);
            }
        }
    }
};

TEST_F(RoundReviewTest, TheReviewShowsEveryTrickTheTrumpAndTheDealOfTheRound) {
    openFirstRound();
    playRoundChecked();
    const RoundRecord* round = RoundHistory::latest();
    ASSERT_NE(round, nullptr);
    EXPECT_TRUE(round->finished);
    EXPECT_EQ(round->tricks.size(), 10U);
    EXPECT_TRUE(round->exchanges.empty()) << "a game's first round has nothing to settle";
    EXPECT_EQ(round->trumpChooser, 3);
    // The deal number is the deck's whole seed: it gives the very cards each seat played.
    for (std::size_t s = 0; s < 3; ++s) {
        // Compared per seat, not over the whole deck: the right thirty cards handed to the wrong
        // seats would still fail.
        EXPECT_EQ(sorted(dealtHands(*round).at(s)), sorted(playedHands(*round).at(s)))
            << "seat " << s + 1;
    }
    // The card says what the round meant for the player, as the coins moved.
    EXPECT_EQ(label("Round Result"), RoundResult::line(round->balances, GameData::BetChips, false));
    const std::vector<LedgerEntry> ledger = store.ledger(1);
    ASSERT_FALSE(ledger.empty());
    // The newest ledger row decides what was paid. If it is not a payout, the round paid nothing
    // and the amount counts as 0.
    const int paid = ledger.front().reason == "payout" ? ledger.front().amount : 0;
    const std::string& said = label("Round Result");
    // Ties the wording to the coins. With a stake of 500, a line with "won" must go with 1500
    // paid, one with "back" with 500, and any other line with 0.
    EXPECT_EQ(paid, said.find("won") != std::string::npos    ? 3 * GameData::BetChips
                    : said.find("back") != std::string::npos ? GameData::BetChips
                                                             : 0)
        << said;
    EXPECT_FALSE(review().isOpen());
    ASSERT_TRUE(driver->tap(RoundReviewLayout::kOpenButton));
    expectReviewShows(*round);
    ASSERT_TRUE(driver->tap(RoundReviewLayout::kCloseButton));
    EXPECT_FALSE(review().isOpen());
    // The back key closes it too, and leaves the score card where it was.
    ASSERT_TRUE(driver->tap(RoundReviewLayout::kOpenButton));
    ASSERT_TRUE(review().isOpen());
    driver->back();
    EXPECT_FALSE(review().isOpen());
    EXPECT_EQ(engine->screens().currentName(), "Scorecard");
}

TEST_F(RoundReviewTest, TheReviewShowsTheCardsInTheFacesThePlayerWears) {
    store.setInt("card_Face", 3);
    wornSet_ = 3;
    openFirstRound();
    playRoundChecked();
    ASSERT_TRUE(driver->tap(RoundReviewLayout::kOpenButton));
    expectReviewShows(*RoundHistory::latest());
}

TEST_F(RoundReviewTest, PlayingTheDealAgainDealsTheSameHandsWithNothingAtStake) {
    openFirstRound();
    playRoundChecked();
    // A copy, because latest() gives the replayed round once that has been played, and the two are
    // compared further down.
    const RoundRecord original = *RoundHistory::latest();
    const int betBefore = GameData::BetChips;
    const int roundsBefore = GameData::Round;
    const int coins = UserProfileManager::Coins();
    // The argument caps the rows returned, so it must stay well above what the test writes; at the
    // cap, an added row would not change the count.
    const std::size_t ledgerRows = store.ledger(10000).size();
    const PlayerStats stats = PlayerStats::load(store);
    ASSERT_TRUE(driver->tap(RoundReviewLayout::kOpenButton));
    ASSERT_TRUE(driver->tap(RoundReviewLayout::kPlayAgainButton));
    // The game has rounds to go: it is asked first.
    ASSERT_TRUE(driver->tap("Replay QuestionYes"));

    runUntil([&] { return tableNow() != nullptr; }, 10.0, "the replayed table");
    // The table exists before its trump panel is up, so the panel is awaited separately. A result
    // of 0 is taken to mean that it never showed.
    ASSERT_NE(frameWhen([&] { return table().getComponent<TrumpSelection>()->panelShown(); },
                        "the trump panel"),
              0U);
    EXPECT_TRUE(DealReplay::playing());
    // Leaving a replay costs nothing, and the question says so.
    driver->pressBack();
    driver->releaseBack();
    EXPECT_EQ(label("QuitCanvas/Dialog/Text"), WindowManager::kReplayLeft);
    ASSERT_TRUE(driver->tap("QuitNo"));
    EXPECT_EQ(dealerNow()->dealNumber, original.dealNumber);
    EXPECT_EQ(GameData::tricksRequired, original.targets);
    // The same five cards to name trump from, named the same way.
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(original.trumpSuit)));
    playRoundChecked();

    const RoundRecord& again = *RoundHistory::latest();
    EXPECT_TRUE(again.replay);
    EXPECT_EQ(again.dealNumber, original.dealNumber);
    // The tricks may fall differently the second time, so only the ten cards each seat held are
    // compared, not their order of play.
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_EQ(sorted(playedHands(again).at(s)), sorted(playedHands(original).at(s)))
            << "seat " << s + 1;
    }
    EXPECT_EQ(UserProfileManager::Coins(), coins);
    EXPECT_EQ(store.ledger(10000).size(), ledgerRows) << "no coin moved";
    EXPECT_EQ(PlayerStats::load(store), stats) << "no statistics moved";
    // Still the one round played for real; the replay must not count as a second.
    EXPECT_EQ(ScoreHistory::finishedRounds(), 1);
    EXPECT_NE(label("Game Summary").find("played again"), std::string::npos);
    EXPECT_EQ(label("Round Result"), "A deal played again: no coins at stake");
    EXPECT_EQ(store.getInt(Tips::KEY), Tips::kFirstGame)
        << "a deal played again does not end the first game's tips";

    // Past the replay the game's own stake and rounds come back, and a new game starts.
    ASSERT_TRUE(driver->tap("Next Round Button"));
    EXPECT_FALSE(DealReplay::playing());
    EXPECT_EQ(GameData::BetChips, betBefore);
    EXPECT_EQ(GameData::Round, roundsBefore);
    EXPECT_EQ(ScoreHistory::finishedRounds(), 0);
}

TEST_F(RoundReviewTest, ADealPlayedAgainMovesNoAchievementOrQuest) {
    // Every id needs a stored record before play starts, so that the snapshots compare real texts
    // and progressOf() has something to parse.
    AchievementCatalog::writeMissingRecords(store);
    // Takes a snapshot of the raw stored text for every achievement and quest id. Comparing whole
    // texts catches a change in any part of a record, not just in its progress.
    const auto records = [&] {
        std::map<int, std::string> out;
        for (const auto* list :
             {&AchievementCatalog::achievements(), &AchievementCatalog::questPool()}) {
            for (const auto& a : *list) {
                out[a.id] = store.getString(std::to_string(a.id));
            }
        }
        return out;
    };
    const auto progressOf = [&](int id) {
        return ProgressRecord::parse(store.getString(std::to_string(id))).progress;
    };
    openFirstRound();  // the player names Clubs
    playRoundChecked();
    const RoundRecord original = *RoundHistory::latest();
    // Fatal on purpose: the check on id 105 below means something only if Clubs, suit 1, was
    // named.
    ASSERT_EQ(original.trumpSuit, 1);
    EXPECT_EQ(progressOf(1), 1) << "the round counts as dealt";
    EXPECT_EQ(progressOf(105), 1) << "and Clubs as named";
    // Taken after the real round, which itself moved progress, so any later difference comes from
    // the replay alone.
    const std::map<int, std::string> before = records();

    ASSERT_TRUE(driver->tap(RoundReviewLayout::kOpenButton));
    ASSERT_TRUE(driver->tap(RoundReviewLayout::kPlayAgainButton));
    ASSERT_TRUE(driver->tap("Replay QuestionYes"));
    runUntil([&] { return tableNow() != nullptr; }, 10.0, "the replayed table");
    ASSERT_NE(frameWhen([&] { return table().getComponent<TrumpSelection>()->panelShown(); },
                        "the trump panel"),
              0U);
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(original.trumpSuit)));
    playRoundChecked();
    // Without this the comparison could pass or fail for an ordinary round and say nothing about
    // replays.
    ASSERT_TRUE(RoundHistory::latest()->replay);
    const std::map<int, std::string> after = records();
    for (const auto& [id, text] : before) {
        EXPECT_EQ(after.at(id), text) << "id " << id;
    }
}

TEST_F(RoundReviewTest, PlayingTheDealAgainInTheMiddleOfAGameAsksFirstWithNoReady) {
    openFirstRound();
    playRoundChecked();
    ASSERT_EQ(ScoreHistory::finishedRounds(), 1);
    ASSERT_TRUE(driver->tap(RoundReviewLayout::kOpenButton));
    struct Answer {
        const char* name;
        std::function<void()> give;
    };
    // Three ways to decline, Enter among them. Each must leave the review open, because the next
    // pass taps Play Again from there.
    const std::vector<Answer> answers{
        {"No", [&] { ASSERT_TRUE(driver->tap("Replay QuestionNo")); }},
        {"Enter", [&] { driver->key(Key::Enter); }},
        {"back key", [&] { driver->back(); }},
    };
    for (const Answer& answer : answers) {
        SCOPED_TRACE(answer.name);
        ASSERT_TRUE(driver->tap(RoundReviewLayout::kPlayAgainButton));
        ASSERT_TRUE(review().askingToPlayAgain());
        EXPECT_EQ(label("Replay Question/Dialog/Text"),
                  "The game under way ends here and its scores are cleared.");
        answer.give();
        driver->advance(0.5);
        EXPECT_FALSE(review().askingToPlayAgain());
        EXPECT_TRUE(review().isOpen()) << "the review stays where it was";
        EXPECT_EQ(engine->screens().currentName(), "Scorecard");
        EXPECT_FALSE(DealReplay::playing());
        EXPECT_EQ(ScoreHistory::finishedRounds(), 1) << "the game is kept";
    }
}

TEST_F(RoundReviewTest, EarlierAndLaterStepThroughTheGamesRoundsEachWithItsOwnDeal) {
    openFirstRound();
    playRoundChecked();
    // Copied before the next round is played, since latest() then moves on to the second round.
    const RoundRecord first = *RoundHistory::latest();
    AutoPlayer::enabled = true;
    ASSERT_TRUE(driver->tap("Next Round Button"));
    runUntil([&] { return tableNow() != nullptr; }, 10.0, "the second table");
    untilScoreCard();
    ASSERT_EQ(RoundHistory::finished().size(), 2U);
    const RoundRecord second = RoundHistory::finished().back();
    EXPECT_NE(second.dealNumber, first.dealNumber);
    EXPECT_EQ(second.roundOfGame, 2);

    ASSERT_TRUE(driver->tap(RoundReviewLayout::kOpenButton));
    // Compares addresses, not contents: the review must point at the history's own last record.
    EXPECT_EQ(review().shownRound(), &RoundHistory::finished().back()) << "the latest first";
    expectReviewShows(second);
    EXPECT_FALSE(driver->object(RoundReviewLayout::kLaterButton)->activeSelf());
    ASSERT_TRUE(driver->tap(RoundReviewLayout::kEarlierButton));
    expectReviewShows(first);
    EXPECT_NE(review().heading->text().find("Round 1 of"), std::string::npos);
    EXPECT_FALSE(driver->object(RoundReviewLayout::kEarlierButton)->activeSelf());
    ASSERT_TRUE(driver->tap(RoundReviewLayout::kLaterButton));
    expectReviewShows(second);
    EXPECT_NE(review().heading->text().find("Round 2 of"), std::string::npos);
}

// Carries of a previous round (seats 1, 2, 3) and the exchanges they bring.
struct CarryCase {
    // Scores stand in seat order and add up to zero. A positive carry pulls cards and a negative
    // one gives them: {-1, -1, 2} lets seat 3 pull one card from each of the others.
    const char* name;
    std::array<int, 3> scores;
};

class RoundReviewExchangeTest : public RoundReviewTest,
                                public ::testing::WithParamInterface<CarryCase> {};

TEST_P(RoundReviewExchangeTest, TheRecordedExchangeTurnsTheDealtHandsIntoThePlayedOnes) {
    AutoPlayer::enabled = true;
    // The earlier round has to be on record before the table opens, because its carries are what
    // the new round settles.
    recordRound({2, 3, 5}, GetParam().scores);
    nextTargets({2, 3, 5});
    openTable();
    untilScoreCard();
    const RoundRecord* round = RoundHistory::latest();
    ASSERT_NE(round, nullptr);
    ASSERT_FALSE(round->exchanges.empty());
    for (const RoundRecord::Exchange& e : round->exchanges) {
        // Seat 3 is the player. Cards are recorded only for exchanges the player took part in; one
        // between the two opponents keeps its count but has empty card lists.
        const bool seen = e.puller == 3 || e.giver == 3;
        EXPECT_EQ(e.pulled.size(), seen ? static_cast<std::size_t>(e.cards) : 0U);
        EXPECT_EQ(e.given.size(), e.pulled.size());
    }
    const std::array<Hand, 3> expected = afterExchanges(*round);
    for (std::size_t s = 0; s < 3; ++s) {
        EXPECT_EQ(sorted(expected.at(s)), sorted(playedHands(*round).at(s))) << "seat " << s + 1;
    }
    ASSERT_TRUE(driver->tap(RoundReviewLayout::kOpenButton));
    const std::vector<std::string> lines =
        RoundReviewText::exchangeLines(*round, RoundReview::seatNames());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(review().exchange.at(i)->text(), lines[i]);
    }
}

// The last argument names each case after its CarryCase. GoogleTest accepts only letters, digits
// and underscores there, and the names must be unique.
INSTANTIATE_TEST_SUITE_P(
    Carries, RoundReviewExchangeTest,
    ::testing::Values(CarryCase{"PlayerPullsFromBoth", {-1, -1, 2}},
                      CarryCase{"BothPullFromThePlayer", {1, 1, -2}},
                      CarryCase{"PlayerGivesThenTheOpponentsSwap", {2, -1, -1}}),
    [](const ::testing::TestParamInfo<CarryCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace th
