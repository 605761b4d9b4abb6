#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

class BlockSale;
class Me;

// One tab of the build shop: the entry type it lists, its name (which names its pictures) and the
// caption under its button.
struct BlockSaleTab {
    int type;
    std::string name;
    std::string caption;

    // "shop_menu_<name>_icon.png" and "shop_menu_<name>_text.png".
    std::string iconPicture() const { return "shop_menu_" + name + "_icon.png"; }
    std::string captionPicture() const { return "shop_menu_" + name + "_text.png"; }
};

// The build shop's entries arranged in its tabs.
class BlockSaleCatalog {
public:
    // The nine tabs in their order on screen. Monuments have none: the monument window sells them.
    static const std::vector<BlockSaleTab>& tabs();
    // The position of the type's tab; the first tab for a type without one.
    static std::size_t tabIndexOf(int type);
    // The entries a tab shows, by level, then seq: those with a block to place and a price tier.
    static std::vector<std::shared_ptr<BlockSale>> salesOfType(int type);
    // The entries opened by the player's rise in level since the shop was last closed, by type;
    // empty while the player's level is not above the stored shop level.
    static std::map<int, std::vector<std::shared_ptr<BlockSale>>> newSalesByType(Me& me);
    // Whether the entry carries the "new" mark for the player.
    static bool isNewOpened(const BlockSale& blockSale, Me& me);
};

}  // namespace orvo
