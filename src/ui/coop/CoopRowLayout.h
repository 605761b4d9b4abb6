#pragma once

#include <memory>
#include <vector>

#include "platform/display/DisplayObjectContainer.h"
#include "toolkit/ui/GridSymbol.h"

namespace orvo {

class CoopLog;

// What the co-op windows share: the seated villagers' cards, and cells laid in one centred row.
class CoopRowLayout {
public:
    CoopRowLayout() = delete;

    // One card per seated villager of the record, in the selection's order; a villager without a
    // definition gets none (logged).
    static std::vector<std::shared_ptr<GridSymbol>> helperCards(const CoopLog& coopLog);
    // Adds the cells side by side, gap apart, centred on centreX, their tops at y.
    static void addCentredRow(platform::DisplayObjectContainer& parent, const std::vector<std::shared_ptr<GridSymbol>>& cells,
                              double centreX, double y, double gap);
};

}  // namespace orvo
