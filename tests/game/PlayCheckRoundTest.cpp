// The play checker over the round review after a round played at the table: the player's
// record at each card as the table held it, a line for every card, the costliest marked, and
// "Show me" with the hand as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "TrickStepFixture.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "displays/PlayCheckText.h"
#include "displays/PlayCheckView.h"
#include "displays/RoundReview.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "players/ExpertTable.h"
#include "players/PlayChecker.h"
#include "screens/scorecard/PlayCheckLayout.h"
#include "screens/scorecard/RoundReviewLayout.h"
#include "services/image/ImageCodec.h"
#include "shell/ForcedCards.h"
#include "table/RoundHistory.h"

namespace th {
namespace {

// Puts a hand in order of suit, then rank, so that two hands can be compared by the cards they
// hold and not by the order they lie in. It works on its own copy, so the caller's hand keeps its
// order.
std::vector<CardValue> sorted(std::vector<CardValue> cards) {
    std::sort(cards.begin(), cards.end(), [](CardValue a, CardValue b) {
        return a.suit != b.suit ? a.suit < b.suit : a.rank < b.rank;
    });
    return cards;
}

// Plays a whole round step by step and keeps what the player's seat knew at its choices. The tests
// then hold these records, or the round in RoundHistory, against what the checker shows on the
// score card.
class PlayCheckRoundTest : public TrickStepFixture {
  protected:
    // The checker and the review are two components of the same "Round Review" object. It is
    // looked up anew on every call and used without a null check, so call this only once that
    // object exists.
    [[nodiscard]] PlayCheckView& checker() const {
        return *engine->find("Round Review")->getComponent<PlayCheckView>();
    }
    [[nodiscard]] RoundReview& review() const {
        return *engine->find("Round Review")->getComponent<RoundReview>();
    }
    // No answer from the driver counts as not shown.
    [[nodiscard]] bool shown(const std::string& name) const {
        return driver->isActive(name).value_or(false);
    }
    // Saves a picture only when the environment variable is set; an ordinary run draws nothing.
    // The variable's value is the start of the path: "out/a" with "-moment.png" gives
    // "out/a-moment.png". A picture that can't be saved fails the test.
    void shot(const char* suffix) {
        if (const char* base = std::getenv("THREEHANDS_TEST_SHOT")) {
            OffscreenRenderer renderer(static_cast<int>(Canvas::kWidth),
                                       static_cast<int>(Canvas::kHeight));
            EXPECT_TRUE(savePng(renderer.render(engine->scene()), std::string(base) + suffix));
        }
    }

    // The player's record at trump and at each of its cards, as the table's Expert held it.
    std::vector<SeatView> playRoundNotingRecords() {
        std::vector<SeatView> records;
        // The player is seat 3 and gets the 5, the highest target. The tests rely on the player
        // naming trump in this round: it makes trump the first choice to be checked.
        nextTargets({2, 3, 5});
        openTable();
        EXPECT_NE(frameWhen([&] { return table().getComponent<TrumpSelection>()->panelShown(); },
                            "the trump panel"),
                  0U);
        // Noted while the panel is up and before the tap below names a suit, so the record has
        // trump still open and only the cards dealt so far. The last argument is true here and
        // false for the records at the cards.
        trumpRecord = expertNow()->viewOf(table(), 3, user().myHand, true);
        EXPECT_TRUE(driver->tap(TrumpPanelLayout::buttonName(1)));
        // The table can go away during a step, so it is looked for before the state is asked.
        while (tableNow() != nullptr && !TableState::isTerminal()) {
            if (playersTurn()) {
                // Noted before step() moves the round on, so the hand still holds the card about
                // to be played.
                records.push_back(expertNow()->viewOf(table(), 3, user().myHand, false));
            }
            step();
        }
        runUntil([&] { return engine->screens().currentName() == "Scorecard"; }, 900.0,
                 "the score card");
        driver->frame();
        return records;
    }

    // Filled by playRoundNotingRecords() just before trump is named; empty until then.
    SeatView trumpRecord;
};

// Three comparisons in a row: the views rebuilt from the round's record against those noted at the
// table, the checker's rows against a direct check of the same round, and the "Show me" moment
// against its decision. The later parts use the rebuilt views, so a failure in the first part
// explains failures further down.
TEST_F(PlayCheckRoundTest, TheReviewChecksEveryCardFromThePlayersOwnRecord) {
    store.setInt(ForcedCards::KEY, ForcedCards::kOff);
    const std::vector<SeatView> records = playRoundNotingRecords();
    // One record for each trick; the loop below pairs them by position and would read past the end
    // if there were fewer.
    ASSERT_EQ(records.size(), 10U);
    const RoundRecord* round = RoundHistory::latest();
    ASSERT_NE(round, nullptr);
    for (int t = 1; t <= 10; ++t) {
        // Tricks count from 1 and records from 0, so trick 1 is records[0].
        const SeatView& atTable = records[static_cast<std::size_t>(t - 1)];
        const SeatView fromRecord = PlayChecker::viewAt(*round, t);
        SCOPED_TRACE("trick " + std::to_string(t));
        // Only the hands are sorted: the order of cards in a hand may differ between the two
        // views, while the other fields must agree as they stand.
        EXPECT_EQ(sorted(fromRecord.hand), sorted(atTable.hand));
        EXPECT_EQ(fromRecord.played, atTable.played);
        EXPECT_EQ(fromRecord.voids, atTable.voids);
        EXPECT_EQ(fromRecord.exchanges, atTable.exchanges);
        EXPECT_EQ(fromRecord.tricks, atTable.tricks);
        EXPECT_EQ(fromRecord.trumpSuit, atTable.trumpSuit);
        EXPECT_EQ(fromRecord.call, atTable.call);
    }
    // Trump from the player's first five cards, the deal made again from its number.
    const std::vector<PlayChecker::BeforePlay> before = PlayChecker::choicesBeforePlay(*round);
    ASSERT_EQ(before.size(), 1U) << "the player named trump and exchanged nothing";
    ASSERT_EQ(before[0].kind, CheckedDecision::Kind::Trump);
    const std::optional<SeatView> trumpView = PlayChecker::viewBefore(*round, before[0]);
    ASSERT_TRUE(trumpView.has_value());
    EXPECT_EQ(trumpRecord.hand.size(), 5U);
    EXPECT_EQ(sorted(trumpView->hand), sorted(trumpRecord.hand));
    EXPECT_EQ(trumpView->targets, trumpRecord.targets);
    EXPECT_EQ(trumpView->call, trumpRecord.call);
    EXPECT_EQ(trumpView->trumpSuit, trumpRecord.trumpSuit);

    ASSERT_TRUE(driver->tap(RoundReviewLayout::kOpenButton));
    shot("-review.png");
    ASSERT_TRUE(driver->tap(PlayCheckLayout::kOpenButton));
    EXPECT_TRUE(checker().isOpen());
    // The tap only starts the check. The summary shows the waiting text until checking() turns
    // false some frames later, so the rows are read only after the wait below.
    EXPECT_EQ(label("Check Summary"), PlayCheckView::kChecking);
    ASSERT_TRUE(runUntil([&] { return !checker().checking(); }, 60.0, "the check"));
    driver->frame();
    shot("-checker.png");

    std::vector<CheckedDecision> expected;
    // The same decisions checked again without the view, in the order of its rows: trump first,
    // then tricks 1 to 10. That makes expected[k] the counterpart of row k.
    PlayChecker direct;
    expected.push_back(direct.check(*round, before[0]));
    for (int t = 1; t <= 10; ++t) {
        expected.push_back(direct.check(*round, t));
    }
    // Marks depend on how the choices compare with one another, so they are set only when the list
    // is complete.
    PlayChecker::markCostliest(expected);
    const std::vector<CheckedDecision>& seen = checker().decisions();
    // Trump and ten cards. Row 0 is trump, so from there on the row number is also the trick
    // number.
    ASSERT_EQ(seen.size(), 11U);
    EXPECT_EQ(seen[0].kind, CheckedDecision::Kind::Trump);
    EXPECT_EQ(seen[0].named, 1) << "the player named the first suit";
    EXPECT_EQ(seen[0].expertSuit, expected[0].expertSuit);
    EXPECT_EQ(seen[0].hand, trumpView->hand);
    int marked = 0;
    for (std::size_t k = 0; k < seen.size(); ++k) {
        SCOPED_TRACE("row " + std::to_string(k + 1));
        if (k > 0) {
            EXPECT_EQ(seen[k].kind, CheckedDecision::Kind::Card);
            EXPECT_EQ(seen[k].trick, static_cast<int>(k));
            // Both lists count from 0 and seat 3's card is at index 2: row 4 is trick 4, which is
            // tricks[3].cards[2].
            EXPECT_EQ(seen[k].played, round->tricks[k - 1].cards[2]);
        }
        EXPECT_EQ(seen[k].expert, expected[k].expert);
        // Holds only if the checker reaches the same figure whenever it checks the same decision,
        // so any chance in its work has to repeat exactly.
        EXPECT_DOUBLE_EQ(seen[k].valueLost, expected[k].valueLost);
        EXPECT_EQ(seen[k].marked, expected[k].marked);
        EXPECT_EQ(label(PlayCheckLayout::rowTextName(k)),
                  PlayCheckText::line(seen[k], TableState::BetChips));
        // Only marked rows offer "Show me".
        EXPECT_EQ(shown(PlayCheckLayout::showButtonName(k)), seen[k].marked);
        marked += seen[k].marked ? 1 : 0;
    }
    EXPECT_EQ(label("Check Summary"), PlayCheckText::summary(seen));
    // Must stop the test here: with nothing marked, the search below would end at seen.size() and
    // seen[first] would lie past the end.
    ASSERT_GT(marked, 0) << "the player's lowest cards cost something in this deal";
    EXPECT_LE(marked, 3);

    // The first marked moment: the hand as it was, the card played and the Expert's framed.
    const auto first = static_cast<std::size_t>(
        std::find_if(seen.begin(), seen.end(), [](const CheckedDecision& d) { return d.marked; }) -
        seen.begin());
    ASSERT_TRUE(driver->tap(PlayCheckLayout::showButtonName(first)));
    EXPECT_TRUE(shown("Moment Dim"));
    shot("-moment.png");
    const CheckedDecision& d = seen[first];
    EXPECT_EQ(label("Moment Heading"), PlayCheckText::momentHeading(d));
    PlayCheckView& view = checker();
    // Goes over all the places, not just the cards held, so that leftover places are seen to be
    // hidden. At trick 4 the hand has 7 cards: places 0 to 6 show and those from 7 on do not.
    for (std::size_t i = 0; i < PlayCheckView::kHand; ++i) {
        const bool held = i < d.hand.size();
        EXPECT_EQ(view.handCards[i]->gameObject().activeSelf(), held) << i;
        if (held) {
            EXPECT_EQ(view.handCards[i]->picture(), view.faceOf(d.hand[i])) << i;
            EXPECT_EQ(view.playedFrames[i]->activeSelf(), d.hand[i] == d.played) << i;
            EXPECT_EQ(view.expertFrames[i]->activeSelf(), d.hand[i] == d.expert) << i;
        }
    }
    if (d.kind == CheckedDecision::Kind::Card) {
        // The hand still includes the card being played: ten cards at trick 1, one at trick 10.
        EXPECT_EQ(d.hand.size(), 11U - static_cast<std::size_t>(d.trick));
    } else {
        EXPECT_EQ(d.hand.size(), 5U);
    }
    ASSERT_TRUE(driver->tap(PlayCheckLayout::kMomentBack));
    EXPECT_FALSE(shown("Moment Dim"));
    ASSERT_TRUE(driver->tap(PlayCheckLayout::kCloseButton));
    EXPECT_FALSE(checker().isOpen());
    EXPECT_TRUE(review().isOpen()) << "back to the review";
}

// The round just played, as if the player had pulled cards of seat 1's and handed back as many
// of its own: each card pulled played where the card handed back was, and the other way round.
RoundRecord withAnExchange(const RoundRecord& played, int pairs) {
    // Works on a copy, so the round in the history stays as it was played.
    RoundRecord r = played;
    RoundRecord::Exchange e{3, 1, pairs, {}, {}};
    for (int k = 0; k < pairs; ++k) {
        // Takes tricks from the last one backwards: seven pairs use tricks[9] down to tricks[3].
        // More than ten pairs would run off the front of the list.
        RoundRecord::Trick& trick = r.tricks[static_cast<std::size_t>(9 - k)];
        // Both cards are noted before the swap, while cards[0] is still seat 1's and cards[2] the
        // player's. After the swap the player plays the pulled card, and seat 1 the one handed
        // back.
        e.pulled.push_back(trick.cards[0]);
        e.given.push_back(trick.cards[2]);
        std::swap(trick.cards[0], trick.cards[2]);
    }
    r.exchanges.push_back(e);
    return r;
}

// Puts a round with a made-up exchange into the history and opens the checker on it, since the
// round played at the table has no exchange of the player's own.
TEST_F(PlayCheckRoundTest, ACardHandedBackIsCheckedAndShownAsThePlayerSawIt) {
    store.setInt(ForcedCards::KEY, ForcedCards::kOff);
    playRoundNotingRecords();
    ASSERT_NE(RoundHistory::latest(), nullptr);
    // Seven pairs: with trump and ten cards more lines than the panel holds at full spacing.
    constexpr std::size_t kPairs = 7;
    const RoundRecord exchanged = withAnExchange(*RoundHistory::latest(), kPairs);
    // Makes the changed round the one latest() returns, which is why latest() is asked again
    // below. This has to happen before the review is opened, or the checker would work on the
    // round without the exchange.
    RoundHistory::resume(exchanged);
    RoundHistory::finishRound(exchanged.balances);
    const RoundRecord& round = *RoundHistory::latest();
    const std::vector<PlayChecker::BeforePlay> before = PlayChecker::choicesBeforePlay(round);
    ASSERT_EQ(before.size(), 1 + kPairs) << "trump, then the cards handed back";
    ASSERT_EQ(before[1].kind, CheckedDecision::Kind::GiveBack);

    ASSERT_TRUE(driver->tap(RoundReviewLayout::kOpenButton));
    ASSERT_TRUE(driver->tap(PlayCheckLayout::kOpenButton));
    ASSERT_TRUE(runUntil([&] { return !checker().checking(); }, 60.0, "the check"));
    driver->frame();
    shot("-exchange-checker.png");
    const std::vector<CheckedDecision>& seen = checker().decisions();
    // Eighteen rows: trump, seven cards handed back, ten cards played.
    ASSERT_EQ(seen.size(), 11 + kPairs);
    // Every line on show, in order down the panel and above its Back button.
    float above = 1e9F;
    for (std::size_t k = 0; k < seen.size(); ++k) {
        const GameObject* row = checker().rows[k].row;
        EXPECT_TRUE(row->activeInHierarchy()) << k;
        // Heights fall down the panel, so each row must lie strictly below the one before; two
        // rows at the same height fail too.
        EXPECT_LT(row->localPosition().y, above) << k;
        above = row->localPosition().y;
    }
    // After the loop this is the height of the last row.
    EXPECT_GT(above, -400.0F) << "the last line clears the Back button";
    for (std::size_t k = 1; k <= kPairs; ++k) {
        EXPECT_EQ(seen[k].kind, CheckedDecision::Kind::GiveBack) << k;
        // Row 0 is trump, so row k belongs to the pair at k - 1.
        EXPECT_EQ(seen[k].played, exchanged.exchanges[0].given[k - 1]) << k;
    }
    PlayChecker direct;
    // Trump comes first in both lists, so before[1] and seen[1] are the same choice: the first
    // card handed back.
    const CheckedDecision expected = direct.check(round, before[1]);
    const CheckedDecision& d = seen[1];
    EXPECT_EQ(d.kind, CheckedDecision::Kind::GiveBack);
    EXPECT_EQ(d.pulled, round.exchanges[0].pulled[0]);
    // For a card handed back, "played" holds the card given and "pulled" the one received for it.
    EXPECT_EQ(d.played, round.exchanges[0].given[0]);
    EXPECT_EQ(d.expert, expected.expert);
    EXPECT_DOUBLE_EQ(d.valueLost, expected.valueLost);
    EXPECT_EQ(label(PlayCheckLayout::rowTextName(1)), PlayCheckText::line(d, TableState::BetChips));

    // The hand before the swap, centred, the card handed back framed and the one pulled shown.
    checker().showMoment(1);
    driver->frame();
    shot("-exchange-moment.png");
    EXPECT_EQ(label("Moment Heading"), PlayCheckText::momentHeading(d));
    const SeatView atExchange = *PlayChecker::viewBefore(round, before[1]);
    EXPECT_EQ(d.hand, atExchange.hand);
    // The player gives a card away out of a full hand, so no place is left empty and the loop
    // below can stop at the hand's size.
    ASSERT_EQ(d.hand.size(), PlayCheckView::kHand);
    PlayCheckView& view = checker();
    for (std::size_t i = 0; i < d.hand.size(); ++i) {
        EXPECT_EQ(view.handCards[i]->picture(), view.faceOf(d.hand[i])) << i;
        EXPECT_EQ(view.playedFrames[i]->activeSelf(), d.hand[i] == d.played) << i;
    }
    // The pulled card borrows the first place of the trick; the second stays hidden, as no trick
    // lies on the table yet.
    EXPECT_EQ(view.trickCards[0]->picture(), view.faceOf(d.pulled));
    EXPECT_TRUE(view.trickCards[0]->gameObject().activeSelf());
    EXPECT_FALSE(view.trickCards[1]->gameObject().activeSelf());
}

// Sets up decisions by hand and compares whole sentences. Most are copies of an earlier one with a
// few fields changed, so a change to one of the first carries over to those copied from it.
TEST(PlayCheckText, LinesForEachKindOfDecision) {
    CheckedDecision forced;
    forced.trick = 10;
    // Suit first, then rank: suit 1 is Clubs and rank 14 the Ace.
    forced.played = {1, 14};
    forced.expert = forced.played;
    forced.forced = true;
    CheckedDecision same = forced;
    same.forced = false;
    same.trick = 2;
    CheckedDecision costly = same;
    costly.trick = 4;
    costly.played = {1, 9};
    costly.expert = {1, 14};
    costly.valueLost = 100.6;
    costly.tricksLost = 0.6;
    // Coins are this figure times the stake: 1.0 at a stake of 500 reads "500 coins", and 0.5
    // further down reads "250 coins". With a stake of 0 the sentence leaves coins out. valueLost
    // is not printed.
    costly.stakesLost = 1.0;
    costly.marked = true;
    struct Case {
        CheckedDecision d;
        int stake;
        std::string line;
    };
    const std::vector<Case> cases{
        {forced, 500, "Trick 10: the Ace of Clubs, the only card you could play."},
        {same, 500, "Trick 2: the Ace of Clubs, as the Expert plays it."},
        {costly, 500,
         "Trick 4: you played the 9 of Clubs; the Expert plays the Ace of Clubs. Yours cost 0.6 "
         "tricks and 500 coins on average."},
        {costly, 0,
         "Trick 4: you played the 9 of Clubs; the Expert plays the Ace of Clubs. Yours cost 0.6 "
         "tricks on average."},
    };
    CheckedDecision trump;
    trump.kind = CheckedDecision::Kind::Trump;
    // 1 to 4 name a suit, Clubs, Diamonds, Hearts and Spades in turn; 5 leaves trump to the next
    // two cards.
    trump.named = 5;
    trump.expertSuit = 3;
    trump.valueLost = 100.4;
    trump.tricksLost = 0.4;
    trump.stakesLost = 0.5;
    CheckedDecision trumpSame = trump;
    trumpSame.named = 2;
    trumpSame.expertSuit = 2;
    trumpSame.valueLost = 0;
    CheckedDecision tied = trump;
    // The two cards turned up tied, so the sentence speaks of choosing between them and not of
    // naming.
    tied.fromTwo = true;
    tied.named = 1;
    tied.expertSuit = 4;
    CheckedDecision give;
    give.kind = CheckedDecision::Kind::GiveBack;
    give.pulled = {3, 13};
    give.played = {3, 14};
    give.expert = {2, 10};
    give.valueLost = 1.9;
    give.tricksLost = 1.9;
    give.stakesLost = 0.5;
    CheckedDecision giveSame = give;
    giveSame.expert = giveSame.played;
    // tricksLost and stakesLost keep the values copied from above; the sentence for an agreeing
    // choice mentions no cost.
    giveSame.valueLost = 0;
    const std::vector<Case> beforePlay{
        {trump, 500,
         "Trump: you left it to the next two cards; the Expert names Hearts. Yours cost 0.4 "
         "tricks and 250 coins on average."},
        {trumpSame, 500, "Trump: you named Diamonds, as the Expert does."},
        {tied, 0,
         "Trump: the next two cards tied and you chose Clubs; the Expert chooses Spades. Yours "
         "cost 0.4 tricks on average."},
        {give, 500,
         "Exchange: for the King of Hearts you gave back the Ace of Hearts; the Expert gives "
         "back the 10 of Diamonds. Yours cost 1.9 tricks and 250 coins on average."},
        {giveSame, 500,
         "Exchange: for the King of Hearts you gave back the Ace of Hearts, as the "
         "Expert does."},
    };
    for (const auto& list : {cases, beforePlay}) {
        for (const Case& c : list) {
            EXPECT_EQ(PlayCheckText::line(c.d, c.stake), c.line);
        }
    }
    // The summary goes by the marks: none, one and several have their own wording, and the number
    // is printed only from two up.
    EXPECT_EQ(PlayCheckText::summary({forced, same}), "You played this round without a mistake.");
    EXPECT_EQ(PlayCheckText::summary({forced, costly}), "The costliest choice is marked.");
    EXPECT_EQ(PlayCheckText::summary({costly, costly, same}),
              "The 2 costliest choices are marked.");
}

}  // namespace
}  // namespace th
