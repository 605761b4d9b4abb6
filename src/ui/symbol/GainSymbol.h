#pragma once

#include <memory>

#include "data/IDataQty.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace orvo {

// A reward icon with its amount that the effects fly from a window to the matching HUD gauge. The
// caller places and scales it, calls show as the flight starts and hide on arrival. Never reused.
class GainSymbol : public platform::Sprite {
public:
    static constexpr double kShowSeconds = 0.2;
    static constexpr double kHideSeconds = 0.05;
    static constexpr double kTextWidth = 80;
    static constexpr double kTextHeight = 52;

    static std::shared_ptr<GainSymbol> make(IDataQtyPtr dataQty, double iconScale = 1, int fontSize = 48);

    GainSymbol(IDataQtyPtr dataQty, double iconScale, int fontSize);

    // Pops up to the scale the caller gave it.
    void show();
    // Fades out; then the parent announces the inventory change (bubbling) and the symbol removes and
    // disposes itself. Only the first call counts.
    void hide();

    const IDataQtyPtr& dataQty() const { return dataQty_; }
    double iconScale() const { return iconScale_; }
    int fontSize() const { return fontSize_; }
    const std::shared_ptr<platform::Image>& iconImg() const { return iconImg_; }
    const std::shared_ptr<platform::TextField>& qtyTF() const { return qtyTF_; }

private:
    void finish();

    IDataQtyPtr dataQty_;
    double iconScale_;
    int fontSize_;
    bool hiding_ = false;
    std::shared_ptr<platform::Image> iconImg_;
    std::shared_ptr<platform::TextField> qtyTF_;
};

}  // namespace orvo
