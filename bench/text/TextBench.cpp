// How long the labels the player sees take to render, with the glyphs cached and from a cold start.
#include <benchmark/benchmark.h>

#include <string>

#include "text/Fonts.h"
#include "text/TextRenderer.h"

namespace th {
namespace {

// One seat's cell on the score card: target, tricks won and a coloured score, on tab stops.
LabelStyle scoreCell() {
    LabelStyle style;
    style.sizePx = 34;
    style.tabSpacing = 110;
    style.boxWidth = 330;
    return style;
}
constexpr const char* scoreText = "5\t3\t<#ff5050>-2</color>";

// The caption of a menu button.
LabelStyle buttonCaption() {
    LabelStyle style;
    style.sizePx = 46;
    style.align = HAlign::Centre;
    style.boxWidth = 420;
    style.wrapWidth = 420;
    return style;
}
constexpr const char* buttonText = "Private Table";

void render(benchmark::State& state, const char* text, const LabelStyle& style) {
    Fonts::setSearch(FontSearch{});
    benchmark::DoNotOptimize(TextRenderer::render(text, style));  // loads the face, fills the cache
    for (auto _ : state) {
        Picture label = TextRenderer::render(text, style);
        benchmark::DoNotOptimize(label.rgba.data());
    }
}

void ScoreCardCell(benchmark::State& state) {
    render(state, scoreText, scoreCell());
}
BENCHMARK(ScoreCardCell)->Unit(benchmark::kMicrosecond);

void ButtonCaption(benchmark::State& state) {
    render(state, buttonText, buttonCaption());
}
BENCHMARK(ButtonCaption)->Unit(benchmark::kMicrosecond);

// The first label after start-up: the face is read and every glyph is drawn for the first time.
void FirstButtonCaption(benchmark::State& state) {
    const LabelStyle style = buttonCaption();
    for (auto _ : state) {
        Fonts::setSearch(FontSearch{});
        Picture label = TextRenderer::render(buttonText, style);
        benchmark::DoNotOptimize(label.rgba.data());
    }
}
BENCHMARK(FirstButtonCaption)->Unit(benchmark::kMicrosecond);

// A name typed a megabyte long: the label reads only what it can show and cuts the rest.
void MegabyteName(benchmark::State& state) {
    const std::string name(1U << 20, 'W');
    LabelStyle style = buttonCaption();
    style.align = HAlign::Left;
    style.wrapWidth = 0;
    Fonts::setSearch(FontSearch{});
    for (auto _ : state) {
        Picture label = TextRenderer::render(name, style);
        benchmark::DoNotOptimize(label.rgba.data());
    }
}
BENCHMARK(MegabyteName)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace th
