#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/display/DisplayWindow.h"
#include "platform/display/Image.h"
#include "platform/display/Renderer.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/display/TextureAtlas.h"

namespace platform {
namespace {

struct SceneShape {
    int groundSide;      // ground stamps in a square isometric grid of side x side
    int objects;         // pictures standing on the ground
    int walkers;         // objects whose position is tweened every frame
    int pulsing;         // walkers that also fade and scale every frame
    int objectWidth, objectHeight;
};

// A 64 x 32 diamond with transparent corners, as isometric ground tiles are drawn.
void drawDiamond(BitmapData& pixels, int left, int top, std::uint32_t argb) {
    for (int y = 0; y < 32; ++y) {
        const int half = y < 16 ? (y + 1) * 2 : (32 - y) * 2;
        pixels.fillRect({left + 32 - half, top + y, half * 2, 1}, argb);
    }
}

// A farm seen through the 1280 x 720 stage: an isometric ground of one atlas, larger than the screen
// as a farm is, and objects on it, some of them walking and some pulsing as tweens drive them.
class FarmScene {
public:
    explicit FarmScene(const SceneShape& shape)
        : window(DisplayOptions{DisplayMode::Headless, "bench", 1280, 720, 0, 0, 0x87B500}) {
        BitmapData pixels(1024, 512, true, 0);
        const std::uint32_t colours[4] = {0xFF6B8E23, 0xFF8B5A2B, 0xFF556B2F, 0xFFC2B280};
        for (int i = 0; i < 4; ++i) {
            drawDiamond(pixels, i * 64, 0, colours[i]);
            pixels.fillRect({i * 100, 64, shape.objectWidth, shape.objectHeight}, colours[3 - i]);
        }
        auto atlas = std::make_shared<TextureAtlas>(Texture::fromBitmapData(std::move(pixels)));
        for (int i = 0; i < 4; ++i) {
            atlas->addRegion("ground" + std::to_string(i), Rectangle(i * 64, 0, 64, 32));
            atlas->addRegion("object" + std::to_string(i),
                             Rectangle(i * 100, 64, shape.objectWidth, shape.objectHeight));
        }
        auto ground = std::make_shared<Sprite>();
        for (int row = 0; row < shape.groundSide; ++row) {
            for (int col = 0; col < shape.groundSide; ++col) {
                auto stamp = std::make_shared<Image>(atlas->getTexture("ground" + std::to_string((row + col) % 4)));
                stamp->setPosition(640 + (col - row) * 32 - 32, (col + row) * 16 - 300);
                ground->addChild(stamp);
            }
        }
        window.stage().addChild(ground);
        auto objects = std::make_shared<Sprite>();
        for (int i = 0; i < shape.objects; ++i) {
            auto object = std::make_shared<Image>(atlas->getTexture("object" + std::to_string(i % 4)));
            object->setPosition(40 + (i * 97) % 1200, 60 + (i * 53) % 640);
            object->setPivot(shape.objectWidth / 2.0, shape.objectHeight - 4);
            objects->addChild(object);
            if (i < shape.walkers) animate(*object, i * 0.1, i < shape.pulsing);
        }
        window.stage().addChild(objects);
    }

    DisplayWindow window;

private:
    static void animate(Image& object, double phase, bool pulse) {
        object.addEventListener("enterFrame", [raw = &object, phase, pulse, t = 0.0](Event& e) mutable {
            t += static_cast<EnterFrameEvent&>(e).passedTime();
            raw->setX(raw->x() + std::sin(t + phase));
            raw->setY(raw->y() + 0.5 * std::cos(t + phase));
            if (pulse) {
                raw->setAlpha(0.6 + 0.4 * std::cos(t + phase));
                raw->setScale(1.0 + 0.1 * std::sin(2 * t + phase));
            }
        });
    }
};

// 41 x 41 = 1,681 ground stamps and 300 objects: 100 walking, 20 of them pulsing.
const SceneShape kFarm{41, 300, 100, 20, 48, 64};
// Every object large and tweened in alpha and scale: the slow blitter paths of the software renderer.
const SceneShape kHeavy{41, 300, 100, 100, 80, 96};

void runFrames(benchmark::State& state, const SceneShape& shape) {
    FarmScene scene(shape);
    scene.window.renderer().resetDrawCalls();
    for (auto _ : state) {
        scene.window.advanceTime(1.0 / 60);
        scene.window.draw();
    }
    state.counters["drawCalls"] = double(scene.window.renderer().drawCalls()) / double(state.iterations());
}

void BM_FarmFrameHeadlessSoftware(benchmark::State& state) { runFrames(state, kFarm); }
BENCHMARK(BM_FarmFrameHeadlessSoftware)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

void BM_HeavyFrameHeadlessSoftware(benchmark::State& state) { runFrames(state, kHeavy); }
BENCHMARK(BM_HeavyFrameHeadlessSoftware)->Unit(benchmark::kMillisecond)->Repetitions(5)->ReportAggregatesOnly(true);

// The update alone: every frame event and the tweened properties, no drawing.
void BM_FarmUpdateOnly(benchmark::State& state) {
    FarmScene scene(kFarm);
    for (auto _ : state) scene.window.advanceTime(1.0 / 60);
}
BENCHMARK(BM_FarmUpdateOnly)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace platform
