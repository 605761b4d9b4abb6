#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "log/DataLog.h"
#include "platform/display/Point.h"
#include "ui/panel/BlockDragSymbolPanel.h"
#include "ui/panel/ViewsOnMap.h"

namespace orvo {

class FieldView;
class FruitTreeView;
class Me;

// A harvesting pop-over with the fertiliser tool. Dragged over a sown field or a fruit tree, the
// tool spends one fertiliser there and sets what its next harvest yields (8, 6 or 4 by a roll). The
// tool shows from level 12; below, it is there but hidden, also when the tools are put back, so it
// cannot be touched. It acts with the player's fertiliser record as it was found when the
// pop-over opened: a player who had none then cannot fertilise with this pop-over.
class FertilizerToolPanel : public BlockDragSymbolPanel {
public:
    static constexpr std::int64_t FERTILIZER_LEVEL = 12;

    using BlockDragSymbolPanel::BlockDragSymbolPanel;

    static bool showsFertilizerAt(std::int64_t lv) { return lv >= FERTILIZER_LEVEL; }
    // None until the pop-over has reached the stage.
    const std::shared_ptr<NewDragSymbol>& fertilizerTool() const { return fertilizerTool_; }

protected:
    // The tool in the slot, holding the player's fertiliser record of this moment as its referer.
    void addFertilizerTool(std::size_t slot);
    void showAll() override;
    bool isDraggingFertilizer() const;
    // Every sown field under the finger that is not fertilised yet gets one fertiliser, in map
    // order; with flyIn the fertiliser drops into each.
    void fertilizeFieldsUnder(const platform::Point& finger, const ViewsOnMap<FieldView>& fields, bool flyIn);
    // The same for the fruit trees under the finger, the fertiliser dropping into each.
    void fertilizeTreesUnder(const platform::Point& finger, const ViewsOnMap<FruitTreeView>& trees);

private:
    // The captured record still holds fertiliser.
    bool hasFertilizer() const;
    void flyFertilizerInto(const BlockView& view);

    std::shared_ptr<NewDragSymbol> fertilizerTool_;
};

}  // namespace orvo
