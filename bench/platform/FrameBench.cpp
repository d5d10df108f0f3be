// The cost of one frame of the engine with a busy but idle screen, and what it allocates.
#include <benchmark/benchmark.h>

#include "common/AllocationCounter.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Sequence.h"

namespace th {
namespace {

// A component that is updated every frame and does nothing, like most of a screen.
class Idle : public Cloneable<Idle> {
  protected:
    void update() override {}
};

// At 1/30 of a second a step, one wait of 1e9 seconds spans 30 billion steps, so the sequence
// stays suspended throughout the benchmark.
Sequence waitLong() {
    for (;;) {
        co_await wait(1e9);
    }
}

// The opposite case to waitLong: it is resumed on each frame and suspends again at once.
Sequence everyFrame() {
    for (;;) {
        co_await nextFrame();
    }
}

void BM_FrameWithIdleComponentsAndWaitingSequences(benchmark::State& state) {
    Log::setEnabled(false);
    const int components = static_cast<int>(state.range(0));
    const int sequences = static_cast<int>(state.range(1));
    const bool frameByFrame = state.range(2) != 0;
    Engine engine;
    engine.screens().registerScreen("Bench", [components](Engine& e) {
        GameObject& canvas = e.createObject("Main Canvas");
        for (int i = 0; i < components; ++i) {
            std::string name = "o";
            name += std::to_string(i);
            e.createObject(std::move(name), &canvas).addComponent<Idle>();
        }
    });
    engine.openFirstScreen("Bench");
    GameObject& canvas = *engine.find("Main Canvas");
    // Sequence i belongs to child i of the canvas, so there must be at least as many components as
    // sequences. With 1000 and 100, the first 100 children own one each.
    for (int i = 0; i < sequences; ++i) {
        Idle& owner = *canvas.child(static_cast<std::size_t>(i)).getComponent<Idle>();
        owner.startSequence(frameByFrame ? everyFrame() : waitLong());
    }
    // Ten untimed steps keep the cost of the first frames out of both the time and the allocation
    // count.
    for (int i = 0; i < 10; ++i) {
        engine.step(1.0 / 30.0);
    }
    const long long before = AllocationCounter::count();
    for (auto _ : state) {
        engine.step(1.0 / 30.0);
    }
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(AllocationCounter::count() - before) /
                           static_cast<double>(state.iterations()));
}

// The two runs differ only in the last argument, so comparing them shows what resuming 100
// sequences costs against leaving them waiting.
BENCHMARK(BM_FrameWithIdleComponentsAndWaitingSequences)
    ->ArgNames({"components", "sequences", "frameByFrame"})
    ->Args({1000, 100, 0})
    ->Args({1000, 100, 1});

}  // namespace
}  // namespace th
