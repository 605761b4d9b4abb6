#include "demo/DisplayDemo.h"

#include <cmath>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/display/Button.h"
#include "platform/display/ColorFilter.h"
#include "platform/display/EnterFrameEvent.h"
#include "platform/display/Image.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Quad.h"
#include "platform/display/TextField.h"
#include "platform/media/MediaError.h"
#include "platform/skeleton/ArmatureDisplay.h"
#include "platform/skeleton/WorldClock.h"

namespace orvo {
namespace {

// The farm's ground: a diamond grid of CELL_WIDTH x CELL_HEIGHT cells whose top corner sits at the origin.
constexpr int GRID = 6;
constexpr double CELL_WIDTH = 100;
constexpr double CELL_HEIGHT = 50;
constexpr double GROUND_X = 640;
constexpr double GROUND_Y = 300;

double cellX(double column, double row) { return GROUND_X + (column - row) * CELL_WIDTH / 2; }
double cellY(double column, double row) { return GROUND_Y + (column + row + 1) * CELL_HEIGHT / 2; }

// An image placed by the pivot its atlas declares (the ground point of a map picture).
std::shared_ptr<platform::Image> picture(const platform::TextureAtlas& atlas, const std::string& name) {
    auto texture = atlas.getTexture(name);
    if (!texture) {
        platform::logWarning("demo: no picture " + name);
        return nullptr;
    }
    auto image = std::make_shared<platform::Image>(texture);
    if (const auto pivot = atlas.getPivot(name)) image->setPivot(pivot->x, pivot->y);
    return image;
}

void place(platform::Sprite& parent, const std::shared_ptr<platform::DisplayObject>& object, double x, double y) {
    if (!object) return;
    object->setX(x);
    object->setY(y);
    parent.addChild(object);
}

platform::TextFormat koreanFormat(int size, std::uint32_t color) {
    platform::TextFormat format;
    format.font = "korHead";
    format.size = size;
    format.color = color;
    format.bold = true;
    return format;
}

}  // namespace

DisplayDemo::DisplayDemo(platform::Stage& stage, platform::Scheduler& scheduler, std::filesystem::path assetDir)
    : stage_(stage), scheduler_(scheduler), assetDir_(std::move(assetDir)), root_(std::make_shared<platform::Sprite>()) {}

DisplayDemo::~DisplayDemo() {
    for (const auto& armature : armatures_) platform::WorldClock::shared()->remove(armature.get());
    stage_.removeChild(root_);
}

void DisplayDemo::build() {
    stage_.setColor(STAGE_COLOR);
    stage_.addChild(root_);
    addFarm();
    addWalker();
    addClip();
    addBanner();
    addButtons();
    addMaskAndFilter();
    addMarks();
}

std::shared_ptr<platform::TextureAtlas> DisplayDemo::loadAtlas(const std::string& name) {
    try {
        return factory_.loadTextureAtlas((assetDir_ / "xml" / (name + ".xml")).string(), name,
                                         (assetDir_ / "png" / (name + ".png")).string());
    } catch (const platform::MediaError& e) {
        platform::logError(std::string("demo: atlas ") + name + " cannot be loaded: " + e.what());
        return nullptr;
    }
}

std::shared_ptr<platform::Armature> DisplayDemo::loadArmature(const std::string& skeleton, const std::string& armature) {
    if (!factory_.getSkeletonData(skeleton)) {
        try {
            factory_.loadSkeletonFile((assetDir_ / "xml" / (skeleton + "_skeleton.xml")).string(), skeleton);
            factory_.loadTextureAtlas((assetDir_ / "xml" / (skeleton + "_texture.xml")).string(), skeleton,
                                      (assetDir_ / "png" / (skeleton + "_texture.png")).string());
        } catch (const platform::MediaError& e) {
            platform::logError(std::string("demo: skeleton ") + skeleton + " cannot be loaded: " + e.what());
            return nullptr;
        }
    }
    auto built = factory_.buildArmature(armature, skeleton);
    if (!built) {
        platform::logWarning("demo: no armature " + armature);
        return nullptr;
    }
    built->animation().play();
    platform::WorldClock::shared()->add(built);
    armatures_.push_back(built);
    return built;
}

void DisplayDemo::addFarm() {
    const auto tiles = loadAtlas("mapTile_3");
    const auto images = loadAtlas("image_1");
    if (tiles) {
        for (int row = 0; row < GRID; ++row)
            for (int column = 0; column < GRID; ++column) {
                const std::string name = "tile_" + std::to_string(1 + (row * 3 + column) % 4);
                place(*root_, picture(*tiles, name), cellX(column, row), cellY(column, row));
            }
    }
    if (!images) return;
    // Back to front, so nearer objects cover farther ones as on the map.
    auto house = picture(*images, "house_1");
    if (house) house->setScale(0.6);
    place(*root_, house, cellX(0.5, 0.5), cellY(0.5, 0.5) + CELL_HEIGHT / 2);
    place(*root_, picture(*images, "field_1"), cellX(3, 0), cellY(3, 0));
    place(*root_, picture(*images, "crop_rice_3"), cellX(3, 0), cellY(3, 0));
    place(*root_, picture(*images, "field_1"), cellX(4, 0), cellY(4, 0));
    place(*root_, picture(*images, "crop_corn_2"), cellX(4, 0), cellY(4, 0));
    place(*root_, picture(*images, "tree_apple_5"), cellX(0, 4), cellY(0, 4) + CELL_HEIGHT / 2);
    place(*root_, picture(*images, "deco_1"), cellX(5, 3), cellY(5, 3) + CELL_HEIGHT / 2);
    place(*root_, picture(*images, "fence_1"), cellX(2, 5), cellY(2, 5) + CELL_HEIGHT / 2);
}

void DisplayDemo::addBanner() {
    auto panel = std::make_shared<platform::Quad>(BANNER_WIDTH, BANNER_HEIGHT, 0xFFFFFF);
    place(*root_, panel, BANNER_X, BANNER_Y);
    auto greeting = std::make_shared<platform::TextField>(BANNER_WIDTH, BANNER_HEIGHT, "오르보 농장에 어서 오세요!",
                                                          koreanFormat(34, 0x3A2410));
    place(*root_, greeting, BANNER_X, BANNER_Y);
}

void DisplayDemo::addButtons() {
    const auto main = loadAtlas("main");
    if (!main) return;
    const char* const labels[] = {"확인", "취소"};
    const char* const pictures[] = {"btn_ok", "btn_cancel"};
    for (int i = 0; i < 2; ++i) {
        auto texture = main->getTexture(pictures[i]);
        if (!texture) continue;
        auto button = std::make_shared<platform::Button>(texture, labels[i]);
        button->setTextFormat(koreanFormat(20, 0x202020));
        button->addEventListener(platform::Button::kTriggered,
                                 [label = std::string(labels[i])](platform::Event&) { platform::logInfo("demo: " + label); });
        place(*root_, button, 1080, 560 + i * 70);
    }
}

void DisplayDemo::addClip() {
    const auto clips = loadAtlas("npc_ani_1");
    if (!clips) return;
    auto frames = clips->getTextures("npc_1.1");
    if (frames.empty()) return;
    auto clip = std::make_shared<platform::MovieClip>(frames, 4);
    place(*root_, clip, 180, 300);
    // Clips are not on a clock of their own: the stage's frame advances them.
    root_->addEventListener(platform::EnterFrameEvent::kType, [clip = std::weak_ptr(clip)](platform::Event& event) {
        if (auto alive = clip.lock()) alive->advanceTime(static_cast<platform::EnterFrameEvent&>(event).passedTime());
    });
}

void DisplayDemo::addWalker() {
    auto chicken = loadArmature("armature_0", "animal_chicken_1");
    if (!chicken) return;
    place(*root_, chicken->display(), cellX(1, 2), cellY(1, 2));
    // The walk goes along a row of the grid and back, for ever.
    platform::TweenOptions options;
    options.repeatCount = 0;
    options.reverse = true;
    options.transition = "easeInOut";
    scheduler_.tween(chicken->display(), 3.0, {{"x", cellX(4, 2)}, {"y", cellY(4, 2)}}, options);
    auto cow = loadArmature("armature_0", "animal_cow_4");
    if (cow) place(*root_, cow->display(), cellX(2, 3), cellY(2, 3));
}

void DisplayDemo::addMaskAndFilter() {
    auto strip = std::make_shared<platform::Sprite>();
    strip->addChild(std::make_shared<platform::Quad>(MASK_WIDTH * 4, MARK_SIZE, STRIP_COLOR));
    strip->setMask(std::make_shared<platform::Quad>(MASK_WIDTH, MARK_SIZE));
    place(*root_, strip, STRIP_X, STRIP_Y);

    const auto icons = loadAtlas("icon");
    if (!icons) return;
    const char* const names[] = {"2_coin", "3_dia", "1_xp"};
    for (int i = 0; i < 3; ++i) {
        auto texture = icons->getTexture(names[i]);
        if (!texture) continue;
        auto plain = std::make_shared<platform::Image>(texture);
        auto filtered = std::make_shared<platform::Image>(texture);
        filtered->setFilter(i == 0 ? platform::ColorFilter::greyscale() : platform::ColorFilter::glow(0xFFFF00, 1.0, 4));
        place(*root_, plain, 300 + i * 200, 620);
        place(*root_, filtered, 390 + i * 200, 620);
    }
}

void DisplayDemo::addMarks() {
    place(*root_, std::make_shared<platform::Quad>(MARK_SIZE, MARK_SIZE, MARK_COLOR), MARK_X, MARK_Y);
}

}  // namespace orvo
