#pragma once
#include <cstdint>
#include <memory>
#include "platform/display/DisplayObject.h"

namespace orvo {

// What the toolkit's effects and dialogs use of the HUD above the map: where its gauges stand (the
// targets of flying rewards) and the tweens of their shown values. The HUD implements it.
class IGnbContainer {
public:
    static constexpr double GAGE_TWEEN_SECONDS = 0.2;

    virtual ~IGnbContainer() = default;

    // The HUD itself; the gauges' x and y are positions in its coordinates.
    virtual platform::DisplayObject& display() = 0;
    virtual platform::DisplayObject& xpGage() = 0;
    virtual platform::DisplayObject& coinGageBody() = 0;
    virtual platform::DisplayObject& diaGageBody() = 0;
    // The experience gauge's "+" button, shown only while the administrator switch is on; null
    // while the HUD has none.
    virtual platform::DisplayObject* plusXpBtn() { return nullptr; }

    // Each gauge tweens from its shown value to newValue in tweenDuration seconds.
    virtual void refreshXpGage(std::int64_t newValue, double tweenDuration = GAGE_TWEEN_SECONDS) = 0;
    virtual void refreshCoinGage(std::int64_t newValue, double tweenDuration = GAGE_TWEEN_SECONDS) = 0;
    virtual void refreshDiaGage(std::int64_t newValue, double tweenDuration = GAGE_TWEEN_SECONDS) = 0;
    virtual void refreshInvenGage(std::int64_t newValue, double tweenDuration = GAGE_TWEEN_SECONDS) = 0;
    // The silo's capacity after an upgrade: the silo gauge's maximum, drawn from its next refresh.
    virtual void setInvenGageMax(std::int64_t /*maxQty*/) {}

    // A screen that showed the coin and diamond gauges inside itself (the truck shop) has put them
    // back in their places in the HUD; the HUD shows the player's values on them again. A HUD that
    // keeps nothing about them has nothing to do.
    virtual void returnCoinDiaGage() {}

    // A tap on empty ground: the object detail bar goes and the bottom bar of buttons shows again.
    // A HUD without a detail bar has nothing to close.
    virtual void removeDetailPanelAndShowBottom() {}
    // The detail bar of the selected map object at the bottom: adding one hides the bottom buttons
    // and replaces the bar shown; removing takes the shown bar away and disposes it (none shown:
    // nothing happens). A HUD without a detail slot shows no bar.
    virtual void addDetailPanel(const std::shared_ptr<platform::DisplayObject>& /*detailPanel*/) {}
    virtual void removeDetailPanel() {}
};

}  // namespace orvo
