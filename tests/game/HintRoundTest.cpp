// The hint at the table: at each of the player's decisions the Expert's choice lifts and glows
// with its estimate, and asking never changes the game.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TrickStepFixture.h"
#include "displays/ScoreHistory.h"
#include "players/CardSwap.h"
#include "players/ExpertTable.h"
#include "players/HintText.h"
#include "players/RandomPlayerManager.h"
#include "players/TableHint.h"
#include "screens/game/SwapPanelLayout.h"
#include "shell/Card.h"
#include "shell/OpponentLevel.h"

namespace th {
namespace {

struct Played {
    std::vector<Move> moves;
    std::vector<int> scores;
    int hints = 0;
};

class HintRoundTest : public TrickStepFixture {
  protected:
    void SetUp() override {
        TrickStepFixture::SetUp();
        OpponentLevel::store(store, OpponentLevel::Level::Expert);
        ExpertTable::budget.samples = 3;
    }

    // A fresh app with the same seeds.
    void restart() {
        TearDown();
        random = SeededRandom{7};
        cosmetic = SeededRandom{11};
        SetUp();
    }

    static TableHint& hint() { return *table().getComponent<TableHint>(); }
    [[nodiscard]] bool shown(const std::string& name) const {
        return driver->isActive(name).value_or(false);
    }

    // Asks for a hint and checks that it shows the Expert's card, lifted, with its line.
    void askAtPlayersTurn() {
        ASSERT_TRUE(shown("HintButton"));
        ASSERT_TRUE(driver->tap("HintButton"));
        const CardValue card = hint().choice().card;
        ASSERT_FALSE(card.isNone());
        EXPECT_TRUE(TrickRules::isLegal(user().myHand, table().currentTrick, card));
        ASSERT_NE(hint().chosen(), nullptr);
        EXPECT_EQ(hint().chosen()->getComponent<Card>()->cardValue, card);
        EXPECT_EQ(label("HintText").rfind("Play the ", 0), 0U) << label("HintText");
        EXPECT_TRUE(shown("HintGlow"));
    }

    Played playRound(bool withHints) {
        Played r;
        openFirstRound();
        while (GameData::instance != nullptr && !TableState::isTerminal()) {
            if (withHints && playersTurn()) {
                driver->frame();  // the button shows from the turn's next frame
                askAtPlayersTurn();
                ++r.hints;
            }
            step();
        }
        r.moves =
            ExpertTable::instance == nullptr ? std::vector<Move>{} : ExpertTable::instance->plays();
        runUntil([&] { return engine->screens().currentName() == "Scorecard"; }, 30.0,
                 "the score card");
        for (int seat = 1; seat <= 3; ++seat) {
            r.scores.push_back(ScoreHistory::scoreOf(seat, 0));
        }
        return r;
    }
};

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
    ASSERT_TRUE(driver->tap(hint().chosen()->name()));
    driver->frame();
    EXPECT_EQ(hint().chosen(), nullptr);
    EXPECT_FALSE(shown("HintGlow"));
    EXPECT_FALSE(shown("HintPlate"));
    EXPECT_FALSE(shown("HintButton")) << "nothing to decide while the card flies";
}

TEST_F(HintRoundTest, OnTheTrumpPanelTheExpertsSuitLiftsWithItsEstimate) {
    nextTargets({2, 3, 5});
    openTable();
    EXPECT_FALSE(shown("HintButton")) << "no decision while the cards are dealt";
    ASSERT_TRUE(runUntil([&] { return table().getComponent<TrumpSelection>()->panelShown(); }, 30.0,
                         "the trump panel"));
    driver->frame();
    ASSERT_TRUE(driver->tap("HintButton"));
    const int suit = hint().choice().suit;
    ASSERT_GE(suit, 1);
    ASSERT_LE(suit, 5);
    GameObject* button = engine->find(TrumpPanelLayout::buttonName(suit));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(hint().chosen(), button);
    const float liftedY = button->localPosition().y;
    const std::string line = label("HintText");
    EXPECT_TRUE(line.rfind(suit == 5 ? "Let the next two cards decide: takes " : "Name ", 0) == 0)
        << line;
    EXPECT_NE(line.find(" on average"), std::string::npos) << line;
    ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(1)));
    driver->frame();
    EXPECT_FALSE(shown("HintGlow"));
    EXPECT_EQ(label("HintText"), "");
    EXPECT_FLOAT_EQ(button->localPosition().y, liftedY - TableHint::kLift) << "back in its row";
}

TEST_F(HintRoundTest, InTheExchangeTheHintNamesTheCardToGiveBack) {
    RandomPlayerManager::pOneName = "Ada Byron";
    RandomPlayerManager::pTwoName = "Alan Mathison";
    recordRound({2, 3, 5}, {-1, 0, 1});
    nextTargets({5, 2, 3});
    openTable();
    ASSERT_TRUE(runUntil([&] { return CardSwap::instance->playerLeads(); }, 60.0, "the exchange"));
    driver->frame();
    EXPECT_FALSE(shown("HintButton")) << "a face-down pull needs no hint";
    ASSERT_TRUE(driver->tap(SwapPanelLayout::slotName(0)));
    driver->frame();
    ASSERT_TRUE(driver->tap("HintButton"));
    const CardValue card = hint().choice().card;
    ASSERT_NE(hint().chosen(), nullptr);
    EXPECT_EQ(hint().chosen()->getComponent<Card>()->cardValue, card);
    EXPECT_EQ(label("HintText").rfind("Give back the " + HintText::cardName(card), 0), 0U)
        << label("HintText");
    ASSERT_TRUE(driver->tap(hint().chosen()->name()));
    driver->frame();
    EXPECT_EQ(ExpertTable::instance->exchanges().size(), 1U);
    EXPECT_EQ(ExpertTable::instance->exchanges().front().given, card);
    EXPECT_FALSE(shown("HintGlow"));
}

}  // namespace
}  // namespace th
