// Frames painted only where they changed look exactly like frames painted whole, deal and play.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstring>
#include <memory>

#include "TableFixture.h"
#include "backends/sdl/SceneRenderer.h"
#include "players/TrumpSelection.h"
#include "players/User.h"
#include "screens/game/HandRowLayout.h"
#include "screens/game/TrumpPanelLayout.h"
#include "table/GameData.h"

namespace th {
namespace {

// A software renderer on a surface that keeps its pixels between frames, as the window does.
class Target {
  public:
    Target(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, kFormat)),
          renderer_(surface_ != nullptr ? SDL_CreateSoftwareRenderer(surface_) : nullptr),
          box_(Letterbox::fit(width, height)) {
        if (renderer_ != nullptr) {
            scene_ = std::make_unique<SceneRenderer>(renderer_);
        }
    }
    ~Target() {
        scene_.reset();
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (surface_ != nullptr) {
            SDL_FreeSurface(surface_);
        }
    }
    Target(const Target&) = delete;
    Target& operator=(const Target&) = delete;

    [[nodiscard]] bool ready() const { return scene_ != nullptr; }
    SceneRenderer& scene() { return *scene_; }
    [[nodiscard]] const Letterbox& box() const { return box_; }
    void flush() { SDL_RenderFlush(renderer_); }

    // The first pixel where the two differ, or -1.
    [[nodiscard]] long firstDifference(const Target& other) const {
        const auto* a = static_cast<const std::uint8_t*>(surface_->pixels);
        const auto* b = static_cast<const std::uint8_t*>(other.surface_->pixels);
        const std::size_t row = static_cast<std::size_t>(surface_->w) * 4U;
        for (int y = 0; y < surface_->h; ++y) {
            const std::uint8_t* ra = a + static_cast<std::ptrdiff_t>(y) * surface_->pitch;
            const std::uint8_t* rb = b + static_cast<std::ptrdiff_t>(y) * other.surface_->pitch;
            if (std::memcmp(ra, rb, row) != 0) {
                for (std::size_t x = 0; x < row; ++x) {
                    if (ra[x] != rb[x]) {
                        return static_cast<long>(y) * surface_->w + static_cast<long>(x / 4U);
                    }
                }
            }
        }
        return -1;
    }

    static constexpr std::uint32_t kFormat = SDL_PIXELFORMAT_RGB888;

  private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<SceneRenderer> scene_;
    Letterbox box_;
};

class TableFrameDrawTest : public TableFixture {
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

TEST_F(TableFrameDrawTest, ChangedPartsPaintTheSameFramesAsWholeOnes) {
    nextTargets({2, 3, 5});
    openTable();
    // A window's size, so the bars and a scaled canvas are in the picture.
    Target kept(1000, 700);
    Target whole(1000, 700);
    ASSERT_TRUE(kept.ready() && whole.ready());
    kept.scene().keepFrames(Target::kFormat);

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
        kept.flush();
        whole.scene().draw(engine->scene(), whole.box());
        whole.flush();
        const long at = kept.firstDifference(whole);
        ASSERT_EQ(at, -1) << "frame " << frames << " differs at pixel (" << at % 1000 << ", "
                          << at / 1000 << ")";
    }
    EXPECT_GT(cardsPlayed, 0) << "the player's turn came";
    EXPECT_GT(keptFrames, frames / 2) << "most frames start from the kept bottom of the table";
    EXPECT_GT(unchanged, 0) << "frames where nothing moved are not painted";
    EXPECT_GT(heldLess, frames / 2) << "the still bottom is held once, in the kept frame";
}

}  // namespace
}  // namespace th
