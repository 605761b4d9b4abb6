#pragma once

#include <cstdint>
#include <memory>

#include "log/object/StationOrder.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "ui/symbol/IconSymbol.h"

namespace orvo {

class TextureAssetHelper;

// One order of the station's board: the good's icon (its tooltip's subject), what the silo holds
// of it against the order's quantity (white once enough, red while short), and the experience and
// coins it pays. A filled order shows its complete box alone.
class StationOrderSymbol : public IconSymbol {
public:
    static constexpr std::int32_t WIDTH = 167;
    static constexpr std::int32_t HEIGHT = 173;
    static constexpr const char* COMPLETE_BOX = "station_complete_box.png";
    static constexpr const char* INCOMPLETE_BOX = "station_incomplete_box.png";
    static constexpr std::uint32_t ENOUGH_COLOR = 0xFFFFFF;
    static constexpr std::uint32_t SHORT_COLOR = 0xFF3300;

    // assetHelper (the board's station atlas) must outlive the card.
    StationOrderSymbol(StationOrderPtr stationOrder, const TextureAssetHelper& assetHelper);
    static std::shared_ptr<StationOrderSymbol> make(StationOrderPtr stationOrder, const TextureAssetHelper& assetHelper);

    const StationOrderPtr& stationOrder() const { return stationOrder_; }
    void setStationOrder(StationOrderPtr stationOrder);
    // The count, the complete state and the back drawn again from the order and the silo.
    void refresh() override;
    // The order as filled: the complete box alone.
    void showComplete();

    // Null until the card has been on the stage.
    platform::TextField* countTF() const { return countTF_.get(); }
    platform::TextField* xpTF() const { return xpTF_.get(); }
    platform::TextField* coinTF() const { return coinTF_.get(); }
    const std::shared_ptr<platform::Image>& back() const { return back_; }

protected:
    void addedToStage() override;

private:
    void build();
    void showBack(bool complete);
    // The icon, the count and the rewards; a filled order hides them.
    void showOrderParts(bool visible);

    StationOrderPtr stationOrder_;
    const TextureAssetHelper& assetHelper_;
    std::shared_ptr<platform::Image> back_;
    std::shared_ptr<platform::TextField> countTF_;
    std::shared_ptr<platform::Image> xpIcon_;
    std::shared_ptr<platform::TextField> xpTF_;
    std::shared_ptr<platform::Image> coinIcon_;
    std::shared_ptr<platform::TextField> coinTF_;
};

}  // namespace orvo
