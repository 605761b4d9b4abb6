/*
 * Gives drag pop-overs that follow a map view their shared steps: moving to another view, joining
 * and leaving the ticker, and building a tool from an icon number.
 */
#include "ui/panel/BlockDragSymbolPanel.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/block/Block.h"
#include "data/meta/Icon.h"
#include "manager/AssetHelperManager.h"
#include "map/blockView/BlockView.h"
#include "platform/display/Image.h"
#include "ui/symbol/NewDragSymbol.h"

namespace orvo {

namespace {
constexpr int TOOL_SIZE = 100;
}  // namespace

void BlockDragSymbolPanel::changeView(const std::shared_ptr<BlockView>& view) {
    if (!view || view == blockView()) return;
    setPosition(view->x(), view->y());
    // Rebinding comes before the tick, so an override of tick already reads the new view.
    setBlockView(view);
    tick();
}

std::shared_ptr<Block> BlockDragSymbolPanel::block() const {
    const auto view = blockView();
    return view ? view->block() : nullptr;
}

void BlockDragSymbolPanel::joinTicker() {
    // shared_from_this needs a shared_ptr that already owns the panel, so this cannot be called
    // from a constructor.
    SuperManager::ticker().add(std::dynamic_pointer_cast<ITickable>(shared_from_this()));
}

void BlockDragSymbolPanel::leaveTicker() { SuperManager::ticker().remove(this); }

std::shared_ptr<NewDragSymbol> BlockDragSymbolPanel::addIconTool(int iconID, std::size_t slot) {
    const auto icon = Icon::find(iconID);
    // An unknown icon number passes null here, and the tool is made all the same.
    auto image = AssetHelperManager::current().iconAsset().makeIconImageByIcon(icon.get());
    const platform::Point home = toolHome(slot);
    auto tool = NewDragSymbol::make(TOOL_SIZE, TOOL_SIZE, std::move(image), int(home.x), int(home.y));
    addTool(tool);
    return tool;
}

}  // namespace orvo
