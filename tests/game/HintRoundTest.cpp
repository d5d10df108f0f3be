// The hint at the table: at each of the player's decisions the Expert's choice lifts and glows
// with its estimate, and asking never changes the game.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "TrickStepFixture.h"
#include "displays/ScoreHistory.h"
#include "platform/Canvas.h"
#include "players/AutoPlayer.h"
#include "players/CardSwap.h"
#include "players/ExpertTable.h"
#include "players/HintText.h"
#include "players/RandomPlayerManager.h"
#include "players/SeatView.h"
#include "players/TableHint.h"
#include "screens/game/SwapPanelLayout.h"
#include "shell/Card.h"
#include "shell/ForcedCards.h"
#include "shell/HouseAdViews.h"
#include "shell/OpponentLevel.h"

namespace th {
namespace {

// An object's place on the canvas, its middle and size.
struct Box {
    // World coordinates with y growing upwards, so top is the larger value.
    float left, right, bottom, top;
    explicit Box(const GameObject& o)
        : left(o.worldPosition().x - o.size().x / 2),
          right(o.worldPosition().x + o.size().x / 2),
          bottom(o.worldPosition().y - o.size().y / 2),
          top(o.worldPosition().y + o.size().y / 2) {}
    [[nodiscard]] bool overlaps(const Box& b) const {
        // Strict comparisons: boxes that merely share an edge do not overlap. For spans 0 to 10
        // and 10 to 20, 10 < 10 fails.
        return left < b.right && b.left < right && bottom < b.top && b.bottom < top;
    }
};

// What a finished round leaves behind, kept so that a round with hints can be compared with one
// without.
struct Played {
    std::vector<Move> moves;
    std::vector<int> scores;
    int hints = 0;
};

class HintRoundTest : public TrickStepFixture {
  protected:
    // The base SetUp comes first, and the level is stored before a test opens its table. The
    // answer is ready as soon as the button is tapped here; the late and threaded classes below
    // change that.
    void SetUp() override {
        TrickStepFixture::SetUp();
        OpponentLevel::store(store, OpponentLevel::Level::Expert);
        ExpertTable::pace.budget.samples = 3;
    }

    // A fresh app with the same seeds.
    void restart() {
        // Runs the fixture's own TearDown and SetUp by hand in the middle of a test; GoogleTest's
        // final TearDown then belongs to this second SetUp. The seeds are set between the two and
        // have to equal the ones the fixture starts with, since the first round of a comparison is
        // played without a restart.
        TearDown();
        random = SeededRandom{7};
        cosmetic = SeededRandom{11};
        SetUp();
    }

    TableHint& hint() { return *table().getComponent<TableHint>(); }

    // The Expert for the player's seat as the table seeds it, outside the table.
    static ExpertStrategy mirror() { return *ExpertTable::expertFor(3, true); }

    // The player's record from the plays and exchanges seen, the player naming trump.
    SeatView playersRecord(const std::vector<CardValue>& hand) const {
        // The seat with target 5 names trump. Plays, exchanges and table state are read at the
        // moment of the call, so build the record before the tap or step whose result it is
        // compared with.
        return buildSeatView(table(), 3, hand, expertNow()->plays(),
                             {TableState::getPlayerID(5), false}, expertNow()->exchanges());
    }

    // The heights of the hand's cards: one row unless something is lifted or left low.
    std::vector<float> rowHeights() const {
        std::vector<float> ys;
        // From leftIndex to rightIndex inclusive, the slots the hand occupies at the moment.
        for (int k = user().leftIndex; k <= user().rightIndex; ++k) {
            ys.push_back(user().cardObjects[static_cast<std::size_t>(k)]->localPosition().y);
        }
        return ys;
    }
    static bool oneRow(const std::vector<float>& ys) {
        // Exact equality on purpose: a card has to return to the row's very height, not close to
        // it. An empty row passes, as front() is then never reached.
        return std::all_of(ys.begin(), ys.end(), [&](float y) { return y == ys.front(); });
    }
    [[nodiscard]] bool shown(const std::string& name) const {
        // An object that does not exist counts as not shown.
        return driver->isActive(name).value_or(false);
    }

    // Asks for a hint and checks that it shows the Expert's card, lifted, with its line.
    void askAtPlayersTurn() {
        // The button appears a frame after the turn begins, so callers run one frame before coming
        // here.
        ASSERT_TRUE(shown("HintButton"));
        const SeatView record = playersRecord(user().myHand);
        ASSERT_TRUE(driver->tap("HintButton"));
        const CardValue card = hint().choice().card;
        ASSERT_FALSE(card.isNone());
        // mirror() builds a new Expert at each call, so its answer rests on the seed and this
        // record and not on questions asked earlier in the round.
        EXPECT_EQ(card, mirror().choosePlay(record).card) << "the Expert's card for the record";
        EXPECT_TRUE(TrickRules::isLegal(user().myHand, table().currentTrick, card));
        // Checked before the next line dereferences it; no chosen object means nothing is lifted.
        ASSERT_NE(hint().chosen(), nullptr);
        EXPECT_EQ(hint().chosen()->getComponent<Card>()->cardValue, card);
        // rfind with position 0 looks at the start of the line alone, which leaves the card's name
        // and the estimate after it free.
        EXPECT_EQ(label("HintText").rfind("Play the ", 0), 0U) << label("HintText");
        EXPECT_TRUE(shown("HintGlow"));
    }

    Played playRound(bool withHints) {
        Played r;
        openFirstRound();
        while (tableNow() != nullptr && !TableState::isTerminal()) {
            // The hint is asked for while the decision is still open; step() below then moves the
            // round on in the same way with or without hints.
            if (withHints && playersTurn()) {
                driver->frame();  // the button shows from the turn's next frame
                askAtPlayersTurn();
                ++r.hints;
            }
            step();
        }
        // Without a table's Expert the list stays empty, which the test's check for 30 moves would
        // catch.
        r.moves = expertNow() == nullptr ? std::vector<Move>{} : expertNow()->plays();
        runUntil([&] { return engine->screens().currentName() == "Scorecard"; }, 30.0,
                 "the score card");
        for (int seat = 1; seat <= 3; ++seat) {
            r.scores.push_back(ScoreHistory::scoreOf(seat, 0));
        }
        return r;
    }
};

// Three seats with ten cards make 30 plays, ten of them the player's. Both rounds start from the
// same seeds, so a hint that drew from the game's random numbers or touched its state would show
// up as a different move or score.
TEST_F(HintRoundTest, AskingAtEveryCardShowsTheExpertsCardAndChangesNothing) {
    const Played plain = playRound(false);
    ASSERT_EQ(plain.moves.size(), 30U);
    restart();
    const Played hinted = playRound(true);
    EXPECT_EQ(hinted.hints, 10);
    EXPECT_EQ(hinted.moves, plain.moves);
    EXPECT_EQ(hinted.scores, plain.scores);
}

TEST_F(HintRoundTest, TheHintGoesWhenTheCardIsPlayedAndTheButtonWhenTheTurnPasses) {
    openFirstRound();
    ASSERT_TRUE(runUntil([&] { return playersTurn(); }, 30.0, "the player's turn"));
    driver->frame();
    askAtPlayersTurn();
    // Tapping the lifted card plays it like any other card of the hand, and the hint has to be
    // gone one frame later.
    ASSERT_TRUE(driver->tap(hint().chosen()->name()));
    driver->frame();
    EXPECT_EQ(hint().chosen(), nullptr);
    EXPECT_FALSE(shown("HintGlow"));
    EXPECT_FALSE(shown("HintPlate"));
    EXPECT_FALSE(shown("HintButton")) << "nothing to decide while the card flies";
}

// At three turns a legal card other than the lifted one is played, and the row has to be level
// again afterwards.
TEST_F(HintRoundTest, PlayingAnotherCardThanTheHintsPutsTheHintedOneBackInTheRow) {
    openFirstRound();
    int others = 0;
    while (tableNow() != nullptr && !TableState::isTerminal() && others < 3) {
        if (!playersTurn()) {
            driver->frame();
            continue;
        }
        driver->frame();
        askAtPlayersTurn();
        const GameObject* hinted = hint().chosen();
        ASSERT_NE(hinted, nullptr);
        int other = -1;
        for (int k = user().leftIndex; k <= user().rightIndex && other < 0; ++k) {
            const CardValue card = user().slotValue(k);
            const bool legal = TrickRules::isLegal(user().myHand, table().currentTrick, card);
            // Compares objects and not card values, since it is the lifted object that has to be
            // left alone.
            if (legal && user().cardObjects[static_cast<std::size_t>(k)] != hinted) {
                other = k;
            }
        }
        // The hinted card may be the sole legal one, for example when it is the last of the led
        // suit. That turn is played normally and not counted, and the search goes on in a later
        // trick.
        if (other < 0) {
            step();
            continue;
        }
        ASSERT_TRUE(driver->tap(HandRowLayout::slotName(other)));
        // Gives the played card time to leave and the row time to close up before its heights are
        // read.
        driver->advance(1.0);
        EXPECT_TRUE(oneRow(rowHeights())) << "after " << expertNow()->plays().size();
        ++others;
    }
    // Fails when the round ran out before three such turns were found, so the checks above cannot
    // be skipped unnoticed.
    EXPECT_EQ(others, 3);
}

// Targets 2, 3, 5 give the player the 5, and with it the choice of trump.
TEST_F(HintRoundTest, OnTheTrumpPanelTheExpertsSuitLiftsWithItsEstimate) {
    nextTargets({2, 3, 5});
    openTable();
    EXPECT_FALSE(shown("HintButton")) << "no decision while the cards are dealt";
    ASSERT_TRUE(runUntil([&] { return table().getComponent<TrumpSelection>()->panelShown(); }, 30.0,
                         "the trump panel"));
    driver->frame();
    SeatView record = playersRecord(user().myHand);
    // No trick has been played at this point, so the record the mirror is asked about holds none.
    record.tricks = {};
    ASSERT_EQ(record.hand.size(), 5U) << "the panel comes with the first five cards";
    ASSERT_TRUE(driver->tap("HintButton"));
    const int suit = hint().choice().suit;
    // 1 to 4 name a suit and 5 leaves the choice to the next two cards, which is why the line
    // below has two wordings.
    ASSERT_GE(suit, 1);
    ASSERT_LE(suit, 5);
    EXPECT_EQ(suit, mirror().chooseTrump(record).suit);
    GameObject* button = engine->find(TrumpPanelLayout::buttonName(suit));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(hint().chosen(), button);
    // Read while the button is lifted; once the hint is gone it has to stand exactly kLift lower.
    const float liftedY = button->localPosition().y;
    const Box plate(*engine->find("HintPlate"));
    for (int k = 1; k <= 5; ++k) {
        EXPECT_FALSE(plate.overlaps(Box(*engine->find(TrumpPanelLayout::buttonName(k))))) << k;
    }
    const std::string line = label("HintText");
    EXPECT_TRUE(line.rfind(suit == 5 ? "Let the next two cards decide: takes " : "Name ", 0) == 0)
        << line;
    EXPECT_NE(line.find(" of your 5 on average"), std::string::npos) << line;
    // Suit 1 is pressed whatever the hint said, because naming any suit has to clear it.
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(1)));
    driver->frame();
    EXPECT_FALSE(shown("HintGlow"));
    EXPECT_EQ(label("HintText"), "");
    EXPECT_FLOAT_EQ(button->localPosition().y, liftedY - TableHint::kLift) << "back in its row";
}

TEST_F(HintRoundTest, InTheExchangeTheHintNamesTheCardToGiveBack) {
    RandomPlayerManager::pOneName = "Ada Byron";
    RandomPlayerManager::pTwoName = "Alan Mathison";
    // The player finished one over and seat 1 one under, so the player pulls a single card from
    // seat 1.
    recordRound({2, 3, 5}, {-1, 0, 1});
    nextTargets({5, 2, 3});
    openTable();
    ASSERT_TRUE(runUntil([&] { return swapNow()->playerLeads(); }, 60.0, "the exchange"));
    driver->frame();
    EXPECT_FALSE(shown("HintButton")) << "a face-down pull needs no hint";
    ASSERT_TRUE(driver->tap(SwapPanelLayout::slotName(0)));
    driver->frame();
    // The pulled card shows face up on the panel and joins the hand with the card given for it.
    const CardValue pulled = swapNow()->slotValue(0);
    ASSERT_FALSE(pulled.isNone());
    const std::vector<CardValue> hand = user().myHand;
    // The pulled card is not yet in the hand, so the record holds the hand without it and
    // chooseGiveBack receives it as a separate argument.
    ASSERT_EQ(std::count(hand.begin(), hand.end(), pulled), 0);
    SeatView record = playersRecord(hand);
    // The counts are still carries here, such as the player's 1, and not tricks won in this round.
    record.tricks = {};
    // The last argument lists the cards that may go back; passing the whole hand means none is
    // ruled out.
    const CardValue expected = mirror().chooseGiveBack(record, 1, pulled, hand).card;
    ASSERT_TRUE(driver->tap("HintButton"));
    const CardValue card = hint().choice().card;
    EXPECT_EQ(card, expected) << "any card of the hand may go back to seat 1";
    ASSERT_NE(hint().chosen(), nullptr);
    EXPECT_EQ(hint().chosen()->getComponent<Card>()->cardValue, card);
    EXPECT_EQ(label("HintText").rfind("Give back the " + HintText::cardName(card), 0), 0U)
        << label("HintText");
    ASSERT_TRUE(driver->tap(hint().chosen()->name()));
    driver->frame();
    EXPECT_EQ(expertNow()->exchanges().size(), 1U);
    EXPECT_EQ(expertNow()->exchanges().front().given, card);
    EXPECT_FALSE(shown("HintGlow"));
    runUntil([&] { return swapNow()->canPlay; }, 30.0, "the end of the exchange");
    // The exchange's end does not mean the row is at rest, so a second passes before the heights
    // are compared.
    driver->advance(1.0);
    EXPECT_TRUE(oneRow(rowHeights())) << "no card left lifted or lowered";
}

TEST_F(HintRoundTest, TheHintCoversNoCardOfTheHandNorTheBannersPlace) {
    openFirstRound();
    ASSERT_TRUE(runUntil([&] { return playersTurn(); }, 30.0, "the player's turn"));
    driver->frame();
    ASSERT_EQ(user().myHand.size(), 10U) << "the widest row";
    askAtPlayersTurn();
    // The canvas has its origin in the middle, so its upper edge is at kHeight / 2 and the banner
    // reaches kBannerHeight down from there.
    const float bannerBottom = Canvas::kHeight / 2 - HouseAdViews::kBannerHeight;
    for (const char* name : {"HintButton", "HintPlate"}) {
        const Box hinted(*engine->find(name));
        EXPECT_LT(hinted.top, bannerBottom) << name;
        for (int k = user().leftIndex; k <= user().rightIndex; ++k) {
            const GameObject& card = *user().cardObjects[static_cast<std::size_t>(k)];
            // Measured with the hinted card lifted, the position in which it comes closest to the
            // plate.
            EXPECT_FALSE(hinted.overlaps(Box(card))) << name << " over card " << k;
        }
    }
}

// The answer comes some frames after the question, as from the worker thread in the window.
class LateHintTest : public HintRoundTest {
  protected:
    // Frames between question and answer. The loops below run 3 x 4 = 12 frames, well past the
    // moment an answer would arrive.
    static constexpr int kLate = 4;
    void SetUp() override {
        HintRoundTest::SetUp();
        ExpertTable::pace.answerFrames = kLate;
    }
};

// The question is still open when the card is played, and its answer must neither lift a card nor
// show the glow or plate in a later frame.
TEST_F(LateHintTest, AHintThatArrivesAfterTheCardIsPlayedIsDropped) {
    openFirstRound();
    ASSERT_TRUE(runUntil([&] { return playersTurn(); }, 30.0, "the player's turn"));
    driver->frame();
    ASSERT_TRUE(driver->tap("HintButton"));
    EXPECT_EQ(hint().chosen(), nullptr) << "still thinking";
    step();  // the player does not wait for it
    for (int k = 0; k < 3 * kLate; ++k) {
        driver->frame();
        ASSERT_EQ(hint().chosen(), nullptr) << "frame " << k;
        ASSERT_FALSE(shown("HintGlow")) << "frame " << k;
        ASSERT_FALSE(shown("HintPlate")) << "frame " << k;
    }
    // Covers a card lifted without a glow, which the checks in the loop would not notice.
    EXPECT_TRUE(oneRow(rowHeights()));

    // Left to arrive, the next one shows.
    ASSERT_TRUE(runUntil([&] { return playersTurn(); }, 30.0, "the player's next turn"));
    driver->frame();
    ASSERT_TRUE(driver->tap("HintButton"));
    // Stops at the first frame with an answer; the limit turns a lost answer into a failure below
    // instead of an endless loop.
    for (int k = 0; k < 3 * kLate && hint().chosen() == nullptr; ++k) {
        driver->frame();
    }
    ASSERT_NE(hint().chosen(), nullptr);
    EXPECT_TRUE(TrickRules::isLegal(user().myHand, table().currentTrick, hint().choice().card));
    EXPECT_FALSE(oneRow(rowHeights())) << "the chosen card stands out";
}

TEST_F(LateHintTest, ATrumpHintStillThinkingWhenASuitIsNamedIsDropped) {
    nextTargets({2, 3, 5});
    openTable();
    ASSERT_TRUE(runUntil([&] { return table().getComponent<TrumpSelection>()->panelShown(); }, 30.0,
                         "the trump panel"));
    driver->frame();
    ASSERT_TRUE(driver->tap("HintButton"));
    // Names trump while the question is pending; the late answer must not alter the suit, which is
    // checked after the wait.
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(2)));
    for (int k = 0; k < 3 * kLate; ++k) {
        driver->frame();
        ASSERT_EQ(hint().chosen(), nullptr) << "frame " << k;
        ASSERT_FALSE(shown("HintGlow")) << "frame " << k;
    }
    EXPECT_EQ(table().trumpSuit, 2);
    EXPECT_EQ(label("HintText"), "");
}

}  // namespace
}  // namespace th

namespace th {
namespace {

// In the window the Expert thinks on its own thread and the frames go on meanwhile.
// Among Classic opponents the Hint is the Expert told that seats 1 and 2 follow the Classic
// rules, as the simulator's Expert is told.
class ClassicOpponentsHintTest : public HintRoundTest {
  protected:
    void SetUp() override {
        HintRoundTest::SetUp();
        // Replaces the Expert level the base class stored; this has to happen before the table
        // opens.
        OpponentLevel::store(store, OpponentLevel::Level::Classic);
    }
};

TEST_F(ClassicOpponentsHintTest, TheHintIsTheExpertToldTheOpponentsFollowTheClassicRules) {
    // Both Experts share seed and budget and differ in seating alone, so a different card can come
    // only from knowing how seats 1 and 2 play. They live through the whole round and are asked
    // once per turn, in the same order as the Hint.
    ExpertStrategy told(ExpertTable::kSeed + 3, ExpertTable::tableBudget(),
                        ExpertSeating::of({false, false, true}));
    ExpertStrategy untold(ExpertTable::kSeed + 3, ExpertTable::tableBudget(),
                          ExpertSeating::untold());
    openFirstRound();
    ASSERT_FALSE(expertNow()->playsSeat(1));
    EXPECT_EQ(expertNow()->seating(), ExpertSeating::of({false, false, true}));
    int asked = 0;
    int differs = 0;
    while (tableNow() != nullptr && !TableState::isTerminal()) {
        if (playersTurn()) {
            driver->frame();
            const SeatView record = playersRecord(user().myHand);
            ASSERT_TRUE(driver->tap("HintButton"));
            const CardValue card = hint().choice().card;
            EXPECT_EQ(card, told.choosePlay(record).card) << "card " << asked;
            // The untold Expert is asked at every turn, whatever the told one answered, to keep
            // the two in step.
            differs += card != untold.choosePlay(record).card ? 1 : 0;
            ++asked;
        }
        step();
    }
    EXPECT_EQ(asked, 10);
    // On this seed knowing the opponents' rules changes some of the player's cards.
    EXPECT_GT(differs, 0);
}

// The seat that plays itself by the Hint: the trump, the card handed back and every card
// played are the ones the Hint lifted just before, pressed as a person presses them.
TEST_F(ClassicOpponentsHintTest, PlayingItselfByTheHintTakesTheHintsChoiceAtEveryDecision) {
    // A forced card plays itself before any Hint is asked: every card here is a decision.
    ForcedCards::choose(store, false);
    AutoPlayer::enabled = true;
    AutoPlayer::byHint = true;
    RandomPlayerManager::pOneName = "Ada Byron";
    RandomPlayerManager::pTwoName = "Alan Mathison";
    recordRound({3, 5, 2}, {-1, 0, 1});  // the player made one trick over and pulls one card
    // The player has target 5 and so names trump as well, which makes twelve decisions in all: 1
    // trump, 1 card handed back and 10 plays.
    nextTargets({2, 3, 5});
    openTable();
    ExpertChoice shown;
    ASSERT_EQ(hint().choice().suit, 0) << "no answer yet";
    std::size_t plays = 0;
    std::size_t exchanged = 0;
    int trumpNamed = 0;
    int followed = 0;
    while (tableNow() != nullptr && !TableState::isTerminal()) {
        // Goes frame by frame, so a decision is noticed in the very frame it is recorded and
        // compared with the answer that led to it.
        driver->frame();
        ASSERT_LT(engine->frameCount(), 200000U) << "the round did not end";
        // The frame may have closed the table, and hint() below dereferences it.
        if (tableNow() == nullptr) {
            break;
        }
        // The last answer stays after its card is pressed; an earlier one names a card gone.
        shown = hint().choice();
        if (trumpNamed == 0 && table().trumpSuit != 0) {
            trumpNamed = table().trumpSuit;
            ASSERT_GE(shown.suit, 1) << "trump named before the Hint answered";
            // After a deferral the trump comes from the next cards, so there is no suit to
            // compare, yet the decision still counts as followed.
            if (shown.suit != TrumpSelection::kDefer) {
                EXPECT_EQ(trumpNamed, shown.suit);
            }
            ++followed;
        }
        const std::vector<ExchangeFact>& facts = expertNow()->exchanges();
        // A longer list means a new exchange. Those led by an opponent update the count but are
        // not compared, because the Hint had no part in them.
        if (facts.size() > exchanged) {
            exchanged = facts.size();
            if (facts.back().puller == 3) {
                EXPECT_EQ(facts.back().given, shown.card) << "the card handed back";
                ++followed;
            }
        }
        const std::vector<Move>& moves = expertNow()->plays();
        // Works like the exchanges above: a longer list marks a new play, and the last entry tells
        // whose it is.
        if (moves.size() > plays) {
            plays = moves.size();
            if (moves.back().playerID == 3) {
                EXPECT_EQ(moves.back().cardValue, shown.card) << "card " << plays;
                ++followed;
            }
        }
    }
    EXPECT_EQ(followed, 12) << "trump, one card handed back and ten cards played";
    EXPECT_EQ(AutoPlayer::hintsMissed, 0);
}

class ThreadedHintTest : public HintRoundTest {
  protected:
    void SetUp() override {
        HintRoundTest::SetUp();
        // Answers now arrive in real time and not after a fixed number of frames.
        ExpertTable::pace.threaded = true;
        // Classic opponents: their play waits for no thread, so the round keeps the game's pace.
        OpponentLevel::store(store, OpponentLevel::Level::Classic);
    }
};

TEST_F(ThreadedHintTest, TheHintFromTheWorkerThreadShowsALegalCard) {
    openFirstRound();
    ASSERT_TRUE(runUntil([&] { return playersTurn(); }, 30.0, "the player's turn"));
    driver->frame();
    ASSERT_TRUE(driver->tap("HintButton"));
    for (int k = 0; k < 20000 && hint().chosen() == nullptr; ++k) {
        // The worker needs wall-clock time, which simulated frames do not provide. At 1 ms a turn
        // the loop allows at least 20 s before the check below fails.
        std::this_thread::sleep_for(std::chrono::milliseconds{1});
        driver->frame();
    }
    ASSERT_NE(hint().chosen(), nullptr);
    const CardValue card = hint().choice().card;
    EXPECT_TRUE(TrickRules::isLegal(user().myHand, table().currentTrick, card));
    EXPECT_EQ(hint().chosen()->getComponent<Card>()->cardValue, card);
    EXPECT_EQ(label("HintText").rfind("Play the " + HintText::cardName(card), 0), 0U);
    // Many frames may have passed while waiting, and the turn must still be the player's.
    EXPECT_TRUE(playersTurn()) << "the hint plays nothing";
}

}  // namespace
}  // namespace th
