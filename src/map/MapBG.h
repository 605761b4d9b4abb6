#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "map/MapData.h"
#include "platform/display/Image.h"
#include "platform/display/MeshBatch.h"
#include "platform/display/Sprite.h"

namespace platform {
class RenderTexture;
}

namespace orvo {

class AStarTree;
class TextureAssetHelper;

// The ground of the farm under everything else: a row of brows along the map's upper-left edge,
// grass over the whole field and the roads, whose edges and corners come from thirteen variants
// chosen by each road cell's eight neighbours. Every stamp goes into one mesh batch, drawn at once.
//
// The ground never changes while a farm is shown, so it is drawn into a picture the size of the
// screen and that picture is put on the screen frame after frame; it is drawn again only when the
// camera or the ground changed since. A camera that moved by whole pixels only moves the picture:
// just the strips it uncovers are drawn. A picture without a transparent pixel (the screen all
// ground) is copied over the sky behind it without blending.
class MapBG : public platform::Sprite {
public:
    static constexpr const char* BROW = "brow";
    static constexpr const char* GRASS = "grass";
    // The brows stand along this column, on every second row, shifted by (BROW_SHIFT_X, BROW_SHIFT_Y).
    static constexpr int BROW_COLUMN = -12;
    static constexpr int BROW_FIRST_ROW = -16;
    static constexpr int BROW_LAST_ROW = 58;
    static constexpr int BROW_SHIFT_X = 5;
    static constexpr int BROW_SHIFT_Y = 15;
    // Grass stamps start at these cells and stand on every second cell.
    static constexpr int GRASS_FIRST_X = -8;
    static constexpr int GRASS_FIRST_Y = -32;

    // The eight neighbours of a road cell: t (x, y - 1), tr, r (x + 1, y), rb, b (x, y + 1), bl,
    // l (x - 1, y), lt.
    enum Neighbour { T, TR, R, RB, B, BL, L, LT };
    using Neighbours = std::array<bool, 8>;

    // Textures come from the given atlas, the map-tile atlas of the shared loaders when none is given.
    explicit MapBG(const MapData& mapData, TextureAssetHelper* textures = nullptr);
    ~MapBG() override;

    // Empties the ground, then stamps the brows and the grass.
    void start();
    // Stamps the road variants of prefix ("land": "land_c", "land_lt" ...) on every walkable node of
    // the tree; size is not used.
    void drawTileWithTexture(const std::string& prefix, const AStarTree& tree, int size = 1, int ratio = 1);
    // Stamps an image or quad with its own pivot at the cell's view point plus (addedX, addedY).
    bool addDisplayObject(const platform::DisplayObject& displayObject, int gridX, int gridY, int addedX = 0,
                          int addedY = 0);
    // Stamps an image or quad laid flat onto ratio x ratio cells from (gridX, gridY).
    bool addDisplayObjectWithSkew(const platform::DisplayObject& displayObject, int ratio, int gridX, int gridY);

    // The variant suffix for a road cell with these neighbours on the road ("_c", "_lt", "_t_" ...),
    // or "" when no variant fits (an isolated cell, a strip one cell wide).
    static std::string roadSuffix(const Neighbours& road);
    // The suffix of the tree's walkable node at the cell: its neighbours count as road unless their
    // node exists and is unwalkable, so the road runs on past the tree's edge. "" for no node.
    static std::string roadSuffixAt(const AStarTree& tree, int gridX, int gridY);

    // A placeholder background the ground never makes: always none.
    const std::shared_ptr<platform::Image>& dummyBackImg() const { return dummyBackImg_; }
    const platform::MeshBatch& batch() const { return *batch_; }
    // How often the ground was drawn into its screen picture, and how many of those draws moved the
    // picture and drew the uncovered strips only (measures for tests and benchmarks).
    int cacheDraws() const { return cacheDraws_; }
    int cacheScrolls() const { return cacheScrolls_; }
    // The screen picture has no transparent pixel: it is copied without blending.
    bool cacheOpaque() const { return cacheOpaque_; }

    void render(platform::Renderer& renderer) override;
    // The ground takes every touch within its stamps that no view above it takes, so that a tap or a
    // pan on bare ground reaches the scene's touch tracking. Its stamps are never hit one by one.
    platform::DisplayObject* hitTest(const platform::Point& local) override;

private:
    std::shared_ptr<platform::Texture> texture(const std::string& name) const;
    void stampBrows();
    void stampGrass();
    void changed() { ++version_; }
    // The screen picture is right for this frame: the same ground seen by the same camera.
    bool cacheFits(const platform::Matrix& toTarget, int width, int height) const;
    // The same ground at the same scale, the camera moved by whole pixels less than the picture.
    bool cacheScrolls(const platform::Matrix& toTarget, int width, int height) const;
    void redrawCache(platform::Renderer& renderer, const platform::Matrix& toTarget, int width, int height);
    // Moves the picture by the camera's move and draws the ground into the strips it uncovers.
    void scrollCache(platform::Renderer& renderer, const platform::Matrix& toTarget);
    void remember(const platform::Matrix& toTarget);
    void measureOpacity();

    MapData mapData_;
    TextureAssetHelper* textures_;
    std::shared_ptr<platform::MeshBatch> batch_ = std::make_shared<platform::MeshBatch>();
    std::shared_ptr<platform::Image> dummyBackImg_;
    std::uint64_t version_ = 0;

    std::shared_ptr<platform::RenderTexture> cache_;
    std::shared_ptr<platform::Image> cacheImage_;
    // The picture a scroll draws into, then swapped with the cache.
    std::shared_ptr<platform::RenderTexture> spare_;
    platform::Matrix cachedMatrix_;
    std::uint64_t cachedVersion_ = 0;
    int cacheDraws_ = 0;
    int cacheScrolls_ = 0;
    bool cacheOpaque_ = false;
};

}  // namespace orvo
