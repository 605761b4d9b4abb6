#pragma once

#include <memory>

#include "app/ITickable.h"
#include "ui/panel/DragSymbolPanel.h"

namespace orvo {

class Block;
class NewDragSymbol;

// A drag pop-over bound to one map view, which can travel with the stroke from view to view. The
// pop-overs with a countdown tick once a second while they are on the stage (joinTicker); the
// frame's own tick does nothing.
class BlockDragSymbolPanel : public DragSymbolPanel, public ITickable {
public:
    using DragSymbolPanel::DragSymbolPanel;

    void tick() override {}
    // Moves the pop-over onto another view, binds it there and ticks; nothing for the bound view.
    void changeView(const std::shared_ptr<BlockView>& view);

protected:
    // The bound view's definition; none without a view.
    std::shared_ptr<Block> block() const;
    // The tick registry while on the stage, ticked at once; a stage-removal hook leaves it.
    void joinTicker();
    void leaveTicker();
    // A tool of the icon (the placeholder without one) in the slot, added to the holder.
    std::shared_ptr<NewDragSymbol> addIconTool(int iconID, std::size_t slot);
};

}  // namespace orvo
