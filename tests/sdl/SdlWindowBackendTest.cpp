// The window back end: where no window can open, one line naming --headless and status 1; on
// SDL's offscreen driver, the window's place and shape, and the frames it puts on screen.
#include "backends/sdl/SdlWindowBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "backends/sdl/DisplayCheck.h"
#include "common/DrawTargets.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"

// SDL's video start reaches the desktop bus, whose library keeps a buffer for the life of the
// process; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace th::test {
namespace {

// Sets environment variables for one test and puts the old values back after it.
class Environment {
  public:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        saved_.push_back({name, old ? std::optional<std::string>(old) : std::nullopt});
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~Environment() {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            it->second ? setenv(it->first, it->second->c_str(), 1) : unsetenv(it->first);
        }
    }

  private:
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct DisplayCase {
    const char* name;
    const char* display;
    const char* videoDriver;
};

class NoWindowTest : public ::testing::TestWithParam<DisplayCase> {};

TEST_P(NoWindowTest, SaysSoInOneLineAndStops) {
    Environment env;
    env.set("DISPLAY", GetParam().display);
    env.set("WAYLAND_DISPLAY", nullptr);
    // A compositor at the default socket would count as a display.
    env.set("XDG_RUNTIME_DIR", nullptr);
    env.set("SDL_VIDEODRIVER", GetParam().videoDriver);
    Log::setEnabled(false);
    Engine engine;
    SdlWindowBackend backend({}, 44100);
    ::testing::internal::CaptureStderr();
    const int status = backend.run(engine);
    const std::string said = ::testing::internal::GetCapturedStderr();
    Log::setEnabled(true);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(said, "threehands: no display found; run with --headless (see --help)\n");
}

INSTANTIATE_TEST_SUITE_P(
    Displays, NoWindowTest,
    ::testing::Values(DisplayCase{"NoneNamed", nullptr, nullptr},
                      // Named but not there: the video subsystem itself fails to start.
                      DisplayCase{"NamedButAbsent", ":9753", "x11"}),
    [](const auto& d) { return std::string(d.param.name); });

// SDL's offscreen driver needs no display variable: the check used to refuse it unasked.
TEST(DisplayCheckTest, AsksSdlRatherThanTheVariables) {
    Environment env;
    env.set("DISPLAY", nullptr);
    env.set("WAYLAND_DISPLAY", nullptr);
    env.set("SDL_VIDEODRIVER", "offscreen");
    EXPECT_TRUE(DisplayCheck::available());
    env.set("DISPLAY", ":9753");
    env.set("SDL_VIDEODRIVER", "x11");
    Log::setEnabled(false);
    EXPECT_FALSE(DisplayCheck::available());
    Log::setEnabled(true);
}

// An offscreen window drawn in software: GL (for the renderer or the window's own framebuffer)
// loads drivers whose buffers outlive the test; software draws the same.
void useOffscreenSoftwareWindow(Environment& env) {
    env.set("DISPLAY", nullptr);
    env.set("WAYLAND_DISPLAY", nullptr);
    env.set("SDL_VIDEODRIVER", "offscreen");
    env.set("SDL_AUDIODRIVER", "dummy");
    env.set("SDL_RENDER_DRIVER", "software");
    env.set("SDL_FRAMEBUFFER_ACCELERATION", "0");
}

struct WindowCase {
    const char* name;
    bool fullscreen;
};

class SavedWindowTest : public ::testing::TestWithParam<WindowCase> {};

// The window opens where it was left and, closing, keeps its windowed size even from full screen.
TEST_P(SavedWindowTest, OpensAsSavedAndIsSavedAgainOnClose) {
    Environment env;
    useOffscreenSoftwareWindow(env);
    MemorySettingsStore store;
    store.setInt("WindowWidth", 900);
    store.setInt("WindowHeight", 600);
    store.setInt("WindowX", 40);
    store.setInt("WindowY", 30);
    store.setInt("WindowFullscreen", GetParam().fullscreen ? 1 : 0);
    Log::setEnabled(false);
    Engine engine;
    engine.services().setSettings(store);
    engine.requestQuit();
    SdlWindowBackend backend({}, 44100);
    EXPECT_EQ(backend.run(engine), 0);
    Log::setEnabled(true);
    EXPECT_EQ(store.getInt("WindowWidth"), 900);
    EXPECT_EQ(store.getInt("WindowHeight"), 600);
    EXPECT_EQ(store.getInt("WindowX"), 40);
    EXPECT_EQ(store.getInt("WindowY"), 30);
    EXPECT_EQ(store.getInt("WindowFullscreen"), GetParam().fullscreen ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(States, SavedWindowTest,
                         ::testing::Values(WindowCase{"Windowed", false},
                                           WindowCase{"FullScreen", true}),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(SavedWindowTest, ANonsenseSizeOpensTheDefaultWindow) {
    Environment env;
    useOffscreenSoftwareWindow(env);
    MemorySettingsStore store;
    store.setInt("WindowWidth", 20);
    store.setInt("WindowHeight", 10);
    Log::setEnabled(false);
    Engine engine;
    engine.services().setSettings(store);
    engine.requestQuit();
    SdlWindowBackend backend({}, 44100);
    EXPECT_EQ(backend.run(engine), 0);
    Log::setEnabled(true);
    EXPECT_EQ(store.getInt("WindowWidth"), 1280);
    EXPECT_EQ(store.getInt("WindowHeight"), 720);
}

struct ShapeCase {
    const char* name;
    int width;
    int height;
    Vec2 view;  // what the engine is told it shows, in canvas units
};

class WindowShapeTest : public ::testing::TestWithParam<ShapeCase> {};

// The engine learns the window's shape, so the screens can fill it and keep to its edges.
TEST_P(WindowShapeTest, TheEngineIsToldTheWholeWindow) {
    Environment env;
    useOffscreenSoftwareWindow(env);
    MemorySettingsStore store;
    store.setInt("WindowWidth", GetParam().width);
    store.setInt("WindowHeight", GetParam().height);
    Log::setEnabled(false);
    Engine engine;
    engine.services().setSettings(store);
    engine.requestQuit();
    SdlWindowBackend backend({}, 44100);
    EXPECT_EQ(backend.run(engine), 0);
    Log::setEnabled(true);
    EXPECT_NEAR(engine.viewSize().x, GetParam().view.x, 1.0F);
    EXPECT_NEAR(engine.viewSize().y, GetParam().view.y, 1.0F);
}

INSTANTIATE_TEST_SUITE_P(Shapes, WindowShapeTest,
                         ::testing::Values(ShapeCase{"Wide", 1050, 450, {2520.0F, 1080.0F}},
                                           ShapeCase{"Tall", 800, 600, {1920.0F, 1440.0F}},
                                           ShapeCase{"Usual", 1280, 720, {1920.0F, 1080.0F}}),
                         [](const auto& c) { return std::string(c.param.name); });

constexpr int kMoveAt = 10;
constexpr int kQuitAt = 30;
constexpr float kStartX = -300.0F;
constexpr float kMovedX = 300.0F;

// Asks for a frame at every update without changing the picture, but once moves it.
class StillThenMoved final : public Cloneable<StillThenMoved> {
  public:
    int updates = 0;

  protected:
    void awake() override { setWantsEveryFrame(true); }
    void update() override {
        ++updates;
        engine().markVisualChange();
        if (updates == kMoveAt) {
            gameObject().setLocalPosition({kMovedX, 0.0F, 0.0F});
        }
        if (updates == kQuitAt) {
            engine().requestQuit();
        }
    }
};

// The window puts a frame on screen only when it shows something new, whatever renderer draws
// it: a frame asked for with nothing changed is not presented.
struct RendererCase {
    const char* name;
    const char* renderer;
};

class WindowPresentTest : public ::testing::TestWithParam<RendererCase> {};

TEST_P(WindowPresentTest, AFrameAskedForWithNothingChangedIsNotPresented) {
    const std::string renderer = GetParam().renderer;
    if (renderer == "opengl") {
        const OffscreenVideo video;
        const DrawTarget probe(DrawTarget::Kind::OpenGlWindow, 64, 64,
                               DrawTarget::Keeping::Nothing);
        if (!video.started() || !probe.ready()) {
            GTEST_SKIP() << "no OpenGL context can be made here: "
                         << (video.started() ? probe.error() : video.error());
        }
    }
    Environment env;
    env.set("DISPLAY", nullptr);
    env.set("WAYLAND_DISPLAY", nullptr);
    env.set("SDL_VIDEODRIVER", "offscreen");
    env.set("SDL_AUDIODRIVER", "dummy");
    MemorySettingsStore store;
    Engine engine;
    engine.services().setSettings(store);
    GameObject* picture = nullptr;
    engine.screens().registerScreen("Still", [&picture](Engine& e) {
        picture = &e.createObject("picture");
        picture->setLocalPosition({kStartX, 0.0F, 0.0F});
        picture->setSize({200.0F, 200.0F});
        picture->addComponent<Image>();
        picture->addComponent<StillThenMoved>();
    });
    ASSERT_TRUE(engine.openFirstScreen("Still"));

    SdlWindowBackend backend({}, 44100);
    backend.setRenderer(renderer);
    // Where the picture stood in each frame put on screen.
    std::vector<float> presented;
    backend.setPresentHook([&] {
        keepGraphicsDriversLoaded();
        presented.push_back(picture->localPosition().x);
    });
    Log::startCapture();
    const int status = backend.run(engine);
    Log::stopCapture();

    ASSERT_EQ(status, 0);
    ASSERT_TRUE(Log::capturedContains("Window drawn by SDL's " + renderer + " renderer"));
    ASSERT_EQ(picture->getComponent<StillThenMoved>()->updates, kQuitAt);
    // The window's own events all come before the first frame, so it is drawn once as it
    // opens and once for the move, however many frames the game asked for around them.
    EXPECT_EQ(presented, (std::vector<float>{kStartX, kMovedX}));
}

INSTANTIATE_TEST_SUITE_P(Renderers, WindowPresentTest,
                         ::testing::Values(RendererCase{"Software", "software"},
                                           RendererCase{"OpenGl", "opengl"}),
                         [](const auto& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace th::test
