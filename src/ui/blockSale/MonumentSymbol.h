#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "ui/symbol/AtlasCard.h"

namespace orvo {

class BlockSale;
class BlockSaleOption;

// The card of a monument, which has no tab of the build shop: the entry's name, its icon, the
// price of its first tier and the build button "설치하기". The button's press stops at the button
// and the card sends a bubbling "triggered" instead; the window that lists the cards decides what
// follows. Drawn, when it reaches the stage, from the window's build-shop atlas.
class MonumentSymbol : public AtlasCard {
public:
    static constexpr std::int32_t WIDTH = 257;
    static constexpr std::int32_t HEIGHT = 367;
    static constexpr const char* TRIGGERED = "triggered";
    static constexpr const char* BUILD_TEXT = "설치하기";
    static constexpr const char* BACK_PICTURE = "blockSaleSymbolBack.png";
    static constexpr const char* BUILD_BUTTON_PICTURE = "blockSaleBuildBtn.png";

    // assetHelper must outlive the card (the window owns both).
    MonumentSymbol(const TextureAssetHelper& assetHelper, std::shared_ptr<BlockSale> blockSale, bool skipCheck);
    static std::shared_ptr<MonumentSymbol> make(const TextureAssetHelper& assetHelper,
                                                std::shared_ptr<BlockSale> blockSale, bool skipCheck = false);

    const std::shared_ptr<BlockSale>& blockSale() const { return blockSale_; }
    // The entry's id; key() of the cell is the id as text.
    int id() const;
    // The first price tier; null for an entry without tiers.
    std::shared_ptr<BlockSaleOption> blockSaleOption() const;
    bool skipCheck() const { return skipCheck_; }
    void setSkipCheck(bool skipCheck) { skipCheck_ = skipCheck; }
    // Whether the card's window lets it be built: only with the check switched off.
    bool isBuildable() const { return skipCheck_; }
    // Null until the card has been on the stage.
    const std::shared_ptr<platform::Image>& iconImg() const { return iconImg_; }
    const std::shared_ptr<platform::Button>& buildBtn() const { return buildBtn_; }

protected:
    void addedToStage() override;

private:
    void addPrice();
    void addBuildButton();

    std::shared_ptr<BlockSale> blockSale_;
    bool skipCheck_;
    std::shared_ptr<platform::Image> iconImg_;
    std::shared_ptr<platform::Button> buildBtn_;
};

}  // namespace orvo
