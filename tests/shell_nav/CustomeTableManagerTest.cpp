// The private table's stepper, slider, round toggles and hand-over to the table.
#include "profile/CustomeTableManager.h"

#include <vector>

#include "NavFixture.h"
#include "platform/Button.h"
#include "platform/Slider.h"

namespace th::test {
namespace {

// Drives the two ways CustomeTableManager lets a player choose a bet, the stepper held in coin and
// the slider held in privateCoin, and checks the text, colour and toast that follow an accepted or
// refused value. openWith() builds the chooser and its widgets on a menu screen; the tests then
// call the handlers or move the slider and read the public fields. The last tests follow the
// choice through TableState to the Game screen: OnClickCreate() passes on the slider's bet with
// the rounds, OnClickPlay() the stepper's bet alone.
constexpr Color kRed{1.0F, 0.0F, 0.0F, 1.0F};

class CustomeTableManagerTest : public NavFixture {
  protected:
    // A menu carrying the chooser, opened with the given coins.
    CustomeTableManager& openWith(int coins) {
        // Coins are set before the menu opens because the slider's range is fixed from them at
        // that point: 50000 coins give a range of 1000 to 50000.
        UserProfileManager::Coins(coins);
        screen("Game");
        screen("Menu", [](Engine& e) {
            GameObject& root = e.createObject("Chooser");
            auto& table = root.addComponent<CustomeTableManager>();
            wirePrivateTable(e, table);
            table.coinText = &e.createObject("CoinText", &root).addComponent<Label>();
            table.privateCoinText = &e.createObject("PrivateText", &root).addComponent<Label>();
            table.play = &e.createObject("Create", &root).addComponent<Button>();
            table.slider = &e.createObject("Slider", &root).addComponent<Slider>();
            // With this wiring setValue() runs the slider's handler, so the tests never call it
            // themselves.
            table.slider->onChange.addFor(
                &table, [](CustomeTableManager& t, float) { t.OnSliderValueChnage(); });
        });
        open("Menu");
        frames(1);
        // The chooser exists once its screen has been opened, so it is looked up here; the
        // reference holds only as long as that screen does.
        return *engine.findObjectOfType<CustomeTableManager>();
    }

    // Presses the stepper until it refuses; the bets it went through.
    static std::vector<int> pressUntilRefused(CustomeTableManager& table, int direction) {
        std::vector<int> bets;
        // An unchanged bet is the sign of a refusal. The limit of 200 presses ends the loop if the
        // stepper never refuses; the longest walk expected here takes 54.
        for (int i = 0; i < 200; ++i) {
            const int before = table.coin;
            table.IncrDecrChip(direction);
            if (table.coin == before) {
                break;
            }
            bets.push_back(table.coin);
        }
        return bets;
    }
};

TEST_F(CustomeTableManagerTest, RaisingWalksTheBandsUpToTheCoins) {
    CustomeTableManager& table = openWith(100000);
    std::vector<int> expected;
    // The step is 100 up to 5000, then 1000 up to 10000, then 10000. When raising, an edge already
    // uses the larger step, so 5000 goes to 6000 and 10000 to 20000.
    for (int c = 1100; c <= 5000; c += 100) {
        expected.push_back(c);
    }
    for (int c = 6000; c <= 10000; c += 1000) {
        expected.push_back(c);
    }
    for (int c = 20000; c <= 100000; c += 10000) {
        expected.push_back(c);
    }
    EXPECT_EQ(pressUntilRefused(table, 1), expected);
    // The walk ends with one refused press at 100000, and that press alone turns the text red and
    // shows the toast.
    EXPECT_EQ(table.coinText->color(), kRed);
    EXPECT_EQ(table.coinText->text(), "1 lac");
    EXPECT_EQ(shown("Please Select Appropriate Amount !!!!"), 1);
}

TEST_F(CustomeTableManagerTest, LoweringFromTheStartIsRefused) {
    CustomeTableManager& table = openWith(100000);
    EXPECT_EQ(table.coinText->text(), "1000");
    table.IncrDecrChip(-1);
    EXPECT_EQ(table.coin, 1000);
    EXPECT_EQ(table.coinText->color(), kRed);
    EXPECT_EQ(shown("Please Select Appropriate Amount !!!!"), 1);
    // An accepted press also clears the red left by the refusal.
    table.IncrDecrChip(1);
    EXPECT_EQ(table.coin, 1100);
    EXPECT_EQ(table.coinText->color(), Color::white());
}

TEST_F(CustomeTableManagerTest, LoweringOntoABandEdgeTakesTheSmallerStep) {
    CustomeTableManager& table = openWith(100000);
    while (table.coin < 20000) {
        table.IncrDecrChip(1);
    }
    std::vector<int> down;
    // 20000 less 10000 gives 10000, and from that edge the step down is 1000, giving 9000 and
    // 8000. An edge thus belongs to the lower band when lowering, the opposite of raising.
    for (int i = 0; i < 3; ++i) {
        table.IncrDecrChip(-1);
        down.push_back(table.coin);
    }
    EXPECT_EQ(down, (std::vector<int>{10000, 9000, 8000}));
    while (table.coin > 5000) {
        table.IncrDecrChip(-1);
    }
    table.IncrDecrChip(-1);
    EXPECT_EQ(table.coin, 4900);
}

TEST_F(CustomeTableManagerTest, TurningBackOnAnEdgeChecksOneStepAndAppliesAnother) {
    CustomeTableManager& table = openWith(100000);
    while (table.coin < 5000) {
        table.IncrDecrChip(1);
    }
    // Raised onto 5000 the step is 1000, but lowering from 5000 moves by 100.
    table.IncrDecrChip(-1);
    EXPECT_EQ(table.coin, 4900);
}

TEST_F(CustomeTableManagerTest, RaisingStopsAtThePlayersCoins) {
    CustomeTableManager& table = openWith(1250);
    // 1300 would exceed the 1250 coins, so the bet stays at 1200, the last full step, and is not
    // topped up to 1250.
    EXPECT_EQ(pressUntilRefused(table, 1), (std::vector<int>{1100, 1200}));
}

TEST(CustomeTableManagerText, ShortTextOfTheStepperBet) {
    struct Case {
        int bet;
        const char* text;
    };
    // The number is cut and not rounded: 99999 gives "99 k" and 250000 gives "2 lac". For
    // 100000001, past the last unit, the text passed in comes back unchanged.
    for (const Case& c :
         {Case{1000, "1000"}, Case{4900, "4900"}, Case{5000, "5 k"}, Case{7000, "7 k"},
          Case{99999, "99 k"}, Case{100000, "1 lac"}, Case{250000, "2 lac"},
          Case{99999999, "999 lac"}, Case{100000000, "1Cr"}, Case{100000001, "as before"}}) {
        EXPECT_EQ(CustomeTableManager::shortText(c.bet, "as before"), c.text) << c.bet;
    }
}

TEST(CustomeTableManagerText, SliderBetInWords) {
    struct Case {
        int bet;
        const char* text;
    };
    // Here a unit starts one above its round number, so 100000 stays in figures and 100001 becomes
    // "$ 1 L". In shortText the round number itself already takes the unit, as 5000 does.
    for (const Case& c :
         {Case{1000, "$ 1000"}, Case{1001, "$ 1 K"}, Case{1500, "$ 1 K"}, Case{99999, "$ 99 K"},
          Case{100000, "$ 100000"}, Case{100001, "$ 1 L"}, Case{150000, "$ 1 L"},
          Case{9999999, "$ 99 L"}, Case{10000000, "$ 10000000"}, Case{10000001, "$ 1 Cr"},
          Case{25000000, "$ 2 Cr"}}) {
        EXPECT_EQ(CustomeTableManager::wordsText(c.bet), c.text) << c.bet;
    }
}

TEST_F(CustomeTableManagerTest, TheFixedTickPullsTheBetBackIntoRange) {
    CustomeTableManager& table = openWith(100000);
    // Writing the field directly goes past the stepper's checks and leaves the correction to the
    // tick. Its bounds are 1000 and 100000000, whatever coins the player has.
    table.coin = 200000000;
    frames(2);
    EXPECT_EQ(table.coin, 100000000);
    EXPECT_EQ(table.coinText->text(), "1Cr");
    table.coin = 10;
    frames(2);
    EXPECT_EQ(table.coin, 1000);
    EXPECT_EQ(table.coinText->text(), "1000");
}

TEST_F(CustomeTableManagerTest, ResetReturnsToTheLowestBetInWhite) {
    CustomeTableManager& table = openWith(100000);
    // Forty raises reach 5000 and five more reach 10000; the lowering then leaves 9000, so Reset()
    // has to come back from a higher band after moves in both directions.
    for (int i = 0; i < 45; ++i) {
        table.IncrDecrChip(1);
    }
    table.IncrDecrChip(-1);
    table.coinText->setColor(kRed);
    table.Reset();
    EXPECT_EQ(table.coin, 1000);
    EXPECT_EQ(table.coinText->text(), "1000");
    EXPECT_EQ(table.coinText->color(), Color::white());
}

TEST_F(CustomeTableManagerTest, TheSliderRunsFromTheLowestBetToTheCoins) {
    CustomeTableManager& table = openWith(50000);
    EXPECT_EQ(table.slider->minValue(), 1000.0F);
    EXPECT_EQ(table.slider->maxValue(), 50000.0F);
    table.slider->setValue(1500.5F);
    EXPECT_EQ(table.privateCoin, 1500);  // a half goes to the even neighbour
    table.slider->setValue(1501.5F);
    EXPECT_EQ(table.privateCoin, 1502);
    // The rounded bet is written back to the slider, so the handle and privateCoin agree.
    EXPECT_EQ(table.slider->value(), 1502.0F);
    EXPECT_EQ(table.privateCoinText->text(), "$ 1 K");
    // The line must appear once, even though the handler sets the slider again.
    EXPECT_EQ(logged("Slider Value :1502"), 1);
}

TEST_F(CustomeTableManagerTest, ASliderBetAboveTheCoinsIsRefusedAndSnapsBack) {
    CustomeTableManager& table = openWith(50000);
    table.slider->setValue(20000.0F);
    ASSERT_EQ(table.privateCoin, 20000);
    UserProfileManager::Coins(3000);  // spent elsewhere while the panel is open
    // The slider's range still reaches 50000, so 40000 can be chosen and has to be refused against
    // the 3000 coins held now. The last accepted bet returns, although 20000 is above 3000 as
    // well, and the button stays disabled until a bet such as 2000 is accepted.
    table.slider->setValue(40000.0F);
    EXPECT_EQ(table.privateCoin, 20000);
    EXPECT_EQ(table.slider->value(), 20000.0F);
    EXPECT_EQ(table.privateCoinText->color(), kRed);
    EXPECT_EQ(table.privateCoinText->text(), "$ 20 K");
    EXPECT_FALSE(table.play->interactable());
    EXPECT_EQ(shown("Please Select Appropriate Amount !!!!"), 1);

    table.slider->setValue(2000.0F);
    EXPECT_EQ(table.privateCoin, 2000);
    EXPECT_TRUE(table.play->interactable());
    EXPECT_EQ(table.privateCoinText->color(), Color::white());
}

TEST_F(CustomeTableManagerTest, OnlyThreeSixAndNineRoundsAreTaken) {
    CustomeTableManager& table = openWith(50000);
    struct Case {
        int pressed;
        int rounds;
    };
    // The cases run in order on one table, so a refused number must leave the previous count: 4
    // after 6 keeps 6, and 0 after 9 keeps 9.
    for (const Case& c :
         {Case{6, 6}, Case{4, 6}, Case{9, 9}, Case{0, 9}, Case{3, 3}, Case{-3, 3}}) {
        table.ToggleRound(c.pressed);
        EXPECT_EQ(table.round, c.rounds) << c.pressed;
    }
}

TEST_F(CustomeTableManagerTest, CreateHandsBetAndRoundsToTheTable) {
    CustomeTableManager& table = openWith(50000);
    table.slider->setValue(7000.0F);
    table.ToggleRound(9);
    table.OnClickCreate();
    frames(1);
    // TableState is read after the change of screen, so the bet and rounds must outlive the
    // chooser that set them.
    EXPECT_EQ(TableState::BetChips, 7000);
    EXPECT_EQ(TableState::Round, 9);
    EXPECT_EQ(engine.screens().currentName(), "Game");
}

TEST_F(CustomeTableManagerTest, PlaySetsOnlyTheBet) {
    CustomeTableManager& table = openWith(50000);
    // A value set beforehand shows that OnClickPlay() leaves the rounds alone while it replaces
    // the bet.
    TableState::Round = 6;
    table.IncrDecrChip(1);
    table.OnClickPlay();
    frames(1);
    EXPECT_EQ(TableState::BetChips, 1100);
    EXPECT_EQ(TableState::Round, 6);
    EXPECT_EQ(engine.screens().currentName(), "Game");
}

}  // namespace
}  // namespace th::test
