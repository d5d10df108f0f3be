// How long the art takes to draw, and a label to render.
#include <benchmark/benchmark.h>

#include "assets/BackgroundPainter.h"
#include "assets/CardFaceLook.h"
#include "assets/CardFacePainter.h"
#include "assets/FaceLayout.h"
#include "assets/SoundCues.h"
#include "assets/TableClothPainter.h"
#include "text/TextRenderer.h"

namespace th {
namespace {

// Times the painting of pictures, the rendering of labels and the synthesis of sound cues. Each
// benchmark makes its complete result inside the timed loop and hands the buffer's pointer to
// DoNotOptimize, so the compiler can't drop the work. Numbers given at registration reach the
// painters through state.range(0). The two label benchmarks render once before their loops, which
// keeps first-use cost out of the reported time.
void FaceSet(benchmark::State& state) {
    const CardFaceLook& look = CardFaceLook::get(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        // One iteration paints the whole set, so the reported time is for FaceLayout::count faces
        // and not for one card.
        for (int i = 0; i < FaceLayout::count; ++i) {
            Picture face = CardFacePainter::paint(look, FaceLayout::suit(i), FaceLayout::rank(i));
            benchmark::DoNotOptimize(face.rgba.data());
        }
    }
}
// Each argument is the index passed to CardFaceLook::get, so the three looks get separate results.
BENCHMARK(FaceSet)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond);

void Background(benchmark::State& state) {
    for (auto _ : state) {
        Picture picture = BackgroundPainter::paint(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(picture.rgba.data());
    }
}
BENCHMARK(Background)->Arg(12)->Arg(9)->Unit(benchmark::kMillisecond);

void TableCloth(benchmark::State& state) {
    for (auto _ : state) {
        Picture picture = TableClothPainter::paint(0);
        benchmark::DoNotOptimize(picture.rgba.data());
    }
}
BENCHMARK(TableCloth)->Unit(benchmark::kMillisecond);

// A score card row: tabs and a coloured balance, as the table shows after every round.
void ScoreLabel(benchmark::State& state) {
    LabelStyle style;
    style.sizePx = 28;
    style.tabStops = {0, 90, 180};
    const char* text = "5\t3\t<#ff0000>-2</color>\nTotal\t12\t<#00ff00>4</color>";
    benchmark::DoNotOptimize(TextRenderer::render(text, style));  // fills the glyph cache
    for (auto _ : state) {
        Picture label = TextRenderer::render(text, style);
        benchmark::DoNotOptimize(label.rgba.data());
    }
}
BENCHMARK(ScoreLabel)->Unit(benchmark::kMicrosecond);

void WrappedMessage(benchmark::State& state) {
    LabelStyle style;
    style.sizePx = 32;
    style.bold = true;
    // The text has no line break of its own, so this width is what makes it wrap.
    style.wrapWidth = 600;
    style.align = HAlign::Centre;
    const char* text =
        "Walter Brennan is selecting trump... the next two cards decide if he defers";
    // As in ScoreLabel, the first render stays untimed, so the loop measures repeated rendering.
    benchmark::DoNotOptimize(TextRenderer::render(text, style));
    for (auto _ : state) {
        Picture label = TextRenderer::render(text, style);
        benchmark::DoNotOptimize(label.rgba.data());
    }
}
BENCHMARK(WrappedMessage)->Unit(benchmark::kMicrosecond);

void AllSoundCues(benchmark::State& state) {
    for (auto _ : state) {
        // The cast relies on the SoundCue values running from 0 to count - 1 without gaps. The
        // reported time is the sum over the cues.
        for (int cue = 0; cue < SoundCues::count; ++cue) {
            SoundClip clip = SoundCues::synthesize(static_cast<SoundCue>(cue));
            benchmark::DoNotOptimize(clip.samples.data());
        }
    }
}
BENCHMARK(AllSoundCues)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace th
