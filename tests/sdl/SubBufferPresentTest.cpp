// An OpenGL window on X that draws on the processor shows only the changed parts of a frame,
// copied from a back buffer that is never swapped: after each such present the window shows
// exactly the frame drawn. Needs an X server with GLX; it starts Xvfb on a display of its own.
#include "backends/sdl/SubBufferPresent.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "RenderFixture.h"
#include "backends/sdl/RendererChoice.h"
#include "common/DrawTargets.h"

// Last: X's headers define names (None, Status) the game's headers use.
#define SDL_VIDEO_DRIVER_X11 1
#include <SDL_syswm.h>
#include <X11/Xutil.h>

namespace th::test {
namespace {

// Xvfb on a display of its own, ended by its process id. The server picks the display and says
// which once it is ready (-displayfd): tests starting side by side never share one.
class PrivateXServer {
  public:
    PrivateXServer() {
        int ready[2];
        if (pipe(ready) != 0) {
            return;
        }
        pid_ = fork();
        if (pid_ == 0) {
            ::close(ready[0]);
            std::freopen("/dev/null", "w", stdout);
            std::freopen("/dev/null", "w", stderr);
            const std::string fd = std::to_string(ready[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "640x480x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        ::close(ready[1]);
        if (pid_ > 0) {
            display_ = readDisplay(ready[0]);
        }
        ::close(ready[0]);
    }
    ~PrivateXServer() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // Empty when no server started.
    [[nodiscard]] const std::string& display() const { return display_; }

  private:
    // ":N" once the server has written N and a line's end; empty if it never does within 5 s.
    static std::string readDisplay(int fd) {
        std::string number;
        pollfd wait{fd, POLLIN, 0};
        while (poll(&wait, 1, 5000) > 0) {
            char c = 0;
            if (read(fd, &c, 1) != 1) {
                break;
            }
            if (c == '\n') {
                return number.empty() ? std::string() : ":" + number;
            }
            number += c;
        }
        return {};
    }

    pid_t pid_ = -1;
    std::string display_;
};

class SubBufferPresentTest : public ::testing::Test {
  protected:
    void TearDown() override {
        scene_.reset();
        if (renderer_ != nullptr) {
            SDL_DestroyRenderer(renderer_);
        }
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        if (videoStarted_) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
        SDL_ResetHint(SDL_HINT_VIDEODRIVER);
        Log::setEnabled(true);
    }

    // Why no OpenGL window on X can be had here; empty when it is open.
    std::string open() {
        server_ = std::make_unique<PrivateXServer>();
        const std::string& display = server_->display();
        if (display.empty()) {
            return "no X server could be started (is Xvfb installed?)";
        }
        setenv("DISPLAY", display.c_str(), 1);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
        RendererChoice::drawSoftwareOpenGlOnOneThread();
        videoStarted_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
        window_ = videoStarted_ ? SDL_CreateWindow("test", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL)
                                : nullptr;
        if (window_ == nullptr) {
            return std::string("no window on the X server: ") + SDL_GetError();
        }
        for (int i = 0; i < SDL_GetNumRenderDrivers() && renderer_ == nullptr; ++i) {
            SDL_RendererInfo info{};
            if (SDL_GetRenderDriverInfo(i, &info) == 0 && std::string(info.name) == "opengl") {
                renderer_ = SDL_CreateRenderer(window_, i, SDL_RENDERER_ACCELERATED);
            }
        }
        if (renderer_ == nullptr) {
            return std::string("no OpenGL renderer on the X server: ") + SDL_GetError();
        }
        keepGraphicsDriversLoaded();
        present_ = SubBufferPresent::of(window_, renderer_);
        if (!present_) {
            return "the OpenGL on the X server has no GLX_MESA_copy_sub_buffer";
        }
        scene_ = std::make_unique<SceneRenderer>(renderer_);
        scene_->keepFrames(DrawTarget::kFormat);
        return {};
    }

    // Draws what changed and puts only that on screen.
    void drawAndPresent(const Engine& engine) {
        ASSERT_TRUE(scene_->drawChanged(engine.scene(), Letterbox::fit(kWidth, height_)));
        for (const PixelRect& area : scene_->painted()) {
            present_->present(area);
        }
    }

    // Rows from the top where the window and the back buffer differ in colour (alpha aside).
    [[nodiscard]] std::vector<int> rowsWhereScreenDiffers() const {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        SDL_GetWindowWMInfo(window_, &info);
        Display* display = info.info.x11.display;
        XSync(display, False);
        XImage* shown =
            XGetImage(display, info.info.x11.window, 0, 0, kWidth, height_, AllPlanes, ZPixmap);
        std::vector<std::uint32_t> drawn(static_cast<std::size_t>(kWidth * height_));
        SDL_RenderReadPixels(renderer_, nullptr, DrawTarget::kFormat, drawn.data(), kWidth * 4);
        std::vector<int> rows;
        for (int y = 0; y < height_; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const auto onScreen = static_cast<std::uint32_t>(XGetPixel(shown, x, y));
                if (((onScreen ^ drawn[y * kWidth + x]) & 0xFFFFFFU) != 0) {
                    rows.push_back(y);
                    break;
                }
            }
        }
        XDestroyImage(shown);
        return rows;
    }

    // A green table over the whole canvas and a red card near its top, so a copy counted from
    // the wrong edge misses it; returns the card.
    static GameObject& openTableWithACard(Engine& engine) {
        engine.screens().registerScreen("Test", [](Engine&) {});
        EXPECT_TRUE(engine.openFirstScreen("Test"));
        GameObject& table = engine.createObject("table");
        table.setSize({1920.0F, 1080.0F});
        table.addComponent<Image>().setPicture(solidPicture(4, 4, kGreen));
        GameObject& card = engine.createObject("card");
        card.setLocalPosition({-600.0F, 350.0F, 0.0F});
        card.setSize({200.0F, 280.0F});
        card.addComponent<Image>().setPicture(solidPicture(4, 4, kRed));
        return card;
    }

    static constexpr int kWidth = 320;
    static constexpr int kHeight = 180;
    static constexpr int kSmallerHeight = 120;
    int height_ = kHeight;
    // Outlives the window on it (members go after TearDown).
    std::unique_ptr<PrivateXServer> server_;
    bool videoStarted_ = false;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::optional<SubBufferPresent> present_;
    std::unique_ptr<SceneRenderer> scene_;
};

TEST_F(SubBufferPresentTest, TheWindowShowsEachFrameThoughOnlyItsChangesAreCopied) {
    if (const std::string why = open(); !why.empty()) {
        GTEST_SKIP() << "no OpenGL context can be made here: " << why;
    }
    Log::setEnabled(false);
    Engine engine;
    GameObject& card = openTableWithACard(engine);

    drawAndPresent(engine);
    EXPECT_EQ(rowsWhereScreenDiffers(), std::vector<int>{}) << "the first frame";
    for (const float x : {-300.0F, 0.0F, 600.0F}) {
        card.setLocalPosition({x, 350.0F, 0.0F});
        drawAndPresent(engine);
        ASSERT_FALSE(scene_->painted().empty());
        for (const PixelRect& area : scene_->painted()) {
            EXPECT_LT(area.h, kHeight / 2) << "only round the card, not the whole window";
        }
        EXPECT_EQ(rowsWhereScreenDiffers(), std::vector<int>{}) << "the card moved to " << x;
    }
}

// A resized window is painted whole at its new size, and changes are copied to their places
// in it from then on.
TEST_F(SubBufferPresentTest, AResizedWindowShowsItsFramesAtItsNewSize) {
    if (const std::string why = open(); !why.empty()) {
        GTEST_SKIP() << "no OpenGL context can be made here: " << why;
    }
    Log::setEnabled(false);
    Engine engine;
    GameObject& card = openTableWithACard(engine);
    drawAndPresent(engine);

    SDL_SetWindowSize(window_, kWidth, kSmallerHeight);
    SDL_PumpEvents();
    height_ = kSmallerHeight;
    present_->windowChanged();
    scene_->forgetFrame();
    drawAndPresent(engine);
    EXPECT_EQ(rowsWhereScreenDiffers(), std::vector<int>{}) << "painted whole, resized";
    card.setLocalPosition({0.0F, 350.0F, 0.0F});
    drawAndPresent(engine);
    EXPECT_EQ(rowsWhereScreenDiffers(), std::vector<int>{}) << "the card moved";
}

}  // namespace
}  // namespace th::test
