#include "map/MapBG.h"

#include <cmath>

#include "astar/AStarTree.h"
#include "manager/AssetHelperManager.h"
#include "platform/display/RenderTexture.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"
#include "toolkit/asset/TextureAssetHelper.h"

namespace orvo {
namespace {

// The variants of the road rule, tried in this order once the inside is ruled out.
struct Corner {
    MapBG::Neighbour diagonal;
    const char* inner;
};
constexpr Corner INNER_CORNERS[] = {{MapBG::LT, "_lt_"}, {MapBG::TR, "_tr_"}, {MapBG::RB, "_rb_"}, {MapBG::BL, "_bl_"}};

constexpr std::array<std::pair<int, int>, 8> NEIGHBOUR_OFFSETS{
    {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}}};

}  // namespace

MapBG::MapBG(const MapData& mapData, TextureAssetHelper* textures)
    : mapData_(mapData), textures_(textures ? textures : &AssetHelperManager::current().mapAsset()) {
    batch_->setTouchable(false);
    addChild(batch_);
}

MapBG::~MapBG() = default;

std::shared_ptr<platform::Texture> MapBG::texture(const std::string& name) const {
    return textures_ ? textures_->getTexture(name) : nullptr;
}

void MapBG::start() {
    batch_->clear();
    changed();
    stampBrows();
    stampGrass();
}

void MapBG::stampBrows() {
    auto brow = texture(BROW);
    if (!brow) return;
    const platform::Image image(std::move(brow));
    for (int row = BROW_FIRST_ROW; row <= BROW_LAST_ROW; row += 2) {
        addDisplayObject(image, BROW_COLUMN, row, BROW_SHIFT_X, BROW_SHIFT_Y);
    }
}

void MapBG::stampGrass() {
    auto grass = texture(GRASS);
    if (!grass) return;
    const platform::Image image(std::move(grass));
    for (int x = GRASS_FIRST_X; x < 2 * (mapData_.maxGridX() / 2); x += 2) {
        for (int y = GRASS_FIRST_Y; y < 2 * (mapData_.maxGridY() / 2); y += 2) addDisplayObjectWithSkew(image, 1, x, y);
    }
}

std::string MapBG::roadSuffix(const Neighbours& road) {
    const bool t = road[T], r = road[R], b = road[B], l = road[L];
    if (t && r && b && l) {
        for (const Corner& corner : INNER_CORNERS) {
            if (!road[corner.diagonal]) return corner.inner;
        }
        return "_c";
    }
    if (r && b && !l && !t) return "_lt";
    if (b && l && !t && !r) return "_tr";
    if (l && t && !r && !b) return "_rb";
    if (t && r && !b && !l) return "_bl";
    if (t && b) {
        if (!l && r) return "_l";
        if (l && !r) return "_r";
        return "";
    }
    if (r && l) {
        if (!t && b) return "_t";
        if (t && !b) return "_b";
    }
    return "";
}

std::string MapBG::roadSuffixAt(const AStarTree& tree, int gridX, int gridY) {
    const AStarNode* node = tree.findNode(gridX, gridY);
    if (!node || !node->walkable()) return "";
    Neighbours road{};
    for (std::size_t side = 0; side < NEIGHBOUR_OFFSETS.size(); ++side) {
        const auto [dx, dy] = NEIGHBOUR_OFFSETS[side];
        const AStarNode* next = tree.findNode(gridX + dx, gridY + dy);
        road[side] = !next || next->walkable();
    }
    return roadSuffix(road);
}

void MapBG::drawTileWithTexture(const std::string& prefix, const AStarTree& tree, int /*size*/, int ratio) {
    std::map<std::string, std::unique_ptr<platform::Image>> variants;
    for (int x = tree.minX(); x <= tree.maxX(); ++x) {
        for (int y = tree.minY(); y <= tree.maxY(); ++y) {
            const std::string suffix = roadSuffixAt(tree, x, y);
            if (suffix.empty()) continue;
            auto& variant = variants[suffix];
            if (!variant) {
                auto picture = texture(prefix + suffix);
                if (!picture) continue;
                variant = std::make_unique<platform::Image>(std::move(picture));
            }
            addDisplayObjectWithSkew(*variant, ratio, x, y);
        }
    }
}

bool MapBG::addDisplayObject(const platform::DisplayObject& displayObject, int gridX, int gridY, int addedX,
                             int addedY) {
    const auto* quad = dynamic_cast<const platform::Quad*>(&displayObject);
    if (!quad) return false;
    const platform::Point cell = mapData_.toViewPoint(gridX, gridY);
    platform::Matrix matrix = quad->transformationMatrix();
    matrix.translate(cell.x + addedX - quad->x(), cell.y + addedY - quad->y());
    changed();
    return batch_->addQuad(*quad, &matrix);
}

bool MapBG::addDisplayObjectWithSkew(const platform::DisplayObject& displayObject, int ratio, int gridX, int gridY) {
    changed();
    return mapData_.addDisplayObjectWithSkew(*batch_, displayObject, ratio, gridX, gridY);
}

bool MapBG::cacheFits(const platform::Matrix& toTarget, int width, int height) const {
    return cache_ && cachedVersion_ == version_ && int(cache_->width()) == width && int(cache_->height()) == height &&
           cachedMatrix_ == toTarget;
}

void MapBG::redrawCache(platform::Renderer& renderer, const platform::Matrix& toTarget, int width, int height) {
    if (!cache_ || int(cache_->width()) != width || int(cache_->height()) != height) {
        cache_ = std::make_shared<platform::RenderTexture>(width, height, &renderer);
        cacheImage_ = std::make_shared<platform::Image>(cache_);
    }
    cache_->clear(0);
    cache_->draw(*batch_, batch_->transformationMatrix().concatenated(toTarget));
    cachedMatrix_ = toTarget;
    cachedVersion_ = version_;
    ++cacheDraws_;
}

// The screen picture covers the output of the stage, at the same pixels: drawn with no transform of
// its own it lands where the batch would have been drawn.
platform::DisplayObject* MapBG::hitTest(const platform::Point& local) {
    if (!hitAllowed(local) || batch_->numVertices() == 0) return nullptr;
    return batch_->getBounds(this).contains(local.x, local.y) ? this : nullptr;
}

void MapBG::render(platform::Renderer& renderer) {
    const platform::Stage* onStage = stage();
    if (!onStage || batch_->numVertices() == 0) {
        Sprite::render(renderer);
        return;
    }
    const platform::Rectangle output =
        renderer.baseMatrix().transformRect({0, 0, double(onStage->stageWidth()), double(onStage->stageHeight())});
    const int width = int(std::ceil(output.right()));
    const int height = int(std::ceil(output.bottom()));
    if (width <= 0 || height <= 0) return;
    const platform::Matrix toTarget = renderer.matrix();
    if (!cacheFits(toTarget, width, height)) redrawCache(renderer, toTarget, width, height);
    renderer.renderWithMatrix(*cacheImage_, platform::Matrix(), renderer.alpha());
}

}  // namespace orvo
