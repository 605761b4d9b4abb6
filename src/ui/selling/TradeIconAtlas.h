#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>

#include "platform/display/Image.h"
#include "toolkit/asset/InstantTextureAtlas.h"

namespace orvo {

class IHasIcon;

// The run-time atlas of a trade screen's cells. Each icon is drawn into it once per rebuild, however
// many cells show it, and every cell of that icon draws from the one region. Once the atlas is full
// the cells of further icons draw from the game's icon atlas instead, so a stall or a board of any
// size is shown whole.
class TradeIconAtlas {
public:
    TradeIconAtlas(int width, int height);

    // A new image of the record's icon (the placeholder when it has none), pivot centred.
    std::shared_ptr<platform::Image> iconOf(const IHasIcon* hasIcon);
    // Frees every region for the next rebuild of the screen's cells.
    void clear();
    // Releases the atlas's picture when its screen leaves the stage.
    void purge();

    // The icons drawn into the atlas since the last clear.
    std::size_t regionCount() const { return regions_.size(); }
    // Whether the icon of that asset name draws from this atlas.
    bool holds(const std::string& assetName) const { return regions_.count(assetName) > 0; }
    const InstantTextureAtlas& atlas() const { return atlas_; }

private:
    std::shared_ptr<platform::Texture> regionOf(const IHasIcon* hasIcon);

    InstantTextureAtlas atlas_;
    // By the icon's asset name. The atlas keeps a region's name after a clear, so this map, not the
    // atlas, says what is drawn now.
    std::map<std::string, std::shared_ptr<platform::Texture>> regions_;
    bool full_ = false;
};

}  // namespace orvo
