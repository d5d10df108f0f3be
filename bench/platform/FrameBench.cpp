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

// Three levels waiting on an innermost one that steps every frame, as a deal's card flight does.
Sequence nestedWaits(int depth) {
    if (depth == 0) {
        co_await everyFrame();
    } else {
        co_await nestedWaits(depth - 1);
    }
}

void BM_FrameWithIdleComponentsAndWaitingSequences(benchmark::State& state) {
    Log::setEnabled(false);
    const int components = static_cast<int>(state.range(0));
    const int sequences = static_cast<int>(state.range(1));
    // waits: 0 a long timed wait, 1 every frame, 2 three levels around one that steps every frame
    const bool frameByFrame = state.range(2) != 0;
    const bool nested = state.range(2) == 2;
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
    for (int i = 0; i < sequences; ++i) {
        Idle& owner = *canvas.child(static_cast<std::size_t>(i)).getComponent<Idle>();
        owner.startSequence(nested ? nestedWaits(3) : frameByFrame ? everyFrame() : waitLong());
    }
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

BENCHMARK(BM_FrameWithIdleComponentsAndWaitingSequences)
    ->ArgNames({"components", "sequences", "waits"})
    ->Args({1000, 100, 0})
    ->Args({1000, 100, 1})
    ->Args({1000, 100, 2});

}  // namespace
}  // namespace th
