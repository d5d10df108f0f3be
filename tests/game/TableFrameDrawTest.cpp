// Frames painted only where they changed look exactly like frames painted whole, deal and play,
// in the software window's own pixels, an OpenGL window's back buffer and the texture an OpenGL
// window keeps its frame in.
#include <gtest/gtest.h>

#include <string>

#include "TableFixture.h"
#include "common/DrawTargets.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "screens/game/HandRowLayout.h"
#include "screens/game/TrumpPanelLayout.h"
#include "table/GameData.h"

namespace th {
namespace {

using test::DrawTarget;

struct TargetCase {
    const char* name;
    DrawTarget::Kind kind;
    DrawTarget::Keeping keeping;
};

class TableFrameDrawTest : public TableFixture, public ::testing::WithParamInterface<TargetCase> {
  protected:
    // Taps the first card of the player's row that may be played.
    void playACard() {
        for (int k = user().leftIndex; k <= user().rightIndex; ++k) {
            if (user().slotPressable(k) && driver->tap(HandRowLayout::slotName(k))) {
                return;
            }
        }
    }
};

TEST_P(TableFrameDrawTest, ChangedPartsPaintTheSameFramesAsWholeOnes) {
    const bool openGl = GetParam().kind == DrawTarget::Kind::OpenGlWindow;
    const test::OffscreenVideo video;
    if (openGl && !video.started()) {
        GTEST_SKIP() << "no OpenGL context can be made here: " << video.error();
    }
    nextTargets({2, 3, 5});
    openTable();
    // A window's size, so the bars and a scaled canvas are in the picture.
    constexpr int kWidth = 1000;
    DrawTarget kept(GetParam().kind, kWidth, 700, GetParam().keeping);
    DrawTarget whole(GetParam().kind, kWidth, 700, DrawTarget::Keeping::Nothing);
    if (openGl && !kept.ready()) {
        GTEST_SKIP() << "no OpenGL context can be made here: " << kept.error();
    }
    ASSERT_TRUE(kept.ready() && whole.ready()) << kept.error() << whole.error();

    int frames = 0;
    int keptFrames = 0;
    // Frames where the kept target holds fewer texture bytes than the one painting whole.
    int heldLess = 0;
    int unchanged = 0;
    int cardsPlayed = 0;
    for (; frames < 900 && cardsPlayed < 3; ++frames) {
        const auto* trump = table().getComponent<TrumpSelection>();
        if (trump != nullptr && trump->panelShown()) {
            ASSERT_TRUE(driver->tap(TrumpPanelLayout::buttonName(5)));
        } else if (playersTurn() &&
                   user().myHand.size() == 10 - static_cast<std::size_t>(cardsPlayed)) {
            playACard();
            ++cardsPlayed;
        } else {
            driver->frame();
        }
        unchanged += kept.scene().drawChanged(engine->scene(), kept.box()) ? 0 : 1;
        keptFrames += kept.scene().keptItems() > 0 ? 1 : 0;
        heldLess += kept.scene().pictures().bytes() < whole.scene().pictures().bytes() ? 1 : 0;
        whole.scene().draw(engine->scene(), whole.box());
        const long at = test::firstDifference(kept.pixels(), whole.pixels());
        ASSERT_EQ(at, -1) << "frame " << frames << " differs at pixel (" << at % kWidth << ", "
                          << at / kWidth << ")";
    }
    EXPECT_GT(cardsPlayed, 0) << "the player's turn came";
    EXPECT_GT(keptFrames, frames / 2) << "most frames start from the kept bottom of the table";
    EXPECT_GT(unchanged, 0) << "frames where nothing moved are not painted";
    EXPECT_GT(heldLess, frames / 2) << "the still bottom is held once, in the kept frame";
}

INSTANTIATE_TEST_SUITE_P(
    Targets, TableFrameDrawTest,
    ::testing::Values(TargetCase{"SoftwareWindow", DrawTarget::Kind::SoftwareSurface,
                                 DrawTarget::Keeping::OnTarget},
                      TargetCase{"OpenGlBackBuffer", DrawTarget::Kind::OpenGlWindow,
                                 DrawTarget::Keeping::OnTarget},
                      TargetCase{"OpenGlTexture", DrawTarget::Kind::OpenGlWindow,
                                 DrawTarget::Keeping::InTexture}),
    [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace th
