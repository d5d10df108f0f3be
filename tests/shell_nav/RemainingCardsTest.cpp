// The remaining-cards panel: its lines under both sevens rules, frozen content and the slide.
#include "displays/RemainingCards.h"

#include "NavFixture.h"

namespace th::test {
namespace {

// Builds a Game screen with a button carrying the component, a panel and one label per suit, all
// reading a table that the fixture owns. Opening the panel writes the lines from that table and
// slides it in; closing slides it out and then hides it. Tests change the table between presses
// and compare the lines, the panel's position and whether it is active.
class RemainingCardsTest : public NavFixture {
  protected:
    RemainingCardsTest() {
        screen("Game", [this](Engine& e) {
            GameObject& button = e.createObject("RemainingButton");
            auto& cards = button.addComponent<RemainingCards>();
            // Points at the fixture's own table, so a test can change cards while the screen is
            // open.
            cards.gameManager = &table;
            cards.panel = &e.createObject("RemainingPanel");
            cards.panel->setLocalPosition({1200.0F, 0.0F, 0.0F});
            for (std::size_t i = 0; i < cards.textObjects.size(); ++i) {
                // Labels are numbered from 1 but the table's lists from 0, so line(3) shows
                // remainingCards[2].
                cards.textObjects[i] = &e.createObject("Line" + std::to_string(i + 1), cards.panel)
                                            .addComponent<Label>();
            }
        });
    }
    RemainingCards& openTable(bool sevensAreHigh) {
        table = TableState{};
        // The rule must be set before the cards are filled in, because it decides which ranks the
        // sevens get.
        table.sevensAreHigh = sevensAreHigh;
        table.initRemainingCards();
        open("Game");
        frames(1);
        return *engine.find("RemainingButton")->getComponent<RemainingCards>();
    }
    [[nodiscard]] std::string line(int suit) const {
        // The panel is inactive while closed, so the ordinary lookup would not find its lines.
        return engine.findIncludingInactive("RemainingPanel/Line" + std::to_string(suit))
            ->getComponent<Label>()
            ->text();
    }
    [[nodiscard]] float panelX() const {
        return engine.findIncludingInactive("RemainingPanel")->localPosition().x;
    }
    [[nodiscard]] bool panelShown() const { return engine.find("RemainingPanel") != nullptr; }

    TableState table;
};

TEST_F(RemainingCardsTest, AFreshRoundListsEverySuitUnderEitherSevensRule) {
    struct Case {
        bool high;
        const char* hearts;
        const char* spades;
    };
    // Only hearts and spades have a seven, shown after the ace when sevens are high and before the
    // eight when low. Clubs and diamonds read the same under both rules.
    for (const Case& c : {Case{true, "Hearts: 8-9-10-J-Q-K-A-7", "Spades: 8-9-10-J-Q-K-A-7"},
                          Case{false, "Hearts: 7-8-9-10-J-Q-K-A", "Spades: 7-8-9-10-J-Q-K-A"}}) {
        SCOPED_TRACE(c.high ? "sevens high" : "sevens low");
        RemainingCards& cards = openTable(c.high);
        EXPECT_FALSE(panelShown());
        cards.togglePanel();
        EXPECT_EQ(line(1), "Clubs: 8-9-10-J-Q-K-A");
        EXPECT_EQ(line(2), "Diamonds: 8-9-10-J-Q-K-A");
        EXPECT_EQ(line(3), c.hearts);
        EXPECT_EQ(line(4), c.spades);
    }
}

TEST(RemainingCardsLine, RanksAreJoinedInTheOrderGiven) {
    struct Case {
        int suit;
        std::vector<int> ranks;
        const char* text;
    };
    // Several ranks print as 7: the plain 7, 15 in spades and 16 in hearts. The ranks are joined
    // as given, without sorting, and an empty list leaves the heading with its trailing space.
    for (const Case& c : {Case{1, {}, "Clubs: "}, Case{2, {14}, "Diamonds: A"},
                          Case{3, {7, 10, 16}, "Hearts: 7-10-7"},
                          Case{4, {9, 11, 12, 13, 15}, "Spades: 9-J-Q-K-7"}}) {
        EXPECT_EQ(RemainingCards::line(c.suit, c.ranks), c.text);
    }
}

TEST_F(RemainingCardsTest, TheListIsSortedWhenWrittenAndAPlayedOutSuitShowsItsHeadingAlone) {
    RemainingCards& cards = openTable(true);
    table.remainingCards[0].clear();
    table.remainingCards[2] = {16, 9, 14, 8};
    cards.togglePanel();
    EXPECT_EQ(line(1), "Clubs: ");
    EXPECT_EQ(line(3), "Hearts: 8-9-A-7");
    // Sorting happens in the table's own list and not in a copy. 14 prints as A and 16 as the high
    // 7, which is why 7 comes last.
    EXPECT_EQ(table.remainingCards[2], (std::vector<int>{8, 9, 14, 16}));
}

TEST_F(RemainingCardsTest, ThePanelSlidesInAndOutAndKeepsItsContentWhileOpen) {
    RemainingCards& cards = openTable(false);
    cards.togglePanel();
    EXPECT_TRUE(panelShown());
    EXPECT_TRUE(cards.isVisible);
    seconds(1.0);
    // The open position is 576 to the left of where the panel began, here 624. One second is
    // enough for the whole slide.
    EXPECT_FLOAT_EQ(panelX(), 1200.0F - 576.0F);

    // A trick is played while the panel stays open: the lines keep the old cards.
    table.remainingCards[1].erase(table.remainingCards[1].begin());
    EXPECT_EQ(line(2), "Diamonds: 8-9-10-J-Q-K-A");

    cards.togglePanel();
    EXPECT_FALSE(cards.isVisible);
    EXPECT_TRUE(panelShown());  // until the slide ends
    seconds(1.0);
    EXPECT_FLOAT_EQ(panelX(), 1200.0F);
    EXPECT_FALSE(panelShown());

    cards.togglePanel();
    // Lines are rewritten on opening, so the eight removed earlier disappears only now.
    EXPECT_EQ(line(2), "Diamonds: 9-10-J-Q-K-A");
}

TEST_F(RemainingCardsTest, APressDuringASlideIsIgnored) {
    RemainingCards& cards = openTable(false);
    cards.togglePanel();
    // Three frames are a tenth of a second, so the slide is still under way at the next press.
    // That press is dropped and not saved for later: a second on, the panel is still open.
    frames(3);
    cards.togglePanel();
    EXPECT_TRUE(cards.isVisible);
    seconds(1.0);
    EXPECT_FLOAT_EQ(panelX(), 1200.0F - 576.0F);
    EXPECT_TRUE(panelShown());
}

TEST_F(RemainingCardsTest, TheSlideStandsStillWhileTheClockIsFrozen) {
    RemainingCards& cards = openTable(false);
    cards.togglePanel();
    frames(3);
    // Frames keep running at scale zero, but the slide follows scaled time and holds its place.
    // Once the scale is back at 1 it goes on to the same end position.
    engine.time().setTimeScale(0.0);
    const float frozenAt = panelX();
    seconds(1.0);
    EXPECT_FLOAT_EQ(panelX(), frozenAt);
    engine.time().setTimeScale(1.0);
    seconds(1.0);
    EXPECT_FLOAT_EQ(panelX(), 1200.0F - 576.0F);
}

}  // namespace
}  // namespace th::test
