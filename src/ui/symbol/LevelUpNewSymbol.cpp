#include "ui/symbol/LevelUpNewSymbol.h"

#include "manager/AssetHelperManager.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

LevelUpNewSymbol::LevelUpNewSymbol(const TextureAssetHelper& assetHelper, DataPtr data)
    : DataNameSymbol(WIDTH, HEIGHT, std::move(data), kIconScale), assetHelper_(&assetHelper) {}

std::shared_ptr<LevelUpNewSymbol> LevelUpNewSymbol::make(const TextureAssetHelper& assetHelper, DataPtr data) {
    return std::make_shared<LevelUpNewSymbol>(assetHelper, std::move(data));
}

// The level-up window's own back replaces the plain one; done once, however often the cell is shown.
void LevelUpNewSymbol::addedToStage() {
    if (dressed_) return;
    dressed_ = true;
    removeBackShape();
    backImg_ = SymbolHelper::makeImage(*assetHelper_, kBackName);
    if (backImg_) addChildAt(backImg_, 0);
    badgeImg_ = SymbolHelper::makeImage(AssetHelperManager::current().mainAsset(), kBadgeName);
    if (badgeImg_) {
        badgeImg_->setPosition(-1, -1);
        addChild(badgeImg_);
    }
}

}  // namespace orvo
