#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "helper/LifetimeToken.h"
#include "platform/display/Button.h"
#include "platform/display/DisplayObject.h"
#include "toolkit/ui/GridSymbol.h"
#include "ui/blockSale/BlockSaleOffer.h"

namespace orvo {

class BlockSaleAtlas;

// A card of the build shop: the block's name, the count against the level's allowance, its icon and
// then its price with the build button, the prerequisite still missing, or the level at which more
// open. Drawn when made, its names, icons and notes into the window's run-time atlas; every card's
// build button shares the atlas's one merged picture. The button's press stops at the button and
// the card sends a bubbling "triggered"; the window decides what follows.
class BlockSaleSymbol : public GridSymbol {
public:
    static constexpr std::int32_t WIDTH = 257;
    static constexpr std::int32_t HEIGHT = 367;
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* BACK_PICTURE = "blockSaleSymbolBack.png";
    static constexpr const char* NEW_PICTURE = "blockSaleNew.png";
    static constexpr const char* MERGED_BUILD_BTN_TEX = "mergedBuildBtnTex";

    // The atlas is only drawn into while the card is made.
    BlockSaleSymbol(BlockSaleAtlas& atlas, BlockSaleOffer offer);
    static std::shared_ptr<BlockSaleSymbol> make(BlockSaleAtlas& atlas, BlockSaleOffer offer);

    const BlockSaleOffer& offer() const { return offer_; }
    const std::shared_ptr<BlockSale>& blockSale() const { return offer_.blockSale(); }
    // The entry's id; key() of the cell is the id as text.
    int id() const;
    const BlockSaleOptionPtr& optionByQty() const { return offer_.optionByQty(); }
    const BlockSaleOptionPtr& optionByLv() const { return offer_.optionByLv(); }
    BlockSaleOptionPtr nextOption() const { return offer_.nextOption(); }
    bool skipCheck() const { return offer_.skipCheck(); }
    void setSkipCheck(bool skipCheck) { offer_.setSkipCheck(skipCheck); }
    bool isBuildable() const { return offer_.isBuildable(); }

    const std::shared_ptr<platform::DisplayObject>& iconImg() const { return iconImg_; }
    const std::shared_ptr<platform::Button>& buildBtn() const { return buildBtn_; }
    // The count "3/8"; null when the allowance is unlimited.
    const std::shared_ptr<platform::DisplayObject>& countText() const { return countText_; }
    // The prerequisite's icon and its note; null when nothing is missing.
    const std::shared_ptr<platform::DisplayObject>& prerequisiteIcon() const { return prerequisiteIcon_; }
    // The locked card's note; null on a buildable card.
    const std::shared_ptr<platform::DisplayObject>& lockedNote() const { return lockedNote_; }
    const std::shared_ptr<platform::DisplayObject>& newBadge() const { return newBadge_; }
    bool showsPrice() const { return priceShown_; }

private:
    void addBack(BlockSaleAtlas& atlas);
    void addName(BlockSaleAtlas& atlas);
    void addCount(BlockSaleAtlas& atlas);
    void addIcon(BlockSaleAtlas& atlas);
    void addBuildButton(BlockSaleAtlas& atlas);
    void addNewBadge(BlockSaleAtlas& atlas);
    void addPrerequisite(BlockSaleAtlas& atlas);
    void addPrice();
    void addLockedNote(BlockSaleAtlas& atlas);

    BlockSaleOffer offer_;
    std::shared_ptr<platform::DisplayObject> iconImg_;
    std::shared_ptr<platform::Button> buildBtn_;
    std::shared_ptr<platform::DisplayObject> countText_;
    std::shared_ptr<platform::DisplayObject> prerequisiteIcon_;
    std::shared_ptr<platform::DisplayObject> lockedNote_;
    std::shared_ptr<platform::DisplayObject> newBadge_;
    bool priceShown_ = false;
    LifetimeToken lifetime_;
};

}  // namespace orvo
