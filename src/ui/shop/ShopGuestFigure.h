#pragma once

#include <memory>
#include <string>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/skeleton/Armature.h"

namespace orvo {

class ShopGuest;

// The standing figure of a shop guest in one of its moods ("s_<assetName>_<mood>" of the shared
// shop-guest asset), one armature at a time, inside the screen that shows the guest. A mood the
// asset lacks leaves the screen without a figure; the screen works on without it.
class ShopGuestFigure {
public:
    static constexpr const char* ARMATURE_PREFIX = "s_";
    // How far a standing figure's breathing reaches below its resting feet.
    static constexpr double BREATHING_ROOM = 2;

    // The figure stands with its feet at (x, y) of the holder, drawn at the given scale.
    ShopGuestFigure(std::shared_ptr<ShopGuest> shopGuest, double x, double y, double scale);
    ~ShopGuestFigure();
    ShopGuestFigure(const ShopGuestFigure&) = delete;
    ShopGuestFigure& operator=(const ShopGuestFigure&) = delete;

    static std::string armatureName(const ShopGuest& shopGuest, const std::string& mood);

    // Replaces the figure shown (if any) with the mood's, playing on the skeletal clock.
    void show(platform::DisplayObjectContainer& holder, const std::string& mood);
    // Stops the figure, takes it off the clock and the holder and disposes it.
    void clear();

    // The armature shown now; null when none.
    const std::shared_ptr<platform::Armature>& armature() const { return armature_; }
    // The mood shown now; empty when no figure is shown.
    const std::string& mood() const { return mood_; }

private:
    std::shared_ptr<ShopGuest> shopGuest_;
    double x_, y_, scale_;
    std::shared_ptr<platform::Armature> armature_;
    std::string mood_;
};

}  // namespace orvo
