// A window wider or taller than 16:9: the room fills it to the edges, the corner and side
// controls keep to the window's edges, and a click or a tap at a control's drawn middle works it.
#include <SDL.h>

#include <string>
#include <vector>

#include "AppFixture.h"
#include "backends/sdl/Letterbox.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "backends/sdl/SdlInput.h"
#include "platform/Button.h"
#include "platform/Control.h"
#include "platform/HitTest.h"
#include "platform/LayoutCanvas.h"

namespace th::test {
namespace {

// Checks how the menu and the table fill windows of other shapes than 16:9. A test first opens its
// screen through openBareMenu or openTable, then a helper calls showIn, which sets the engine's
// view size and keeps the same size in the shared window member. Gaps are measured against that
// member, so a size set in another way would make them wrong. Three helpers do the checking: one
// compares edge gaps with those of a 16:9 window, one renders the scene and counts black pixels
// beyond the canvas, and one sends SDL clicks and taps through SdlInput to HitTest. The last test
// stands apart and compares two renders, with and without the parked settings panel.
struct WindowSize {
    int width;
    int height;
};

// 21:9, 4:3 and the canvas's own shape.
constexpr WindowSize kWide{2560, 1080};
// A 16:9 picture in this window is 1440 by 810, which leaves 1080 - 810 = 270 rows beyond it. In
// kWide the same picture is 1920 by 1080, which leaves 2560 - 1920 = 640 columns.
constexpr WindowSize kTall{1440, 1080};
// Has the shape of the 1920 by 1080 window the gaps are first measured in but fewer pixels, so it
// shows that a change of scale alone leaves the gaps in canvas units as they were.
constexpr WindowSize kUsual{1280, 720};

// Names the window edge a gap is measured from. A new value needs its own case in gap, which would
// otherwise fall through to its final 0.
enum class Edge { Left, Right, Top, Bottom };

// One control paired with one edge. A control in a corner takes two entries, so that a drift along
// either axis is caught.
struct Pinned {
    const char* name;
    Edge edge;
};

// The menu's corner and side controls and the edge each keeps to.
const std::vector<Pinned> kMenuControls{
    {"SoundIcon", Edge::Top},
    {"SoundIcon", Edge::Right},
    {"SettingsButton", Edge::Right},
    {"ExitButton", Edge::Top},
    {"ExitButton", Edge::Right},
    {"Badge", Edge::Left},
    {"Badge", Edge::Top},
    {"AchievementsButton", Edge::Left},
    {"QuestsButton", Edge::Left},
    {"WheelButton", Edge::Left},
    {"DailyRewardIcon", Edge::Left},
    {"ShopButton", Edge::Right},
    {"StatisticsButton", Edge::Right},
    {"HowToPlay", Edge::Bottom},
};

// The table's.
const std::vector<Pinned> kTableControls{
    {"SoundsManager", Edge::Right}, {"SoundsManager", Edge::Top}, {"RemainingButton", Edge::Right},
    {"RemainingButton", Edge::Top}, {"Round Plate", Edge::Left},  {"Round Plate", Edge::Top},
};

// Adds the window's shape to the app fixture. The helpers rely on a screen being open already,
// since they look controls up by name in the running scene.
class WideWindowTest : public AppFixture {
  protected:
    // Turns a size in pixels into the view's size in canvas units and hands it to the engine. The
    // frame that follows lets the layout take up the new size; bounds read before it could still
    // belong to the old one.
    void showIn(WindowSize size) {
        window = Letterbox::fit(size.width, size.height).viewSize();
        engine.setViewSize(window);
        driver.frame();
    }

    [[nodiscard]] GameObject& object(const char* name) const {
        GameObject* found = driver.object(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // How far the object's drawn rectangle lies inside the window's edge, in canvas units.
    [[nodiscard]] float gap(const char* name, Edge edge) const {
        // Canvas coordinates have their origin in the middle and y pointing up, so the window's
        // edges lie at plus and minus half its size. With a window 1920 units wide and a control
        // whose left side is at -900, the left gap is -900 + 960 = 60. A negative gap means the
        // control sticks out past that edge.
        const Rect r = object(name).worldBounds();
        const Vec2 half = window * 0.5F;
        switch (edge) {
            case Edge::Left:
                return r.left + half.x;
            case Edge::Right:
                return half.x - r.right;
            case Edge::Top:
                return half.y - r.top;
            case Edge::Bottom:
                return r.bottom + half.y;
        }
        // Reached only by a value outside the enum, as the four cases return by themselves.
        return 0.0F;
    }

    // Measures the gaps at 1920 by 1080 first and uses them as the yardstick for the other sizes,
    // so no distances are written into the test. A control moved on purpose in the layout
    // therefore needs no change here, as long as it moves alike in all the sizes.
    void expectKeptToEdges(const std::vector<Pinned>& controls) {
        showIn({1920, 1080});
        std::vector<float> usual;
        for (const Pinned& p : controls) {
            // Stored in the order of the controls, because the loop below pairs both lists by
            // index.
            usual.push_back(gap(p.name, p.edge));
        }
        for (const WindowSize size : {kWide, kTall, kUsual}) {
            showIn(size);
            const Letterbox box = Letterbox::fit(size.width, size.height);
            for (std::size_t i = 0; i < controls.size(); ++i) {
                const std::string where = std::string(controls[i].name) + " at " +
                                          std::to_string(size.width) + "x" +
                                          std::to_string(size.height);
                // The tolerance is half a canvas unit, whatever the window's size in pixels.
                EXPECT_NEAR(gap(controls[i].name, controls[i].edge), usual[i], 0.5F) << where;
                // Drawn inside the window, every corner of it.
                const Rect r = object(controls[i].name).worldBounds();
                // Pixel rows count downwards from the window's top, while canvas y grows upwards.
                // The canvas top-left thus gives the smallest pixel x and y, and the bottom-right
                // the largest. Half a pixel of slack absorbs rounding.
                const Vec2 topLeft = box.toPixels(Vec2{r.left, r.top});
                const Vec2 bottomRight = box.toPixels(Vec2{r.right, r.bottom});
                EXPECT_GE(topLeft.x, -0.5F) << where;
                EXPECT_GE(topLeft.y, -0.5F) << where;
                EXPECT_LE(bottomRight.x, static_cast<float>(size.width) + 0.5F) << where;
                EXPECT_LE(bottomRight.y, static_cast<float>(size.height) + 0.5F) << where;
            }
        }
    }

    // Pixels of the window beyond the 16:9 canvas that are plain black, as bars would be.
    [[nodiscard]] int blackBarPixels(WindowSize size) {
        // The scene is laid out for this size before the render target of the same size is made;
        // the two have to agree for the Letterbox below to tell canvas pixels from the rest.
        showIn(size);
        OffscreenRenderer target(size.width, size.height);
        EXPECT_EQ(target.error(), "");
        const Picture shot = target.render(engine.scene());
        const Letterbox box = Letterbox::fit(size.width, size.height);
        int black = 0;
        int beyond = 0;
        for (int y = 0; y < shot.height; ++y) {
            for (int x = 0; x < shot.width; ++x) {
                // Tests the middle of the pixel, hence the added 0.5, so that a pixel on the
                // canvas's border falls clearly on one side.
                if (box.showsCanvas({static_cast<float>(x) + 0.5F, static_cast<float>(y) + 0.5F})) {
                    continue;
                }
                ++beyond;
                const std::uint8_t* px = shot.pixel(x, y);
                // A pixel counts only if red, green and blue are all exactly 0; a very dark 1, 0,
                // 0 passes as part of the room. Alpha is not looked at.
                black += px[0] == 0 && px[1] == 0 && px[2] == 0 ? 1 : 0;
            }
        }
        // Guards against an empty check: in a 16:9 window no pixel lies beyond the canvas, and a
        // count of 0 black ones would prove nothing. EXPECT is used because gtest's ASSERT macros
        // return without a value and do not compile in a function that returns int.
        EXPECT_GT(beyond, 0) << "the window's shape leaves room beyond the canvas";
        return black;
    }

    // A click and a tap at the control's drawn middle, through the window's input, reach it.
    void expectHits(const std::vector<Pinned>& controls) {
        for (const WindowSize size : {kWide, kTall}) {
            showIn(size);
            SdlInput input;
            // Both pairs of sizes are the same, so the pixels worked out by the Letterbox can go
            // straight into the click.
            input.setGeometry(size.width, size.height, size.width, size.height);
            const Letterbox box = Letterbox::fit(size.width, size.height);
            for (const Pinned& p : controls) {
                GameObject& o = object(p.name);
                // The lists serve the edge check too, and an entry without a Button has nothing to
                // press, so it is skipped.
                const Control* control = o.getComponent<Button>();
                if (control == nullptr) {
                    continue;
                }
                const Vec2 drawn = box.toPixels(HitTest::centreOf(o));
                const std::string where = std::string(p.name) + " at " +
                                          std::to_string(size.width) + "x" +
                                          std::to_string(size.height);
                SDL_Event click{};
                click.type = SDL_MOUSEBUTTONDOWN;
                click.button.button = SDL_BUTTON_LEFT;
                // SDL gives mouse positions as whole numbers, so the fraction is cut off and the
                // click lands less than one pixel from the drawn middle.
                click.button.x = static_cast<int>(drawn.x);
                click.button.y = static_cast<int>(drawn.y);
                SDL_Event tap{};
                tap.type = SDL_FINGERDOWN;
                tap.tfinger.fingerId = 1;
                // SDL gives finger positions as fractions of the window: x at pixel 640 of 2560
                // becomes 0.25.
                tap.tfinger.x = drawn.x / static_cast<float>(size.width);
                tap.tfinger.y = drawn.y / static_cast<float>(size.height);
                for (const SDL_Event& event : {click, tap}) {
                    // Runs the event through the same translation the window uses, so the position
                    // tested is the one converted back to canvas units, not the one the test
                    // started from.
                    const WindowInput in = input.translate(event);
                    ASSERT_EQ(in.kind, WindowInput::Kind::Game) << where;
                    const Hit hit = HitTest::at(engine.scene(), in.event.position);
                    // Compares the very control, so a miss fails and so does another control lying
                    // in front. The message names what was hit instead.
                    EXPECT_EQ(hit.control, control)
                        << where << ": " << (hit.object != nullptr ? hit.object->path() : "nothing")
                        << " at " << in.event.position.x << ", " << in.event.position.y;
                }
                // Ends the tap and the click before the next control has its turn, because one
                // SdlInput serves the whole list. The copies keep the finger id and the button, so
                // they match what went down.
                SDL_Event lift = tap;
                lift.type = SDL_FINGERUP;
                (void)input.translate(lift);
                SDL_Event release = click;
                release.type = SDL_MOUSEBUTTONUP;
                (void)input.translate(release);
            }
        }
    }

    // The window shown, in canvas units.
    Vec2 window{LayoutCanvas::kWidth, LayoutCanvas::kHeight};

    // Opens the menu and lets a second pass, so that a reward panel due on a first start is up
    // before it is looked for. Looking sooner could miss it and leave it to open over the controls
    // during the checks.
    void openBareMenu() {
        openMenu();
        driver.advance(1.0);
        // A first start opens the day's reward over the menu.
        if (shown("DailyRewardPanel")) {
            // Back closes the panel, and the time after it lets it go before the test looks at the
            // menu.
            driver.back();
            driver.advance(0.6);
        }
    }

    // Goes to the table the way a player does, through the Play button. The second at the end
    // gives the table time to settle before anything is measured.
    void openTable() {
        openMenu();
        tap("Play");
        ASSERT_TRUE(reach("Game"));
        driver.advance(1.0);
    }
};

TEST_F(WideWindowTest, TheMenuFillsAWideAndATallWindow) {
    openBareMenu();
    EXPECT_EQ(blackBarPixels(kWide), 0);
    EXPECT_EQ(blackBarPixels(kTall), 0);
}

TEST_F(WideWindowTest, TheTableFillsAWideAndATallWindow) {
    openTable();
    EXPECT_EQ(blackBarPixels(kWide), 0);
    EXPECT_EQ(blackBarPixels(kTall), 0);
}

TEST_F(WideWindowTest, TheMenusControlsKeepToTheWindowsEdges) {
    openBareMenu();
    expectKeptToEdges(kMenuControls);
}

TEST_F(WideWindowTest, TheTablesControlsKeepToTheWindowsEdges) {
    openTable();
    expectKeptToEdges(kTableControls);
}

TEST_F(WideWindowTest, ClicksAndTapsReachTheMenusControlsWhereTheyAreDrawn) {
    openBareMenu();
    expectHits(kMenuControls);
}

TEST_F(WideWindowTest, ClicksAndTapsReachTheTablesControlsWhereTheyAreDrawn) {
    openTable();
    expectHits(kTableControls);
}

TEST_F(WideWindowTest, APanelParkedBesideTheCanvasStaysOutOfSight) {
    openBareMenu();
    showIn(kWide);
    // The settings wait just beyond the canvas's right edge, inside a wide window, until they
    // slide in.
    GameObject& parked = object("SettingsPanel");
    const Rect r = parked.worldBounds();
    // These three checks set the scene: the panel is active and its left side lies between the
    // canvas's right edge and the window's. Were it inactive or outside the window, the rest would
    // pass without showing anything.
    ASSERT_TRUE(parked.activeInHierarchy());
    ASSERT_GT(r.left, LayoutCanvas::kWidth / 2.0F);
    ASSERT_LT(r.left, window.x / 2.0F);
    // Nor does it catch the pointer there, beyond the canvas.
    const Vec2 beside{(r.left + window.x / 2.0F) / 2.0F, 0.0F};
    const Hit hit = HitTest::at(engine.scene(), beside);
    EXPECT_TRUE(hit.object == nullptr ||
                (hit.object != &parked && !hit.object->isDescendantOf(parked)))
        << hit.object->path();
    OffscreenRenderer target(kWide.width, kWide.height);
    const Picture shot = target.render(engine.scene());
    // No frame is stepped between the two renders, so the panel is the one thing that differs and
    // animations cannot make the pictures unequal.
    parked.setActive(false);
    OffscreenRenderer plain(kWide.width, kWide.height);
    const Picture without = plain.render(engine.scene());
    // The sizes are checked first, so a mismatch there is reported as such and not as a visible
    // panel.
    ASSERT_EQ(shot.rgba.size(), without.rgba.size());
    EXPECT_TRUE(shot.rgba == without.rgba) << "the parked settings show in the wide window";
}

}  // namespace
}  // namespace th::test
