#pragma once
#include <cstdint>
#include <memory>
#include "data/IDataQty.h"
#include "toolkit/display/StageSprite.h"

namespace orvo {

// A column of cost lines, one per cost in list order, each symbolHeight high. The lines exist
// while the tag is on the stage (they are built on arrival and dropped on departure) or after an
// explicit rebuild.
class VerticalPriceTag : public StageSprite {
public:
    static constexpr double ICON_SCALE = 0.4;
    static constexpr int kFontSize = 30;

    VerticalPriceTag(std::int32_t pw, std::int32_t symbolHeight, DataQtyList costs);
    static std::shared_ptr<VerticalPriceTag> make(std::int32_t pw, std::int32_t symbolHeight, DataQtyList costs);

    const DataQtyList& costs() const { return costs_; }
    // Replaces the list and rebuilds at once.
    void setCosts(DataQtyList costs);
    void changeCost(DataQtyList costs) { setCosts(std::move(costs)); }
    void refresh();

    double iconScale() const { return iconScale_; }
    // Takes effect at the next rebuild.
    void setIconScale(double value) { iconScale_ = value; }
    std::int32_t pw() const { return pw_; }
    std::int32_t symbolHeight() const { return symbolHeight_; }

    // The width of the widest line as now built (icon plus quantity text), 0 without lines;
    // screens centre the tag with it.
    std::int32_t symbolBoundWidth() const;

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void removeLines();

    std::int32_t pw_;
    std::int32_t symbolHeight_;
    DataQtyList costs_;
    double iconScale_ = ICON_SCALE;
};

}  // namespace orvo
