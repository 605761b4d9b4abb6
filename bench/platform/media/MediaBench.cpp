#include <random>
#include <vector>

#include <benchmark/benchmark.h>

#include "platform/media/BitmapData.h"
#include "platform/media/FontRegistry.h"
#include "platform/media/MaxRectsPacker.h"
#include "platform/media/TextRasterizer.h"

using namespace platform;

// Filling the HUD atlas: a few hundred pictures and glyphs into 1024 x 1024.
static void BM_PackHudAtlas(benchmark::State& state) {
    std::mt19937 random(3);
    std::uniform_int_distribution<int> side(8, 72);
    std::vector<std::pair<int, int>> sizes;
    for (int i = 0; i < state.range(0); ++i) sizes.emplace_back(side(random), side(random));
    MaxRectsPacker packer(1024, 1024);
    for (auto _ : state) {
        packer.reset(1024, 1024);
        for (const auto& [width, height] : sizes) benchmark::DoNotOptimize(packer.insert(width, height));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_PackHudAtlas)->Arg(100)->Arg(400);

// Blending a translucent 256 x 256 picture, as run-time atlases and filters do.
static void BM_DrawTranslucent(benchmark::State& state) {
    BitmapData target(512, 512, true, 0xFF203040);
    const BitmapData source(256, 256, true, 0x80FFCC00);
    for (auto _ : state) {
        target.draw(source, 100, 100);
        benchmark::DoNotOptimize(target.pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * 256 * 256);
}
BENCHMARK(BM_DrawTranslucent);

// A wrapped Korean label with a coloured word, as a dialogue window draws it.
static void BM_RenderKoreanLabel(benchmark::State& state) {
    FontRegistry fonts;
    TextRasterizer rasterizer(fonts);
    TextFormat format;
    format.font = "korHead";
    format.size = 24;
    format.markup = true;
    const std::string text = "오늘은 <font color='#FF6600'>당근</font>을 수확하고 공장에서 주스를 만들어 주문을 채워 봐요!";
    for (auto _ : state) benchmark::DoNotOptimize(rasterizer.render(text, format, 320, 120));
}
BENCHMARK(BM_RenderKoreanLabel);
