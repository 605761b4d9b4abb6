#pragma once

#include <cstdint>
#include <memory>

#include "app/ITickable.h"
#include "helper/LifetimeToken.h"
#include "log/object/ShopGuestLog.h"
#include "platform/display/Button.h"
#include "platform/display/Image.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class GridContainer;
class ShopGuestFigure;
class ShopGuestParts;
class TextureAssetHelper;

// A shop guest's card in the shop window: a balloon with the order (counts as the player holds
// them, the balloon brighter when the player holds it all) and the reward, the guest's figure under
// it, and the card's own "스킵" and "확인", which send the guest away or serve it and remove the card.
// A tap elsewhere on the card is the window's to handle. Built when the card reaches the stage.
class ShopGuestLogSymbol : public GridSymbol, public ITickable {
public:
    static constexpr std::int32_t WIDTH = 247;
    static constexpr std::int32_t HEIGHT = 480;
    static constexpr const char* DEFAULT_BACK = "market_default_back.png";
    static constexpr const char* ENOUGH_BACK = "market_enough_back.png";
    static constexpr int BALLOON_WIDTH = 217;
    static constexpr int BALLOON_HEIGHT = 357;
    static constexpr int BUTTON_WIDTH = 120;
    static constexpr int BUTTON_HEIGHT = 60;
    static constexpr std::uint32_t SKIP_COLOR = 0xFF8A8A8A;
    static constexpr std::uint32_t OK_COLOR = 0xFF43A047;
    static constexpr int REWARD_ROW_HEIGHT = 40;
    static constexpr double FIGURE_BELOW_BOTTOM = 10;
    static constexpr double FIGURE_SCALE = 1.2;

    // assetHelper (the window's atlas, or null for none) must outlive the card.
    ShopGuestLogSymbol(const TextureAssetHelper* assetHelper, std::shared_ptr<ShopGuestLog> shopGuestLog);
    ~ShopGuestLogSymbol() override;

    static std::shared_ptr<ShopGuestLogSymbol> make(const TextureAssetHelper* assetHelper,
                                                    std::shared_ptr<ShopGuestLog> shopGuestLog);

    std::shared_ptr<ShopGuestLog> shopGuestLog() const;

    // The parts, built when the card reaches the stage; null before (and the backs without an atlas).
    std::shared_ptr<platform::Button> okBtn() const;
    std::shared_ptr<platform::Button> skipBtn() const;
    std::shared_ptr<GridContainer> orderGrid() const;
    std::shared_ptr<GridContainer> rewardGrid() const;
    const std::shared_ptr<platform::Image>& defaultBack() const { return defaultBack_; }
    const std::shared_ptr<platform::Image>& enoughBack() const { return enoughBack_; }
    const ShopGuestFigure* figure() const;

    void please();
    void angry();
    // Hides and empties the order, empties the rewards and hides both backs and "스킵".
    void hideOrder();
    // Builds the order again and sets the enough back anew, while the guest is in the line.
    void refresh() override;
    // Leaves the tick registry, empties both grids and removes and disposes every part.
    void clear();
    void tick() override {}

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void addBacks();
    std::shared_ptr<platform::Image> addBack(const char* picture);
    void addButtons();
    void showEnough();
    void onButton(const platform::Button* pressed);
    void sell();
    void sendAway();

    const TextureAssetHelper* assetHelper_;
    std::shared_ptr<platform::Image> defaultBack_;
    std::shared_ptr<platform::Image> enoughBack_;
    std::unique_ptr<ShopGuestParts> parts_;
    LifetimeToken lifetime_;
};

}  // namespace orvo
