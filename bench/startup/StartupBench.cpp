// What a start costs without a display: the art the first screen needs, and the whole way from
// an empty engine to the menu's first finished frame, cold (art cache empty) and warm (filled).
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/AppState.h"
#include "assets/ArtCatalog.h"
#include "assets/ArtDiskCache.h"
#include "backends/headless/HeadlessDriver.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "platform/Engine.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "platform/RecordingSoundPlayer.h"
#include "platform/ScriptedDeviceServices.h"
#include "screens/MenuScreen.h"
#include "shell/ShellContext.h"

namespace th {
namespace {

// An art cache in a folder of its own, removed at the end.
class ArtFolder {
  public:
    ArtFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "th-bench-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            root_ = pattern;
        }
    }
    ~ArtFolder() {
        ArtCatalog::setDiskCache(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    ArtFolder(const ArtFolder&) = delete;
    ArtFolder& operator=(const ArtFolder&) = delete;

    // An empty cache, as on a first start or after the code of the art changed.
    void empty() {
        std::error_code ignored;
        std::filesystem::remove_all(root_ / "art", ignored);
        use();
    }
    void use() {
        ArtCatalog::setDiskCache(std::make_shared<const ArtDiskCache>(root_ / "art", "bench"));
        ArtCatalog::clear();
    }
    [[nodiscard]] bool made() const { return !root_.empty(); }

  private:
    std::filesystem::path root_;
};

// The app as main() builds it, without a window.
struct App {
    App() {
        Log::setEnabled(false);
        AppState::reset(store);
        Services& services = engine.services();
        services.setSettings(store);
        services.setRandom(random);
        services.setCosmeticRandom(cosmetic);
        services.setSound(sound);
        services.setDevice(device);
        services.setClock(clock);
        AppState::registerScreens(engine, shell);
    }
    MemorySettingsStore store;
    SeededRandom random{7};
    SeededRandom cosmetic{8};
    RecordingSoundPlayer sound;
    ScriptedDeviceServices device;
    SystemLocalClock clock;
    ShellContext shell;
    Engine engine;
    HeadlessDriver driver{engine};
};

// The menu built and started, as the window's first frame shows it.
void openMenu(App& app) {
    app.engine.openFirstScreen(MenuScreen::kName);
    app.driver.frame();
    app.driver.frame();
}

void BM_FirstScreenArt(benchmark::State& state) {
    ArtFolder folder;
    for (auto _ : state) {
        state.PauseTiming();
        folder.empty();
        auto app = std::make_unique<App>();
        state.ResumeTiming();
        openMenu(*app);
        state.PauseTiming();
        app.reset();
        state.ResumeTiming();
    }
    if (!folder.made()) {
        state.SkipWithError("no temporary folder");
    }
}
BENCHMARK(BM_FirstScreenArt)->Unit(benchmark::kMillisecond);

// Engine, menu and its first frame in a 1280 × 800 window's software renderer.
void startOnce(bool cold, ArtFolder& folder, benchmark::State& state) {
    state.PauseTiming();
    if (cold) {
        folder.empty();
    } else {
        folder.use();
    }
    state.ResumeTiming();
    {
        App app;
        openMenu(app);
        OffscreenRenderer window(1280, 800);
        window.draw(app.engine.scene());
        benchmark::ClobberMemory();
    }
}

void BM_ColdStart(benchmark::State& state) {
    ArtFolder folder;
    for (auto _ : state) {
        startOnce(true, folder, state);
    }
}
BENCHMARK(BM_ColdStart)->Unit(benchmark::kMillisecond);

void BM_WarmStart(benchmark::State& state) {
    ArtFolder folder;
    folder.empty();
    {
        App filling;
        openMenu(filling);
    }
    for (auto _ : state) {
        startOnce(false, folder, state);
    }
}
BENCHMARK(BM_WarmStart)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace th
