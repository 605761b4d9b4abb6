/*
 * Builds a tag's cost lines as child symbols and measures them. refresh() is the one place that
 * creates lines; arrival on the stage and setCosts() both go through it, and departure drops the
 * lines while costs_ stays for the next arrival.
 */
#include "toolkit/widget/VerticalPriceTag.h"
#include <algorithm>
#include "ui/symbol/HorDataQtySymbol.h"

namespace orvo {

VerticalPriceTag::VerticalPriceTag(std::int32_t pw, std::int32_t symbolHeight, DataQtyList costs)
    : pw_(pw), symbolHeight_(symbolHeight), costs_(std::move(costs)) {}

std::shared_ptr<VerticalPriceTag> VerticalPriceTag::make(std::int32_t pw, std::int32_t symbolHeight,
                                                         DataQtyList costs) {
    return std::make_shared<VerticalPriceTag>(pw, symbolHeight, std::move(costs));
}

void VerticalPriceTag::setCosts(DataQtyList costs) {
    costs_ = std::move(costs);
    refresh();
}

void VerticalPriceTag::refresh() {
    // The old lines go first, so repeated rebuilds never stack two sets.
    removeLines();
    for (std::size_t i = 0; i < costs_.size(); ++i) {
        auto line = HorDataQtySymbol::make(pw_, symbolHeight_, costs_[i], iconScale_, kFontSize);
        // With a symbolHeight of 40 the third line (i = 2) stands at y = 80.
        line->setPosition(0, static_cast<double>(i) * symbolHeight_);
        addChild(line);
    }
}

// Icons are drawn 100 units square, so a line is its scaled icon plus its quantity text.
std::int32_t VerticalPriceTag::symbolBoundWidth() const {
    std::int32_t widest = 0;
    for (const auto& child : children()) {
        const auto* line = dynamic_cast<const HorDataQtySymbol*>(child.get());
        // Children that are not cost lines do not count towards the width.
        if (!line) continue;
        widest = std::max(widest, static_cast<std::int32_t>(line->iconScale() * 100 + line->textBoundHeight()));
    }
    return widest;
}

void VerticalPriceTag::addedToStage() { refresh(); }

void VerticalPriceTag::removedFromStage() { removeLines(); }

void VerticalPriceTag::removeLines() { removeChildren(0, -1, true); }

}  // namespace orvo
