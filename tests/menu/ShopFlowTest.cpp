// The theme shop on the menu: selecting, buying in one transaction, the video offer, the
// highlight, and the table dealing with what was bought.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "AppFixture.h"
#include "assets/ArtCatalog.h"
#include "assets/FaceLayout.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "profile/BuyItemManager.h"
#include "profile/ThemeManager.h"
#include "profile/UserProfileManager.h"
#include "shell/CardModel.h"

namespace th::test {
namespace {

// Walks through the theme shop as a player does, from the menu's button to a tab, a tile and the
// purchase popup, and checks the store, the tiles and the table after each choice. A test fills
// the store before the menu opens, since the profile and the highlight come from there. Two keys
// matter for each kind of article: one holds the chosen id, the other the list of bought ids.
// Purchases must change coins, list and choice together, and the tests with a round check that the
// cards dealt are the chosen ones.
class ShopFlowTest : public AppFixture {
  protected:
    // A profile that has been set up before, with the given coins.
    void returningPlayer(int coins) {
        store.setInt("isFirstGameLaunch", 1);
        store.setInt("coins", coins);
        store.setString("UeserName", "Ann");
    }
    void openShop(const char* tab) {
        openMenu();
        tap("ShopButton");
        tap(tab);
    }
    // The tile's first child carries the frame. A missing tile fails the test and gives a default
    // colour, so the run goes on to the other checks.
    [[nodiscard]] Color frameOf(const std::string& tile) const {
        const GameObject* object = engine.findIncludingInactive(tile);
        EXPECT_NE(object, nullptr) << tile;
        return object == nullptr ? Color{} : object->child(0).getComponent<Image>()->color();
    }
    // Reads the badge's own switch, so the answer does not depend on whether the tab around it is
    // showing.
    [[nodiscard]] bool badgeShown(const std::string& tile) const {
        return engine.findIncludingInactive(tile)->findChild("PriceTag")->activeSelf();
    }
    static constexpr Color kChosen{0.2F, 1.0F, 0.2F, 1.0F};
};

TEST_F(ShopFlowTest, TheFirstLaunchHighlightsTheThirteenthBackground) {
    openShop("ShopTabBackgrounds");
    EXPECT_EQ(store.getInt("bg"), 12);
    // Ids count from 0, so the thirteenth background is 12. Going through the whole grid also
    // proves that no second tile is highlighted.
    for (int id = 0; id < ArtCatalog::count(ArtCategory::Background); ++id) {
        const Color expected = id == 12 ? kChosen : Color::white();
        EXPECT_EQ(frameOf(ThemeManager::tileName(Enums::ThemeItem::Background, id)), expected)
            << id;
    }
    EXPECT_FALSE(badgeShown("BackgroundTile12"));
    EXPECT_TRUE(badgeShown("BackgroundTile13"));
}

// The tiles' art is painted when the shop first opens, not with the menu: once open, every
// tile of every tab shows its own article, sized to it.
TEST_F(ShopFlowTest, OnceOpenEveryTileShowsItsArticle) {
    openMenu();
    const ThemeManager* found = engine.findObjectOfType<ThemeManager>();
    ASSERT_NE(found, nullptr);
    const ThemeManager& shop = *found;
    // Checked before the shop's button is tapped, because that tap is what fills the sprites.
    EXPECT_EQ(shop.CardFaces.front().sprite, nullptr) << "painted before the shop opened";
    tap("ShopButton");
    const std::pair<Enums::ThemeItem, const char*> tabs[] = {
        {Enums::ThemeItem::CardFace, "ShopTabFaces"},
        {Enums::ThemeItem::CardBack, "ShopTabBacks"},
        {Enums::ThemeItem::Background, "ShopTabBackgrounds"},
        {Enums::ThemeItem::Table, "ShopTabTables"}};
    for (const auto& [ti, tab] : tabs) {
        tap(tab);
        const auto& articles = *shop.articles(ti);
        ASSERT_FALSE(articles.empty()) << tab;
        for (const Themes& article : articles) {
            const std::string name = ThemeManager::tileName(ti, article.id);
            const GameObject* tile = engine.findIncludingInactive(name);
            ASSERT_NE(tile, nullptr) << name;
            const Image* item = tile->findChild("Item")->getComponent<Image>();
            ASSERT_NE(article.sprite, nullptr) << name;
            EXPECT_EQ(item->picture(), article.sprite) << name;
            // Strictly wider than its picture, so a tile sized to match the art exactly would
            // fail.
            EXPECT_GT(tile->size().x, static_cast<float>(article.sprite->width)) << name;
        }
    }
}

// A press on a free article chooses it at once: no popup, no coins taken, and the highlight moves
// from back 0 to back 1.
TEST_F(ShopFlowTest, AFreeArticleShowsNoBadgeAndSelectsOnTheFirstPress) {
    returningPlayer(5000);
    openShop("ShopTabBacks");
    EXPECT_FALSE(badgeShown("BackTile1"));
    tap("BackTile1");
    EXPECT_EQ(store.getInt("card_Back"), 1);
    EXPECT_FALSE(shown("BuyItemPopup"));
    EXPECT_EQ(frameOf("BackTile1"), kChosen);
    EXPECT_EQ(frameOf("BackTile0"), Color::white());
    EXPECT_EQ(store.getInt("coins"), 5000);
}

TEST_F(ShopFlowTest, TooFewCoinsOfferTheVideoAndThePayButtonDoesNothing) {
    returningPlayer(500);
    openShop("ShopTabBackgrounds");
    tap("BackgroundTile6");  // 2000 coins
    ASSERT_TRUE(shown("BuyItemPopup"));
    EXPECT_TRUE(shown("WatchVideo"));
    EXPECT_FALSE(shown("PurchaseItem"));
    EXPECT_EQ(text("VideoText"), "It costs 2000 coins. Watch a video for 1000 more?");

    // The pay button is hidden, so the method behind it is called directly. It has to check the
    // coins itself: 500 against a price of 2000 must change nothing.
    engine.findIncludingInactive("BuyItemPopup")->getComponent<BuyItemManager>()->BuyItem();
    EXPECT_EQ(store.getInt("coins"), 500);
    EXPECT_EQ(store.getString("Background"), "");

    tap("WatchVideoButton");
    EXPECT_FALSE(shown("BuyItemPopup"));
    // Watching the video does not buy the article; the list stays empty until a purchase is made.
    EXPECT_EQ(store.getString("Background"), "");
    // Two videos later the same tile offers the purchase.
    UserProfileManager::MoveCoins(2000, "video");
    // The coins are now at least 500 + 2000, enough for the price of 2000, so the same tile takes
    // the other branch of the popup.
    tap("BackgroundTile6");
    EXPECT_TRUE(shown("PurchaseItem"));
    EXPECT_FALSE(shown("WatchVideo"));
}

TEST_F(ShopFlowTest, BuyingBackThreeChargesOnceRecordsItAndTheTableDealsWithIt) {
    returningPlayer(4000);
    openShop("ShopTabBacks");
    const long commitsBefore = store.commitCount();
    tap("BackTile3");
    EXPECT_EQ(text("PurchaseText"), "Buy it for 1500 coins?");
    tap("BuyButton");
    EXPECT_EQ(store.commitCount(), commitsBefore + 1);  // coins, list and choice together
    // 4000 less the price of 1500, matched by the ledger's last row of -1500.
    EXPECT_EQ(store.getInt("coins"), 2500);
    // Each id in the list is followed by a comma, even when it is the last.
    EXPECT_EQ(store.getString("CardBack"), "3,");
    EXPECT_EQ(store.getInt("card_Back"), 3);
    EXPECT_EQ(store.ledger(1).back().reason, "purchase");
    EXPECT_EQ(store.ledger(1).back().amount, -1500);
    EXPECT_FALSE(shown("BuyItemPopup"));
    driver.frame();  // the old grid goes at the end of the frame
    EXPECT_FALSE(badgeShown("BackTile3"));
    EXPECT_EQ(frameOf("BackTile3"), kChosen);
    EXPECT_EQ(text("BadgeCoins"), "2500");

    tap("CloseShop");
    tap("Play");
    ASSERT_TRUE(reach("Game"));
    ASSERT_TRUE(driver.runUntil([&] { return shown("Fan Card 1.0"); }, 10.0));
    const PictureRef bought = ArtCatalog::get(ArtCategory::CardBack, 3);
    // The two backs must be different pictures, or the checks below would also pass with the
    // default back on the table.
    ASSERT_NE(bought, ArtCatalog::get(ArtCategory::CardBack, 0));
    EXPECT_EQ(cardsNow()->getCardBack(), bought);
    EXPECT_EQ(engine.find("Fan Card 1.0")->getComponent<Image>()->picture(), bought);
}

TEST_F(ShopFlowTest, AFailedPurchaseWriteKeepsBothTheCoinsAndTheList) {
    returningPlayer(4000);
    openShop("ShopTabBacks");
    tap("BackTile3");
    // Two writes succeed and the next one fails, so the purchase breaks off halfway. The coins
    // must come back to 4000 although their own write had gone through.
    store.failWrites(StoreFailure::DiskFull, 2);  // the coins and their ledger row go through
    tap("BuyButton");
    store.failWrites(StoreFailure::None);
    EXPECT_EQ(store.getInt("coins"), 4000);
    EXPECT_EQ(store.getString("CardBack"), "");
    EXPECT_EQ(store.getInt("card_Back"), 0);
    // Gives a rebuilt grid its frame to replace the old one before the tiles are read.
    driver.frame();
    EXPECT_TRUE(badgeShown("BackTile3"));
    EXPECT_EQ(frameOf("BackTile0"), kChosen);
}

TEST_F(ShopFlowTest, ASelectionBeyondAGridIsLoggedAndTheTableShowsArticleZero) {
    returningPlayer(5000);
    // Both ids lie past the end of their grids. The menu logs a single failure, and the table
    // falls back to article 0 for each without touching the other's choice.
    store.setInt("card_Back", 9);
    store.setInt("card_Face", 40);
    openShop("ShopTabBacks");
    EXPECT_EQ(logged("Exception UpdateUI: "), 1);
    // The faces' highlight failed first; the others are not drawn.
    EXPECT_EQ(frameOf("BackTile0"), Color::white());
    tap("CloseShop");
    tap("Play");
    ASSERT_TRUE(reach("Game"));
    EXPECT_EQ(cardsNow()->getCardBack(), ArtCatalog::get(ArtCategory::CardBack, 0));
    EXPECT_EQ(cardsNow()->getCardFace(4, 14), ArtCatalog::cardFace(0, 29));
}

TEST_F(ShopFlowTest, TheChosenFaceSetIsTheOneTheTableDealsWith) {
    returningPlayer(5000);
    openShop("ShopTabFaces");
    tap("FaceTile3");  // Four Colour, 2500
    tap("BuyButton");
    EXPECT_EQ(store.getInt("card_Face"), 3);
    EXPECT_EQ(store.getString("CardFace"), "3,");
    tap("CloseShop");
    // The menu's showcase cards wear them at once.
    int showcase = 0;
    // Suit and rank of the showcase cards, in the order they stand under the canvas. FaceLayout
    // turns each pair into a picture number within the chosen set.
    const std::array<std::pair<int, int>, 3> fan{{{4, 14}, {3, 13}, {3, 16}}};
    GameObject& canvas = *engine.find("MainCanvas");
    for (std::size_t i = 0; i < canvas.childCount(); ++i) {
        const GameObject& card = canvas.child(i);
        if (card.name() == "FanCard" && showcase < 3) {
            // The count moves on here, so the failure message numbers the cards from 1. The test
            // for fewer than three above keeps the index inside the array.
            const auto [suit, rank] = fan[static_cast<std::size_t>(showcase++)];
            EXPECT_EQ(card.getComponent<Image>()->picture(),
                      ArtCatalog::cardFace(3, FaceLayout::index(suit, rank)))
                << "showcase card " << showcase;
        }
    }
    // Without this the loop would pass even if it found no showcase card at all.
    EXPECT_EQ(showcase, 3);
    tap("Play");
    ASSERT_TRUE(reach("Game"));
    EXPECT_EQ(cardsNow()->getCardFace(1, 8), ArtCatalog::cardFace(3, 0));
    // Shows that set 3 really differs from set 0 for this card, so the check before it proves the
    // choice.
    EXPECT_NE(cardsNow()->getCardFace(1, 8), ArtCatalog::cardFace(0, 0));
}

}  // namespace
}  // namespace th::test
