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

// The farm's ground: a diamond grid of GRID x GRID cells, CELL_WIDTH x CELL_HEIGHT each. Grid point
// (column, row) is a corner of the cells; the top corner of cell (0, 0) lies at (GROUND_X, GROUND_Y).
constexpr int GRID = 6;
constexpr double CELL_WIDTH = 100;
constexpr double CELL_HEIGHT = 50;
constexpr double GROUND_X = 640;
constexpr double GROUND_Y = 325;

double groundX(double column, double row) { return GROUND_X + (column - row) * CELL_WIDTH / 2; }
double groundY(double column, double row) { return GROUND_Y + (column + row) * CELL_HEIGHT / 2; }

// Something standing on the grid: its picture's pivot is its footprint's top corner, and a picture
// drawn for a larger footprint is scaled down to this one.
struct Standing {
    const char* name;
    const char* picture;
    double column, row;
    double scale;
};

// Back to front, so nearer objects cover farther ones as on the map. The house takes the back corner,
// two fields lie to its right with a sunflower and a fence beside them, the apple tree before it; that
// leaves the lane of column 2 and the front rows free for those who walk or stand.
const Standing STANDING[] = {
    {"house", "house_1", 0, 0, 0.5},  {"field", "field_1", 3, 0, 1}, {"deco", "deco_1", 5, 0, 1},
    {"field", "field_1", 3, 2, 1},    {"fence", "fence_1", 5, 2, 1}, {"tree", "tree_apple_5", 0, 3, 1},
};
// The crops of each field, in the field's order above.
const char* const CROPS[] = {"crop_wheat_3", "crop_carrot_3"};
// A field shows three rows of three plants, half a cell apart, as the map's field does.
constexpr int CROPS_PER_SIDE = 3;
constexpr double FIELD_CELLS = 2;

// The walk of the hen: down the free lane of column 2, and back.
constexpr double LANE_COLUMN = 2.5;
constexpr double WALK_FROM_ROW = 0.5;
constexpr double WALK_TO_ROW = 3.5;
// The cow grazes in the front row before the fields, the villager stands at the lane's end.
constexpr double COW_COLUMN = 4;
constexpr double COW_ROW = 5;
constexpr double VILLAGER_COLUMN = 2.5;
constexpr double VILLAGER_ROW = 5.5;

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
    auto ground = std::make_shared<platform::Sprite>();
    ground->setName("ground");
    root_->addChild(ground);
    if (tiles) {
        for (int row = 0; row < GRID; ++row)
            for (int column = 0; column < GRID; ++column) {
                const std::string name = "tile_" + std::to_string(1 + (row * 3 + column) % 4);
                place(*ground, picture(*tiles, name), groundX(column, row), groundY(column, row));
            }
    }
    if (!images) return;
    int fields = 0;
    for (const Standing& standing : STANDING) {
        auto image = picture(*images, standing.picture);
        if (!image) continue;
        image->setName(standing.name);
        image->setScale(standing.scale);
        place(*root_, image, groundX(standing.column, standing.row), groundY(standing.column, standing.row));
        if (std::string(standing.name) == "field" && fields < int(std::size(CROPS)))
            addCrops(*images, CROPS[fields++], standing.column, standing.row);
    }
}

void DisplayDemo::addCrops(const platform::TextureAtlas& images, const std::string& crop, double column, double row) {
    for (int i = 1; i <= CROPS_PER_SIDE; ++i)
        for (int j = 1; j <= CROPS_PER_SIDE; ++j) {
            auto plant = picture(images, crop);
            if (!plant) return;
            plant->setName("crop");
            const double step = FIELD_CELLS / (CROPS_PER_SIDE + 1);
            place(*root_, plant, groundX(column + i * step, row + j * step), groundY(column + i * step, row + j * step));
        }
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
    // The frames share one pivot, at the villager's feet.
    if (const auto feet = clips->getPivot(clips->getNames("npc_1.1").front())) clip->setPivot(feet->x, feet->y);
    clip->setName("villager");
    place(*root_, clip, groundX(VILLAGER_COLUMN, VILLAGER_ROW), groundY(VILLAGER_COLUMN, VILLAGER_ROW));
    // Clips are not on a clock of their own: the stage's frame advances them.
    root_->addEventListener(platform::EnterFrameEvent::kType, [clip = std::weak_ptr(clip)](platform::Event& event) {
        if (auto alive = clip.lock()) alive->advanceTime(static_cast<platform::EnterFrameEvent&>(event).passedTime());
    });
}

void DisplayDemo::addWalker() {
    auto chicken = loadArmature("armature_0", "animal_chicken_1");
    if (chicken) {
        chicken->display()->setName("chicken");
        place(*root_, chicken->display(), groundX(LANE_COLUMN, WALK_FROM_ROW), groundY(LANE_COLUMN, WALK_FROM_ROW));
        // The walk goes down the lane and back, for ever.
        platform::TweenOptions options;
        options.repeatCount = 0;
        options.reverse = true;
        options.transition = "easeInOut";
        scheduler_.tween(chicken->display(), 3.0,
                         {{"x", groundX(LANE_COLUMN, WALK_TO_ROW)}, {"y", groundY(LANE_COLUMN, WALK_TO_ROW)}}, options);
    }
    auto cow = loadArmature("armature_0", "animal_cow_4");
    if (cow) {
        cow->display()->setName("cow");
        place(*root_, cow->display(), groundX(COW_COLUMN, COW_ROW), groundY(COW_COLUMN, COW_ROW));
    }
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
