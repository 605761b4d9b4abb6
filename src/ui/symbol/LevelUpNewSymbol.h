#pragma once

#include <cstdint>
#include <memory>

#include "platform/display/Image.h"
#include "ui/symbol/DataNameSymbol.h"

namespace orvo {

class TextureAssetHelper;

// A level-up cell for something newly unlocked: the record's icon and name on the back of the
// caller's atlas, with the "new" badge of the main atlas in its corner, put on when it reaches the stage.
class LevelUpNewSymbol : public DataNameSymbol {
public:
    static constexpr std::int32_t WIDTH = 150;
    static constexpr std::int32_t HEIGHT = 150;
    static constexpr double kIconScale = 0.8;
    static constexpr const char* kBackName = "levelUpSymbolBack.png";
    static constexpr const char* kBadgeName = "levelUpNew.png";

    // The atlas loader must outlive the cell.
    LevelUpNewSymbol(const TextureAssetHelper& assetHelper, DataPtr data);

    static std::shared_ptr<LevelUpNewSymbol> make(const TextureAssetHelper& assetHelper, DataPtr data);

    // Null until the cell has been on the stage, or when an atlas lacks the picture.
    const std::shared_ptr<platform::Image>& backImg() const { return backImg_; }
    const std::shared_ptr<platform::Image>& badgeImg() const { return badgeImg_; }

protected:
    void addedToStage() override;

private:

    const TextureAssetHelper* assetHelper_;
    bool dressed_ = false;
    std::shared_ptr<platform::Image> backImg_;
    std::shared_ptr<platform::Image> badgeImg_;
};

}  // namespace orvo
