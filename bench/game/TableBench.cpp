// The cost of the table: a frame while the player thinks (and what it allocates), a whole round.
#include <benchmark/benchmark.h>

#include <memory>

#include "app/AppState.h"
#include "app/AutoplaySession.h"
#include "backends/headless/HeadlessDriver.h"
#include "common/AllocationCounter.h"
#include "platform/Engine.h"
#include "platform/LocalClock.h"
#include "platform/Log.h"
#include "platform/MemorySettingsStore.h"
#include "platform/Random.h"
#include "platform/RecordingSoundPlayer.h"
#include "players/AutoPlayer.h"
#include "profile/UserProfileManager.h"
#include "screens/GameScreen.h"
#include "shell/ShellContext.h"
#include "table/GameData.h"

namespace th {
namespace {

// A headless app with its table open.
struct Table {
    // The screen opens last, once the store, services, screen registration and autoplay flag are
    // in place. That flag is static, so the table built last decides it for the process.
    explicit Table(bool autoplay) {
        Log::setEnabled(false);
        AppState::reset(store);
        Services& services = engine.services();
        services.setSettings(store);
        services.setRandom(random);
        services.setCosmeticRandom(cosmetic);
        services.setSound(sound);
        services.setClock(clock);
        AppState::registerScreens(engine, shell);
        AutoPlayer::enabled = autoplay;
        engine.openFirstScreen(GameScreen::kName);
    }
    // Members are destroyed in reverse order: the driver goes before the engine it was given, and
    // the engine before the store, random sources, sound and clock handed to its services.
    MemorySettingsStore store;
    SeededRandom random{7};
    SeededRandom cosmetic{11};
    RecordingSoundPlayer sound;
    SystemLocalClock clock;
    ShellContext shell;
    Engine engine;
    HeadlessDriver driver{engine};
};

void BM_TableFrameWhileThePlayerThinks(benchmark::State& state) {
    Table table(false);
    // The lookup can yield null, so the condition holds only once a GameData exists and seat 3 is
    // to move.
    table.driver.runUntil(
        [&table] {
            const GameData* round = table.engine.findObjectOfType<GameData>();
            return round != nullptr && round->playerToMove == 3;
        },
        120.0);
    // Advancing before the first reading keeps what these frames allocate out of the count.
    table.driver.advance(2.0);
    const long long before = AllocationCounter::count();
    for (auto _ : state) {
        table.driver.frame();
    }
    // The difference covers the whole loop, so it is divided by the frames run: 600 allocations
    // over 200 frames show as 3.
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(AllocationCounter::count() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TableFrameWhileThePlayerThinks);

void BM_UnattendedRound(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        // Each iteration gets a new table, built while the timer is paused. Holding it by pointer
        // lets reset() destroy it under the second pause too, instead of at the end of the scope
        // with the timer running.
        auto table = std::make_unique<Table>(true);
        state.ResumeTiming();
        benchmark::DoNotOptimize(AutoplaySession::run(table->driver, 1));
        state.PauseTiming();
        table.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_UnattendedRound)->Unit(benchmark::kMillisecond);

// Rounds one after another on one table, as an unattended run plays them: the score card, the
// next table, the round; with what each round allocates.
void BM_UnattendedRoundsInARow(benchmark::State& state) {
    Table table(true);
    // One round is played before the totals are read, which leaves table setup and the first round
    // out of the figures and gives the loop a finished round to go on from.
    benchmark::DoNotOptimize(AutoplaySession::run(table.driver, 1));
    const long long allocations = AllocationCounter::count();
    const long long bytes = AllocationCounter::bytes();
    for (auto _ : state) {
        // Enough coins for the stake whatever the rounds before did.
        UserProfileManager::Coins(10000);
        // A failed tap short-circuits, so no round is run after it. SkipWithError does not leave
        // the loop by itself, hence the break.
        if (!table.driver.tap(AutoplaySession::kNextRoundButton) ||
            AutoplaySession::run(table.driver, 1).failed) {
            state.SkipWithError("the next round did not reach the score card");
            break;
        }
    }
    const auto perRound = [&state](long long n) {
        return benchmark::Counter(static_cast<double>(n) / static_cast<double>(state.iterations()));
    };
    state.counters["allocs/round"] = perRound(AllocationCounter::count() - allocations);
    state.counters["bytes/round"] = perRound(AllocationCounter::bytes() - bytes);
    // kIsRate makes the library divide the count by the measured time, so 50 rounds in 2 s show as
    // 25.
    state.counters["rounds/s"] =
        benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_UnattendedRoundsInARow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace th
