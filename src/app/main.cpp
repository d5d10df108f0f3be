// Three Hands: picks a back end from the command line and opens the first screen.
#include <iostream>
#include <memory>
#include <optional>

#include "app/AppState.h"
#include "app/AutoplaySession.h"
#include "app/CommandLine.h"
#include "app/DemoScreen.h"
#include "backends/headless/HeadlessBackend.h"
#include "backends/headless/HeadlessDriver.h"
#include "platform/DataFolder.h"
#include "platform/Engine.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "players/AutoPlayer.h"
#include "services/store/SqliteSettingsStore.h"

namespace {

// The random sources, kept apart so a sparkle never changes the next deal.
struct RandomSources {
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
    const th::AutoplayReport report = th::AutoplaySession::run(driver, rounds);
    if (!report.stopped.empty()) {
        std::cerr << "threehands: " << report.stopped << '\n';
    }
    std::cout << th::AutoplaySession::summary(report) << '\n';
    return report.failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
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
    if (!options.headless) {
        return fail("the window is not built yet; run with --headless (see --help)");
    }

    std::string error;
    std::optional<th::DataFolder> folder = th::DataFolder::locate(options.dataDir, error);
    if (!folder) {
        return fail(error);
    }
    if (auto made = folder->ensureExists()) {
        return fail(*made);
    }
    th::SqliteSettingsStore::OpenResult store = th::SqliteSettingsStore::open(folder->root());
    if (!store.store) {
        return fail(store.error);
    }

    RandomSources random(options.seed);
    th::SystemLocalClock clock;
    th::Engine engine;
    th::Services& services = engine.services();
    services.setRandom(random.gameplay);
    services.setCosmeticRandom(random.cosmetic);
    services.setSettings(*store.store);
    services.setClock(clock);
    services.setDataFolder(*folder);
    th::Log::line("Seed: " + std::to_string(random.gameplay.seed()));

    th::DemoScreen::registerWith(engine);
    th::AppState::reset(*store.store);
    th::AppState::registerScreens(engine);
    th::AutoPlayer::enabled = options.autoplay;
    if (!engine.openFirstScreen(options.screen)) {
        return fail("there is no screen named '" + options.screen + "'");
    }
    if (options.rounds > 0) {
        return playRounds(engine, options.rounds);
    }
    th::HeadlessBackend backend(options.script);
    return backend.run(engine);
}
