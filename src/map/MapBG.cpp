/*
 * Stamps brows, grass and roads into one mesh batch and shows that batch through a cached picture.
 * start() empties the batch, so the roads have to be stamped after it. Each stamping method raises
 * version_, and render() compares that number, the camera matrix and the output size with what the
 * picture was made from. It then reuses the picture, shifts it or draws it anew, and both drawing
 * paths end in remember(), which ties the picture to the new matrix and version.
 */
#include "map/MapBG.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

// A camera move closer than this to whole pixels counts as whole pixels.
constexpr double WHOLE_PIXEL = 1e-6;

// The order has to be that of the Neighbour enum, because roadSuffixAt() uses the index here as
// the index into Neighbours. Entry 1, (1, -1), is TR.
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
    // Raised here as well as in the stamping methods: with both textures missing nothing would be
    // stamped, and the old picture would still count as current.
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
        // With road on all four sides only a diagonal can be missing, and the first one missing
        // wins: without LT and RB the cell gets "_lt_".
        for (const Corner& corner : INNER_CORNERS) {
            if (!road[corner.diagonal]) return corner.inner;
        }
        return "_c";
    }
    // Two adjacent sides give an outer corner and three give a straight edge, both named after the
    // missing sides: road to the right and below gives "_lt", road on all sides but the left gives
    // "_l".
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
            // One image serves the cells with the same suffix. A texture that isn't found leaves
            // the entry null, so the next cell with that suffix asks for it again.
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
    // The quad's own position is taken out again while its pivot, scale and rotation stay in the
    // matrix. On cells of 100 x 50 the first brow, at (-12, -16), has the view point (200, -700)
    // and is stamped at (205, -685).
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

bool MapBG::cacheScrolls(const platform::Matrix& toTarget, int width, int height) const {
    if (!cache_ || cachedVersion_ != version_ || int(cache_->width()) != width || int(cache_->height()) != height) {
        return false;
    }
    const platform::Matrix& was = cachedMatrix_;
    if (was.a != toTarget.a || was.b != toTarget.b || was.c != toTarget.c || was.d != toTarget.d) return false;
    const double dx = toTarget.tx - was.tx, dy = toTarget.ty - was.ty;
    // A move of half a pixel would need resampling, and one as large as the picture leaves nothing
    // to keep; both lead to a full redraw.
    return std::abs(dx - std::round(dx)) < WHOLE_PIXEL && std::abs(dy - std::round(dy)) < WHOLE_PIXEL &&
           std::abs(dx) < width && std::abs(dy) < height;
}

void MapBG::redrawCache(platform::Renderer& renderer, const platform::Matrix& toTarget, int width, int height) {
    if (!cache_ || int(cache_->width()) != width || int(cache_->height()) != height) {
        cache_ = std::make_shared<platform::RenderTexture>(width, height, &renderer);
        cacheImage_ = std::make_shared<platform::Image>(cache_);
        // The spare has the old size; scrollCache() makes a matching one when it needs it.
        spare_.reset();
    }
    cache_->clear(0);
    cache_->draw(*batch_, batch_->transformationMatrix().concatenated(toTarget));
    remember(toTarget);
}

void MapBG::scrollCache(platform::Renderer& renderer, const platform::Matrix& toTarget) {
    const int width = int(cache_->width()), height = int(cache_->height());
    const int dx = int(std::lround(toTarget.tx - cachedMatrix_.tx));
    const int dy = int(std::lround(toTarget.ty - cachedMatrix_.ty));
    if (!spare_) spare_ = std::make_shared<platform::RenderTexture>(width, height, &renderer);
    platform::Image moved(cache_);
    // Copied without blending, so transparent pixels also replace what the spare still holds from
    // an earlier frame.
    moved.setBlendMode(platform::BlendMode::None);
    spare_->draw(moved, platform::Matrix::translation(dx, dy));
    // Rows uncovered at the top or bottom across the whole width, then columns at the left or right
    // beside them, so that no pixel is drawn twice.
    std::vector<platform::Rectangle> strips;
    // In a picture of 800 x 600 a move of (5, -10) uncovers the rows 590 to 599 in full and,
    // beside them, the columns 0 to 4 over the 590 rows above.
    if (dy != 0) strips.emplace_back(0, dy > 0 ? 0 : height + dy, width, std::abs(dy));
    if (dx != 0) strips.emplace_back(dx > 0 ? 0 : width + dx, std::max(dy, 0), std::abs(dx), height - std::abs(dy));
    const platform::Matrix batchToTarget = batch_->transformationMatrix().concatenated(toTarget);
    for (const platform::Rectangle& strip : strips) {
        // The strip can still hold old pixels of the spare, which would show wherever the ground
        // leaves gaps.
        spare_->eraseRect(strip);
        spare_->draw(*batch_, batchToTarget, 1.0, strip);
    }
    std::swap(cache_, spare_);
    // After the swap the image has to wrap the new cache before remember(), which sets the blend
    // mode on it.
    cacheImage_ = std::make_shared<platform::Image>(cache_);
    ++cacheScrolls_;
    remember(toTarget);
}

void MapBG::remember(const platform::Matrix& toTarget) {
    cachedMatrix_ = toTarget;
    cachedVersion_ = version_;
    ++cacheDraws_;
    measureOpacity();
}

void MapBG::measureOpacity() {
    const platform::BitmapData pixels = cache_->readPixels();
    const auto drawn = pixels.pixels();
    cacheOpaque_ = !drawn.empty() && std::all_of(drawn.begin(), drawn.end(), [](std::uint32_t argb) {
        return (argb >> 24) == 0xFF;
    });
    cacheImage_->setBlendMode(cacheOpaque_ ? platform::BlendMode::None : platform::BlendMode::Normal);
}

// The screen picture covers the output of the stage, at the same pixels: drawn with no transform of
// its own it lands where the batch would have been drawn.
platform::DisplayObject* MapBG::hitTest(const platform::Point& local) {
    if (!hitAllowed(local) || batch_->numVertices() == 0) return nullptr;
    // The test is on the rectangle around the stamps, so a gap between them counts as ground too.
    return batch_->getBounds(this).contains(local.x, local.y) ? this : nullptr;
}

void MapBG::render(platform::Renderer& renderer) {
    const platform::Stage* onStage = stage();
    if (!onStage || batch_->numVertices() == 0) {
        Sprite::render(renderer);
        return;
    }
    // The picture reaches from the output's origin to the stage's far corner in output pixels,
    // rounded up: a stage of 800 x 600 at a base scale of 1.5 needs 1200 x 900.
    const platform::Rectangle output =
        renderer.baseMatrix().transformRect({0, 0, double(onStage->stageWidth()), double(onStage->stageHeight())});
    const int width = int(std::ceil(output.right()));
    const int height = int(std::ceil(output.bottom()));
    if (width <= 0 || height <= 0) return;
    const platform::Matrix toTarget = renderer.matrix();
    // An unmoved camera also passes cacheScrolls(), as a move of zero, so cacheFits() has to be
    // ruled out or unchanged frames would scroll too.
    if (cacheScrolls(toTarget, width, height) && !cacheFits(toTarget, width, height)) {
        scrollCache(renderer, toTarget);
    } else if (!cacheFits(toTarget, width, height)) {
        redrawCache(renderer, toTarget, width, height);
    }
    renderer.renderWithMatrix(*cacheImage_, platform::Matrix(), renderer.alpha());
}

}  // namespace orvo
