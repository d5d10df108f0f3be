// Every text a player reads is at least 11 pixels tall in an 800x450 window and 11 CSS pixels
// on an 844x390 phone: the labels of the menu with each of its panels open, the table, the
// score card and the round review, and the corner indices of every card face shown there.
#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "AppFixture.h"
#include "assets/AdCreativePainter.h"
#include "assets/ArtCatalog.h"
#include "assets/CardFaceLook.h"
#include "assets/CardFacePainter.h"
#include "assets/FaceLayout.h"
#include "displays/PlayCheckView.h"
#include "platform/Canvas.h"
#include "platform/DateTimeText.h"
#include "platform/Image.h"
#include "platform/LocalClock.h"
#include "platform/ScriptedWebClient.h"
#include "players/AutoPlayer.h"
#include "players/TrumpSelection.h"
#include "profile/UserPrefs.h"
#include "screens/game/LastTrickView.h"
#include "screens/game/TableArt.h"
#include "screens/scorecard/PlayCheckLayout.h"
#include "shell/HouseAdClient.h"
#include "table/GameData.h"

namespace th::test {
namespace {

struct WindowShape {
    int width;
    int height;
};

// The small desktop window, and a phone held across, wider than 16:9 so fitted by its height.
constexpr WindowShape kSmallWindow{800, 450};
constexpr WindowShape kPhone{844, 390};

class TextSizeTest : public AppFixture, public ::testing::WithParamInterface<WindowShape> {
  protected:
    static constexpr float kSmallestPixels = 11.0F;

    ~TextSizeTest() override { engine.services().resetAds(); }
    TextSizeTest() {
        const WindowShape shape = GetParam();
        pixelsPerUnit_ = std::min(static_cast<float>(shape.width) / Canvas::kWidth,
                                  static_cast<float>(shape.height) / Canvas::kHeight);
        engine.setViewSize({static_cast<float>(shape.width) / pixelsPerUnit_,
                            static_cast<float>(shape.height) / pixelsPerUnit_});
    }

    // The height of an object's drawn rectangle in window pixels, its own and its parents'
    // scales and turns included.
    [[nodiscard]] float pixelsTall(const GameObject& o, float units) const {
        const Vec2 up = o.worldMatrix().yAxis2D();
        return units * std::sqrt(up.x * up.x + up.y * up.y) * pixelsPerUnit_;
    }

    // The corner index's lettering as a share of the picture's height, by the face pictures
    // the cards can wear: the set chosen in the shop, at the table's size and the small size.
    [[nodiscard]] std::map<const Picture*, float> indexShares() const {
        std::map<const Picture*, float> shares;
        const int set = UserPrefs::CardFace();
        const CardFaceLook& look = CardFaceLook::get(set);
        for (int i = 0; i < FaceLayout::count; ++i) {
            faces_.push_back(ArtCatalog::cardFace(set, i));
            shares[faces_.back().get()] =
                CardFacePainter::indexLettering(look) / static_cast<float>(CardFacePainter::height);
            faces_.push_back(TableArt::smallFace(FaceLayout::suit(i), FaceLayout::rank(i)));
            shares[faces_.back().get()] = CardFacePainter::smallIndexLettering() /
                                          static_cast<float>(CardFacePainter::smallHeight);
        }
        return shares;
    }

    [[nodiscard]] static bool shownText(const GameObject& o, const Label* label) {
        return label != nullptr && label->isActiveAndEnabled() && !label->text().empty() &&
               o.activeInHierarchy();
    }

    // The drawn height of a card picture in its rectangle, kept at the picture's shape.
    [[nodiscard]] static float drawnHeight(const GameObject& o, const Image& image) {
        const Picture& picture = *image.picture();
        const float h = o.size().y;
        if (!image.preserveAspect() || picture.empty()) {
            return h;
        }
        const float aspect = static_cast<float>(picture.height) / static_cast<float>(picture.width);
        return std::min(h, o.size().x * aspect);
    }

    // The shown labels lettered, and the shown card faces indexed, below the smallest size.
    [[nodiscard]] std::vector<std::string> tooSmall() const {
        std::vector<std::string> found;
        const std::map<const Picture*, float> shares = indexShares();
        const auto report = [&](const GameObject& o, const std::string& what, float pixels) {
            if (pixels + 0.01F < kSmallestPixels) {
                found.push_back(o.name() + " [" + what + "] " + std::to_string(pixels) + " px");
            }
        };
        engine.scene().forEach(
            [&](GameObject& o) {
                const auto* label = o.getComponent<Label>();
                if (shownText(o, label)) {
                    report(o, label->text().substr(0, 24), pixelsTall(o, label->fontSize()));
                }
                const auto* image = o.getComponent<Image>();
                if (image == nullptr || !image->isActiveAndEnabled() || !o.activeInHierarchy() ||
                    image->picture() == nullptr) {
                    return;
                }
                const auto share = shares.find(image->picture().get());
                if (share != shares.end()) {
                    report(o, "card index", pixelsTall(o, drawnHeight(o, *image) * share->second));
                }
                if (o.name() == "AdBanner") {
                    report(o, "advert banner",
                           pixelsTall(o, o.size().y * AdCreativePainter::kBannerLettering /
                                             AdCreativePainter::kBannerHeight));
                }
            },
            false);
        return found;
    }
    void expectReadable(const std::string& where) {
        const std::vector<std::string> small = tooSmall();
        std::string list;
        for (const std::string& s : small) {
            list += "\n  " + s;
        }
        EXPECT_TRUE(small.empty()) << where << ":" << list;
    }

    // The play checker's rows stand one under the other, a line of text in its row or two in a
    // taller one, and all of them above its Back button.
    void expectRowsApart() {
        const GameObject* back = engine.find(PlayCheckLayout::kCloseButton);
        ASSERT_NE(back, nullptr);
        float above = std::numeric_limits<float>::max();
        int twoLines = 0;
        for (std::size_t k = 0; k < PlayCheckView::kRows; ++k) {
            const GameObject* row = engine.find("Check Row " + std::to_string(k + 1));
            if (row == nullptr || !row->activeInHierarchy()) {
                continue;
            }
            const float top = row->localPosition().y + row->size().y / 2.0F;
            const float bottom = row->localPosition().y - row->size().y / 2.0F;
            EXPECT_LE(top, above) << "row " << k + 1 << " over the one before";
            const Label* line = engine.find(PlayCheckLayout::rowTextName(k))->getComponent<Label>();
            const bool wrapped = line->text().size() > 100;  // surely more than one line
            twoLines += wrapped ? 1 : 0;
            EXPECT_GE(row->size().y, wrapped ? 2.0F * line->fontSize() : line->fontSize())
                << line->text();
            above = bottom;
        }
        EXPECT_GT(twoLines, 0) << "this round has a line too long for one row";
        EXPECT_GT(above, back->localPosition().y + back->size().y / 2.0F);
    }

    // The game's own adverts, drawn when the feed does not answer.
    void showAdverts() {
        engine.services().setWeb(web_);
        adverts_.emplace(engine, "http://127.0.0.1:9/feed.json");
        engine.services().setAds(*adverts_);
    }

    // A day of the calendar, so the day's reward and the wheel's spin are there to take.
    FixedLocalClock clock_{DateTimeText::parse("2026-03-05T10:00:00.0000000+00:00").value()};

  private:
    ScriptedWebClient web_;
    std::optional<HouseAdClient> adverts_;
    float pixelsPerUnit_ = 1.0F;
    mutable std::vector<PictureRef> faces_;
};

TEST_P(TextSizeTest, TheMenuAndEachOfItsPanelsReadAtElevenPixels) {
    showAdverts();
    openMenu();
    ASSERT_TRUE(driver.runUntil([&] { return shown("AdBanner"); }, 10.0))
        << "a banner over the menu";
    driver.advance(1.0);
    expectReadable("the menu");
    for (const char* opener :
         {"SettingsButton", "HowToPlay", "StatisticsButton", "AchievementsButton", "QuestsButton",
          "ShopButton", "Badge", "WheelButton", "PrivateTable", "DailyRewardIcon"}) {
        tap(opener);
        driver.advance(0.6);
        expectReadable(opener);
        driver.back();
        driver.advance(0.6);
    }
}

// What those panels lead to: the day's reward taken, the pictures to choose from, a spin's prize,
// the shop's other shelves and a purchase asked.
TEST_P(TextSizeTest, WhatTheMenusPanelsOpenReadsAtElevenPixels) {
    engine.services().setClock(clock_);
    openMenu();
    // A first start opens the day's reward by itself.
    ASSERT_TRUE(driver.runUntil([&] { return shown("ClaimDailyReward"); }, 10.0));
    expectReadable("the day's reward");
    tap("ClaimDailyReward");
    driver.advance(1.0);
    expectReadable("the day's reward taken");
    tap("CloseDailyRewardNotice");
    driver.advance(1.0);
    tap("CloseDailyReward");
    driver.advance(1.0);
    const std::vector<std::vector<const char*>> flows{
        {"Badge", "ChangeAvatar"},
        {"WheelButton", "WheelSpin"},
        {"ShopButton", "ShopTabBacks", "BackTile3"},
        {"ShopButton", "ShopTabBackgrounds"},
        {"ShopButton", "ShopTabTables"},
    };
    for (const std::vector<const char*>& flow : flows) {
        std::string where;
        for (const char* step : flow) {
            tap(step);
            driver.advance(step == std::string("WheelSpin") ? 12.0 : 0.6);
            where += std::string(where.empty() ? "" : " > ") + step;
            expectReadable(where);
        }
        for (int out = 0; out < 3; ++out) {
            driver.back();
            driver.advance(0.6);
        }
    }
}

TEST_P(TextSizeTest, TheTableAndTheScoreCardReadAtElevenPixels) {
    AutoPlayer::enabled = true;
    openMenu();
    tap("Play");
    ASSERT_TRUE(reach("Game"));
    for (int second = 0; second < 40 && screen() == "Game"; second += 4) {
        driver.advance(4.0);
        if (screen() == "Game") {
            expectReadable("the table at " + std::to_string(second) + " s");
        }
    }
    ASSERT_TRUE(driver.runUntil([&] { return screen() == "Scorecard"; }, 900.0));
    ASSERT_TRUE(reach("Scorecard"));
    expectReadable("the score card");
    tap("Review Round Button");
    expectReadable("the round review");
}

// The panels a player opens at the table, the trump choice and the hint.
TEST_P(TextSizeTest, TheTablesPanelsAndTheTrumpChoiceReadAtElevenPixels) {
    random = SeededRandom{1};  // deals the player the 5 to name trump with
    openMenu();
    tap("Play");
    ASSERT_TRUE(reach("Game"));
    driver.advance(1.0);
    for (const Key panel : {Key::C, Key::F1}) {
        driver.key(panel);
        driver.advance(0.6);
        expectReadable("the table with " + std::string(keyName(panel)));
        driver.key(panel);
        driver.advance(0.6);
    }
    const auto* trump = tableOn(engine)->getComponent<TrumpSelection>();
    ASSERT_TRUE(driver.runUntil([&] { return trump->panelShown(); }, 60.0))
        << "with this seed the player names trump";
    driver.advance(0.6);
    expectReadable("the trump choice");
    driver.key(Key::H);
    ASSERT_TRUE(driver.runUntil([&] { return shown("HintPlate"); }, 20.0));
    expectReadable("the hint");
}

// The last trick, and the play checker with one of its moments.
TEST_P(TextSizeTest, TheLastTrickAndThePlayCheckerReadAtElevenPixels) {
    AutoPlayer::enabled = true;
    openMenu();
    tap("Play");
    ASSERT_TRUE(reach("Game"));
    const auto* lastTrick = engine.findObjectOfType<LastTrickView>();
    ASSERT_NE(lastTrick, nullptr);
    const auto tricks = [] {
        const auto& taken = TableState::tricksTaken;
        return taken[0] + taken[1] + taken[2];
    };
    ASSERT_TRUE(driver.runUntil([&] { return tricks() == 2; }, 120.0));
    driver.key(Key::L);
    ASSERT_TRUE(lastTrick->isOpen());
    driver.advance(0.6);
    expectReadable("the last trick");
    driver.key(Key::L);

    ASSERT_TRUE(driver.runUntil([&] { return screen() == "Scorecard"; }, 900.0));
    ASSERT_TRUE(reach("Scorecard"));
    tap("Review Round Button");
    tap(PlayCheckLayout::kOpenButton);
    driver.advance(0.6);
    expectReadable("the play checker");
    ASSERT_TRUE(driver.runUntil(
        [&] {
            return !shown("Check Summary") || text("Check Summary") != PlayCheckView::kChecking;
        },
        10.0));
    expectReadable("the play checker, checked");
    expectRowsApart();
    std::size_t marked = 0;
    while (marked < PlayCheckView::kRows && !shown(PlayCheckLayout::showButtonName(marked))) {
        ++marked;
    }
    ASSERT_LT(marked, PlayCheckView::kRows) << "a choice is marked";
    tap(PlayCheckLayout::showButtonName(marked));
    driver.advance(0.6);
    expectReadable("a moment of the play checker");
}

// The question on leaving the table, and the second round's exchange of cards.
TEST_P(TextSizeTest, TheLeaveQuestionAndTheExchangeReadAtElevenPixels) {
    AutoPlayer::enabled = true;
    openMenu();
    tap("Play");
    ASSERT_TRUE(reach("Game"));
    driver.advance(1.0);
    driver.back();
    driver.advance(0.6);
    ASSERT_TRUE(shown("QuitNo"));
    expectReadable("the leave question");
    tap("QuitNo");
    ASSERT_TRUE(driver.runUntil([&] { return screen() == "Scorecard"; }, 900.0));
    ASSERT_TRUE(reach("Scorecard"));
    tap("Next Round Button");
    ASSERT_TRUE(reach("Game"));
    ASSERT_TRUE(driver.runUntil([&] { return shown("SwapPanel"); }, 120.0))
        << "with this seed the player's seat is in the exchange";
    for (int look = 0; look < 6 && shown("SwapPanel"); ++look) {
        expectReadable("the exchange, " + text("SwapInfo"));
        driver.advance(1.5);
    }
}

INSTANTIATE_TEST_SUITE_P(WindowShapes, TextSizeTest, ::testing::Values(kSmallWindow, kPhone),
                         [](const ::testing::TestParamInfo<WindowShape>& shape) {
                             return std::to_string(shape.param.width) + "x" +
                                    std::to_string(shape.param.height);
                         });

}  // namespace
}  // namespace th::test
