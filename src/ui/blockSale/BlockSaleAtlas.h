#pragma once

#include <memory>
#include <set>
#include <string>

#include "platform/display/DisplayObject.h"
#include "platform/display/Texture.h"
#include "toolkit/asset/InstantTextureAtlas.h"

namespace orvo {

// The build shop's run-time atlas: the window's pieces stay in it for the whole visit, each tab's
// card names, icons and notes are drawn into it anew. A tab whose pictures do not fit is not lost:
// its remaining pieces are shown as they are, from their source textures and live texts, and the
// overflow is logged once for that tab.
class BlockSaleAtlas {
public:
    static constexpr int WIDTH = 2048;
    static constexpr int HEIGHT = 1024;

    explicit BlockSaleAtlas(int width = WIDTH, int height = HEIGHT);

    // The object drawn into the atlas under name, as a picture of the atlas, or the object itself when
    // the atlas is full. A persistent piece survives startTab().
    std::shared_ptr<platform::DisplayObject> draw(const std::string& name,
                                                  const std::shared_ptr<platform::DisplayObject>& object,
                                                  bool persistent = false);
    // A picture drawn under name during the visit (persistent) or this tab; null when there is none.
    std::shared_ptr<platform::Texture> texture(const std::string& name) const;
    bool hasName(const std::string& name) const { return persistentNames_.count(name) || tabNames_.count(name); }
    // Drops the previous tab's pieces and their space before a tab's cards are drawn.
    void startTab();
    // Whether the current tab ran out of room.
    bool overflowed() const { return overflowed_; }
    void purge();
    InstantTextureAtlas& atlas() { return atlas_; }

private:
    InstantTextureAtlas atlas_;
    // The atlas keeps the names of erased regions; these are the ones that still show a picture.
    std::set<std::string> persistentNames_;
    std::set<std::string> tabNames_;
    bool overflowed_ = false;
};

}  // namespace orvo
