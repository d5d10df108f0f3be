// Drawing cost: a full redraw of a busy table in the software renderer, and an idle frame.
#include <benchmark/benchmark.h>

#include <string>

#include "assets/ArtCatalog.h"
#include "backends/sdl/OffscreenRenderer.h"
#include "common/AllocationCounter.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/Log.h"

namespace {

using namespace th;

// Builds a crowded table scene and measures two things on it: a complete software redraw at 1280
// by 720, and an engine step that redraws only when needed. The picture helper turns a picture,
// position, size and angle into one object, and buildTable places the art through it before adding
// the labels. Table registers buildTable as a screen, opens it and steps the engine. Each
// benchmark then draws once untimed and reads the allocation counter before and after its loop.
GameObject& picture(Engine& e, const std::string& name, PictureRef p, Vec2 at, Vec2 size,
                    float degrees = 0.0F) {
    GameObject& o = e.createObject(name);
    o.setLocalPosition({at.x, at.y, 0.0F});
    o.setSize(size);
    o.setRotationZ(degrees);
    o.addComponent<Image>().setPicture(std::move(p));
    return o;
}

// A table mid-round: background, cloth, a fanned hand, two opponents' backs, a trick, chips
// and the labels of names, coins, targets and scores.
void buildTable(Engine& e) {
    picture(e, "Background", ArtCatalog::get(ArtCategory::Background, 12), {0, 0}, {1920, 1080});
    picture(e, "Cloth", ArtCatalog::get(ArtCategory::TableCloth, 0), {0, 0}, {1700, 960});
    const std::vector<PictureRef> faces = ArtCatalog::faceSet(0);
    for (int i = 0; i < 10; ++i) {
        // Centres the ten cards on x = 0: t runs from -4.5 to 4.5, so the first card sits at x =
        // -405 turned 18 degrees and the last at x = 405 turned -18.
        const float t = static_cast<float>(i) - 4.5F;
        picture(e, "Hand" + std::to_string(i), faces[i], {t * 90.0F, -400.0F}, {150, 210},
                -t * 4.0F);
    }
    const PictureRef back = ArtCatalog::get(ArtCategory::CardBack, 0);
    for (int i = 0; i < 17; ++i) {
        // The first nine backs form the left column, with y from -160 to 160. The other eight
        // start again at t = -4 on the right and end at y = 120.
        const float t = static_cast<float>(i % 9) - 4.0F;
        picture(e, "Back" + std::to_string(i), back, {i < 9 ? -750.0F : 750.0F, t * 40.0F},
                {110, 154}, 90.0F);
    }
    for (int i = 0; i < 3; ++i) {
        // Takes faces 20 to 22, so the set needs at least 23 pictures. The cards sit at x = -130,
        // 0 and 130.
        picture(e, "Trick" + std::to_string(i), faces[20 + i],
                {static_cast<float>(i - 1) * 130.0F, 40.0F}, {150, 210}, (i - 1) * 12.0F);
    }
    const PictureRef chips = ArtCatalog::get(ArtCategory::ChipStack, 0);
    for (int i = 0; i < 6; ++i) {
        picture(e, "Chips" + std::to_string(i), chips,
                {-300.0F + static_cast<float>(i) * 120.0F, 250.0F}, {100, 100});
    }
    for (int i = 0; i < 20; ++i) {
        GameObject& o = e.createObject("Label" + std::to_string(i));
        // Four columns and five rows: label 7 is in column 3 of row 1, at x = 700 and y = 420.
        o.setLocalPosition({-800.0F + static_cast<float>(i % 4) * 500.0F,
                            480.0F - static_cast<float>(i / 4) * 60.0F, 0.0F});
        o.setSize({420, 50});
        Label& l = o.addComponent<Label>();
        l.setFontSize(34);
        l.setColor(Color::white());
        l.setText("Seat " + std::to_string(i) + "\t<#ffd700>" + std::to_string(1000 * i) +
                  "</color>");
    }
}

struct Table {
    Table() {
        Log::setEnabled(false);
        engine.screens().registerScreen("Table", buildTable);
        engine.openFirstScreen("Table");
        // A few steps let the screen settle before a benchmark draws it.
        for (int i = 0; i < 3; ++i) {
            engine.step(1.0 / 30.0);
        }
    }
    Engine engine;
};

void BM_FullRedrawBusyTable(benchmark::State& state) {
    Table table;
    OffscreenRenderer target(1280, 720);
    target.draw(table.engine.scene());  // textures and label text made once, as on screen
    const long long before = AllocationCounter::count();
    for (auto _ : state) {
        // The engine isn't stepped here, so each pass draws the same scene.
        target.draw(table.engine.scene());
    }
    // Ours only: SDL's own buffers come from malloc and are not counted.
    state.counters["allocs/draw"] =
        benchmark::Counter(static_cast<double>(AllocationCounter::count() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_FullRedrawBusyTable)->Unit(benchmark::kMillisecond);

void BM_IdleFrame(benchmark::State& state) {
    Table table;
    OffscreenRenderer target(1280, 720);
    target.draw(table.engine.scene());
    // Tells the engine that the draw above has happened, so needsRedraw in the loop answers for
    // later changes only.
    table.engine.markDrawn();
    int redraws = 0;
    const long long before = AllocationCounter::count();
    for (auto _ : state) {
        table.engine.step(1.0 / 30.0);
        if (table.engine.needsRedraw()) {
            target.draw(table.engine.scene());
            table.engine.markDrawn();
            ++redraws;
        }
    }
    // This is a total for the run, not a rate. At 0, the measured time holds engine steps and no
    // drawing.
    state.counters["redraws"] = redraws;
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(AllocationCounter::count() - before) /
                           static_cast<double>(state.iterations()));
}
BENCHMARK(BM_IdleFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
