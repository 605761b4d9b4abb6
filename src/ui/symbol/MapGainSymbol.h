#pragma once

#include <memory>

#include "data/IDataQty.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"

namespace orvo {

// An icon with a signed amount that pops out of a map object, bounces on the ground and vanishes.
// Made hidden; after its delay it runs by itself on the frame's scheduler and, 1.2 s later, its
// parent announces the inventory change (bubbling) and it removes and disposes itself. Never reused.
class MapGainSymbol : public platform::Sprite {
public:
    static constexpr int kFontSize = 42;
    static constexpr int kMinimumFontSize = 16;
    static constexpr double kTextX = 40;
    static constexpr double kTextY = -30;
    static constexpr double kTextWidth = 120;
    static constexpr double kTextHeight = 60;
    static constexpr double kRiseSeconds = 0.2;
    static constexpr double kFallSeconds = 0.4;
    static constexpr double kSwellAt = 1.0;
    static constexpr double kShrinkAt = 1.1;
    static constexpr double kScaleSeconds = 0.1;
    static constexpr double kLifeSeconds = 1.2;

    // Schedules show after delay seconds on the frame's scheduler.
    static std::shared_ptr<MapGainSymbol> make(IDataQtyPtr dataQty, double delay = 0);

    MapGainSymbol(IDataQtyPtr dataQty, double delay);

    // Starts the pop from where the symbol stands now; the scheduled call runs it. Later calls do
    // nothing.
    void show();

    const IDataQtyPtr& dataQty() const { return dataQty_; }
    double delay() const { return delay_; }
    const std::shared_ptr<platform::Image>& iconImg() const { return iconImg_; }
    const std::shared_ptr<platform::TextField>& qtyTF() const { return qtyTF_; }
    // The sideways step of this pop: one of -20, -10, 0, 10, 20, drawn when show runs.
    double offsetX() const { return offsetX_; }

private:
    void finish();

    IDataQtyPtr dataQty_;
    double delay_;
    double offsetX_ = 0;
    bool shown_ = false;
    std::shared_ptr<platform::Image> iconImg_;
    std::shared_ptr<platform::TextField> qtyTF_;
};

}  // namespace orvo
