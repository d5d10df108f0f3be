// Three Hands: picks a back end from the command line and opens the first screen.
#include <malloc.h>

#include <chrono>
#include <csignal>
#include <ctime>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>

#include "app/AppState.h"
#include "app/AutoplaySession.h"
#include "app/CommandLine.h"
#include "app/DemoScreen.h"
#include "app/ScoreCardAutoNext.h"
#include "app/ThrowawayStore.h"
#include "assets/ArtCatalog.h"
#include "assets/ArtDiskCache.h"
#include "assets/AssetSheet.h"
#include "assets/SoundCues.h"
#include "assets/WindowIconPainter.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/headless/HeadlessDriver.h"
#include "backends/sdl/DesktopDevice.h"
#include "backends/sdl/DesktopLinks.h"
#include "backends/sdl/DisplayCheck.h"
#include "backends/sdl/Screenshots.h"
#include "backends/sdl/SdlWindowBackend.h"
#include "platform/AdjustableLocalClock.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/AutoPlayer.h"
#include "players/ExpertTable.h"
#include "screens/MenuScreen.h"
#include "services/image/ImageCodec.h"
#include "services/image/SdlImageFiles.h"
#include "services/store/SqliteSettingsStore.h"
#include "services/web/CurlWebClient.h"
#include "shell/HouseAdClient.h"
#include "shell/OnScreenNativeToast.h"
#include "shell/ShellContext.h"
#include "table/RoundSave.h"
#include "text/Fonts.h"

// SDL's video start reaches the desktop bus, whose library keeps a buffer for the life of the
// process; that is not ours to free.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so\n";
}

namespace {

// The random sources, kept apart so a sparkle never changes the next deal.
struct RandomSources {
    // With a seed, cosmetic gets a different seed worked out from the same number, so a run can be
    // repeated in both streams without the two running in step. Without one, both are given
    // nullopt, and the seed that main logs is read back from gameplay.
    explicit RandomSources(std::optional<std::uint64_t> seed)
        : gameplay(seed),
          cosmetic(seed ? std::optional<std::uint64_t>(*seed ^ 0x9E3779B97F4A7C15ULL)
                        : std::nullopt) {}
    th::SeededRandom gameplay;
    th::SeededRandom cosmetic;
};

int fail(const std::string& message) {
    std::cerr << "threehands: " << message << '\n';
    return 1;
}

// Plays the rounds unattended and prints what they came to.
int playRounds(th::Engine& engine, int rounds) {
    th::HeadlessDriver driver(engine);
    // From the menu the rounds begin as a player's would: with the round left in progress when
    // it is offered, else with the Play button.
    if (engine.screens().currentName() == th::MenuScreen::kName) {
        driver.frame();
        const bool offered = driver.isActive("ResumeOffer").value_or(false);
        if (const th::DriverResult played = driver.tap(offered ? "ResumeRound" : "Play"); !played) {
            return fail("could not start from the menu: " + played.error);
        }
    }
    const th::AutoplayReport report = th::AutoplaySession::run(driver, rounds);
    if (!report.stopped.empty()) {
        std::cerr << "threehands: " << report.stopped << '\n';
    }
    std::cout << th::AutoplaySession::summary(report) << '\n';
    return report.failed ? 1 : 0;
}

// Dies, as a kill would, right after the nth record kept while a complete trick waits.
void killAtTrickEnd(int n) {
    th::RoundSave::written = [n, seen = 0](const th::SavedRound& record) mutable {
        if (record.trick.size() == 3 && ++seen == n) {
            std::raise(SIGKILL);
        }
    };
}

int writeAssetSheet(const std::string& file) {
    const std::string error = th::writePng(th::AssetSheet::compose(), file);
    return error.empty() ? 0 : fail(error);
}

// Runs without a window are tests and tools: they open no links and stay off the network.
bool logLinkOnly(const std::string& url) {
    th::Log::line("Not opening " + url + " in a run without a window");
    return false;
}

int screenshotDone(const std::string& error) {
    return error.empty() ? 0 : fail(error);
}

// Each sound is made the first time it plays (a few milliseconds), and held by the mixer only.
std::vector<std::int16_t> soundClip(int cue) {
    return th::SoundCues::synthesize(static_cast<th::SoundCue>(cue)).samples;
}

// Art painted once is read back by later starts. A different --font letters some pictures
// differently, so it keeps its own pictures.
void useArtCache(const th::Options& options) {
    std::string error;
    const std::optional<th::DataFolder> cache = th::DataFolder::locateCache(options.dataDir, error);
    if (!cache) {
        th::Log::line("No art cache: " + error);
        return;
    }
    const std::string version = std::string(th::ArtDiskCache::codeVersion()) + options.font;
    auto disk = std::make_shared<th::ArtDiskCache>(cache->root() / "art", version);
    // The art the build drew for a first start: installed in share/threehands/art, and beside
    // the program in the build itself (see cmake/Install.cmake).
    std::error_code unknown;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", unknown);
    if (!unknown) {
        for (const char* shipped : {"../share/threehands/art", "art"}) {
            if (!disk->hasShipped()) {
                disk->readAlsoFrom(program.parent_path() / shipped);
            }
        }
    }
    if (disk->usable()) {
        th::ArtCatalog::setDiskCache(std::move(disk));
    }
}

// One line for scripts/bench-startup: the steady clock and this process's CPU time, in ns.
void markStartup(const char* what) {
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    const auto cpu = static_cast<long long>(static_cast<double>(std::clock()) * 1e9 /
                                            static_cast<double>(CLOCKS_PER_SEC));
    std::cout << what << ' ' << std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()
              << " cpu " << cpu << std::endl;
}

// Pictures come and go with the screens, many of them megabytes. Each large block is mapped on
// its own and given back when freed: left to itself the allocator raises that threshold after
// the first free and keeps later pictures' memory in the heap for good. One heap is enough for
// the few threads that allocate.
void returnFreedPictures() {
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    mallopt(M_TRIM_THRESHOLD, 1024 * 1024);
    mallopt(M_ARENA_MAX, 1);
}

th::Ticks virtualTicks(const th::Engine& engine) {
    return std::chrono::duration_cast<th::Ticks>(
        std::chrono::duration<double>(engine.time().unscaledTime()));
}

}  // namespace

int main(int argc, char** argv) {
    returnFreedPictures();
    const th::CommandLine::Result parsed = th::CommandLine::parse(argc, argv);
    if (!parsed.error.empty()) {
        std::cerr << "threehands: " << parsed.error << " (try --help)\n";
        return 2;
    }
    const th::Options& options = parsed.options;
    if (options.help) {
        std::cout << th::CommandLine::usage();
        return 0;
    }
    if (options.version) {
        std::cout << th::CommandLine::versionText() << '\n';
        return 0;
    }
    if (!options.font.empty()) {
        th::Fonts::setOverride(options.font);
    }
    if (!options.assetSheet.empty()) {
        return writeAssetSheet(options.assetSheet);
    }
    const bool offscreen = options.headless || !options.screenshot.empty() || options.rounds > 0;
    if (!offscreen && !th::DisplayCheck::availableForWindow()) {
        std::cerr << th::DisplayCheck::kNoDisplay << '\n';
        return 1;
    }
    // From here on a window run also tells a player who started it from the desktop.
    const auto stop = [offscreen](const std::string& message) {
        const int status = fail(message);
        // The box waits for its OK: the terminal has the line already.
        if (!offscreen) {
            th::SdlWindowBackend::tellUser(message);
        }
        return status;
    };

    std::string error;
    std::optional<th::DataFolder> folder = th::DataFolder::locate(options.dataDir, error);
    if (!folder) {
        return stop(error);
    }
    // A picture of the player's own folder must not spend their coins: it runs on a copy.
    std::optional<th::ThrowawayStore> copy;
    if (!options.screenshot.empty() && !options.dataDir) {
        copy = th::ThrowawayStore::copyOf(folder->root(), error);
        if (!copy) {
            return fail(error);
        }
        folder.emplace(copy->folder());
    }
    if (auto made = folder->ensureExists()) {
        return stop(*made);
    }
    th::SqliteSettingsStore::OpenResult store = th::SqliteSettingsStore::open(folder->root());
    if (!store.store) {
        return stop(store.error);
    }

    RandomSources random(options.seed);
    // Without a window the device's time runs with the run's virtual time, so a seeded run
    // with --now replays its days exactly.
    th::SystemLocalClock system;
    const th::LocalDateTime started = system.now();
    th::Engine* running = nullptr;
    th::AdjustableLocalClock clock(
        offscreen ? th::AdjustableLocalClock::Source([&running, started] {
            return running == nullptr ? started : started.plus(virtualTicks(*running));
        })
                  : th::AdjustableLocalClock::Source([&system] { return system.now(); }));
    if (options.now) {
        clock.setNow(*options.now);
    }
    // The web client and the device outlive the engine: screens cancel their requests as they go.
    std::optional<th::CurlWebClient> web;
    if (!offscreen) {
        web.emplace();
    }
    th::SdlImageFiles images;
    th::DesktopDevice device([&running] { running->requestQuit(); },
                             offscreen ? logLinkOnly : th::DesktopLinks::open,
                             th::DesktopLinks::handles);
    // What the shell's components share; made before the engine so it outlives every screen.
    th::ShellContext shell;
    th::Engine engine;
    running = &engine;
    th::Services& services = engine.services();
    services.setImages(images);
    services.setDevice(device);
    if (web) {
        services.setWeb(*web);
    }
    services.setRandom(random.gameplay);
    services.setCosmeticRandom(random.cosmetic);
    services.setSettings(*store.store);
    services.setClock(clock);
    services.setDataFolder(*folder);
    th::Log::line("Seed: " + std::to_string(random.gameplay.seed()));
    // The desktop has no system toast: the game draws it, in its screenshots too.
    th::OnScreenNativeToast toasts(engine);
    services.setNativeToast(toasts);
    th::HouseAdClient adverts(engine, th::HouseAdClient::feedUrl(*store.store));
    // Unattended runs (scripts, autoplay) keep the stand-in: nobody is there to close an advert.
    if (!options.headless && options.rounds == 0) {
        services.setAds(adverts);
    }

    th::DemoScreen::registerWith(engine);
    th::AppState::reset(*store.store);
    th::AppState::registerScreens(engine, shell);
    th::AutoPlayer::enabled = options.autoplay;
    th::AutoPlayer::byHint = options.autoplayHint;
    // Only the window thinks beside the frame; a run without one replays a seed exactly.
    th::ExpertTable::pace.threaded = !offscreen;
    th::ScoreCardAutoNext::enabled = options.autoplay && !offscreen;
    th::ArtCatalog::setBlank(options.rounds > 0);
    if (options.rounds == 0) {
        useArtCache(options);
    }
    // The window shows before the first screen is built: that is what the player waits for.
    std::optional<th::SdlWindowBackend> window;
    if (!offscreen) {
        constexpr int icon = th::WindowIconPainter::size;
        window.emplace(std::vector<std::vector<std::int16_t>>{}, th::SoundClip::sampleRate,
                       th::ArtCatalog::derived("window icon", icon, icon, [](th::Picture& into) {
                           into = th::WindowIconPainter::paint();
                       }));
        window->setRenderer(options.renderer);
        if (!window->openWindow(engine)) {
            return 1;
        }
        if (options.markStartup) {
            markStartup("window-shown");
            window->setFirstFrameHook([] { markStartup("first-frame"); });
            window->setPresentHook([] { markStartup("frame"); });
            th::ScoreCardAutoNext::shown = [] { markStartup("score-card"); };
        }
    }
    if (!engine.openFirstScreen(options.screen)) {
        return stop("there is no screen named '" + options.screen + "'");
    }
    if (options.rounds > 0) {
        if (options.killAtTrickEnd > 0) {
            killAtTrickEnd(options.killAtTrickEnd);
        }
        return playRounds(engine, options.rounds);
    }
    const auto [shotWidth, shotHeight] = options.screenshotSize.value_or(
        std::pair{th::Screenshots::kDefaultWidth, th::Screenshots::kDefaultHeight});
    th::Screenshots shots(engine, shotWidth, shotHeight);
    const double at = options.screenshotAt.value_or(0.0);
    if (!options.screenshot.empty() && options.script.empty()) {
        return screenshotDone(shots.writeAt(options.screenshot, at));
    }
    if (offscreen) {
        th::HeadlessBackend backend(options.script);
        backend.setScreenshotHook(shots.hook());
        const int status = backend.run(engine);
        return status != 0 || options.screenshot.empty()
                   ? status
                   : screenshotDone(shots.writeAt(options.screenshot, at));
    }
    window->setSoundMaker(th::SoundCues::count, soundClip);
    return window->run(engine);
}
