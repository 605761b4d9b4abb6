/*
 * Carries a purchase from a movable preview to a record in the player's logs and a view on the
 * map. build() hands the moving panel two functions that lead to confirm() or cancel(); confirm()
 * pays through buyBlockView(), which places a site or a finished block, and for an unlimited offer
 * it goes back to build(). openBuildBlockView() comes later, when a site is exchanged for its
 * block. The offer and option travel inside the panel's functions, while the lasting results live
 * in the local player's logs.
 */
#include "app/BuildFlow.h"

#include "app/GameManager.h"
#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/block/Block.h"
#include "data/item/Param.h"
#include "data/meta/BlockSale.h"
#include "data/meta/BlockSaleOption.h"
#include "log/Me.h"
#include "log/object/BuildLog.h"
#include "log/object/MapLog.h"
#include "manager/TutorialManager.h"
#include "manager/WindowManager.h"
#include "map/MapGrid.h"
#include "map/MapView.h"
#include "map/MapViewContainer.h"
#include "map/blockView/AnimatableArmatureBodyBlockView.h"
#include "platform/core/Log.h"
#include "map/manager/BlockManager.h"
#include "data/DataQty.h"
#include "ui/gnb/GNBContainer.h"

namespace orvo {

// Dereferences without a check, so the game must have a map view before any placement starts.
MapView& BuildFlow::map() { return *game_.mapView(); }

BuildFlow::ViewPtr BuildFlow::build(const SalePtr& blockSale, const OptionPtr& currentOption,
                                    std::optional<GridPoint> toGridPoint) {
    const auto block = blockSale ? blockSale->block() : nullptr;
    if (!block || !currentOption) return nullptr;
    MapView& scene = map();
    // The player builds on the own farm only; a visited farm's map is not the player's to change.
    if (scene.player() != &game_.localPlayer()) {
        platform::logWarning("build: the player's own farm is not shown; " + block->key() + " is not placed");
        return nullptr;
    }
    scene.setVisible(true);
    scene.setChildrenTouchable(false);
    const platform::Point centre = scene.getGlobalCenterToViewHolder();
    GridPoint cell = scene.mapGrid().toGridPoint(centre.x, centre.y);
    // Both coordinates must be given for the cell to count: with x 5 and y NO_COORDINATE the whole
    // point is ignored and the cell under the centre stays.
    if (toGridPoint && toGridPoint->x != NO_COORDINATE && toGridPoint->y != NO_COORDINATE) cell = *toGridPoint;

    const ViewPtr preview = SuperManager::blockManager().makeByBlock(block);
    if (!preview) return nullptr;
    scene.addBlockView(preview, cell.x, cell.y, false);
    // A preview shows neither production nor movement.
    SuperManager::ticker().remove(dynamic_cast<ITickable*>(preview.get()));
    // Only some block views can animate; for the others the cast gives null and nothing needs
    // stopping.
    if (auto* animated = dynamic_cast<AnimatableArmatureBodyBlockView*>(preview.get())) animated->stopAni();
    preview->setTouchable(true);

    // The panel's functions hold the preview weakly, so they do not keep it alive and do nothing
    // once it is gone. The offer and the option are held as shared pointers, which keeps them
    // valid until a button is pressed.
    std::weak_ptr<BlockView> weakPreview = preview;
    scene.addMovingPanel(
        preview,
        lifetime_.guard([this, weakPreview, blockSale, currentOption](const platform::Point& below) {
            if (auto shown = weakPreview.lock()) confirm(shown, blockSale, currentOption, below);
        }),
        lifetime_.guard([this, weakPreview] {
            if (auto shown = weakPreview.lock()) cancel(shown);
        }));
    game_.mapViewContainer()->zoomInTo(preview->x(), preview->y(), 0.5, 0.5, 1, 0);
    return preview;
}

// Also the way out of confirm() when the player cannot pay. It undoes what build() set up: the
// preview leaves the map, the sale window returns and the map's children take touches again.
void BuildFlow::cancel(const ViewPtr& preview) {
    map().removeBlockView(preview);
    game_.setBlockSaleWindowVisible(true);
    map().setChildrenTouchable(true);
}

void BuildFlow::confirm(const ViewPtr& preview, const SalePtr& blockSale, const OptionPtr& option,
                        const platform::Point& below) {
    // Checked before anything is bought, so a shortage costs nothing and ends the placement as a
    // cancel does.
    if (!game_.localPlayer().hasCosts(option->costs())) {
        map().showAlert(NO_COSTS, preview->x(), preview->y());
        cancel(preview);
        return;
    }
    // The casts drop the fraction, so 7.9 becomes 7. The cell is copied out before the purchase
    // removes the preview.
    const GridPoint next{int(below.x), int(below.y)};
    buyBlockView(preview, *blockSale, *option);
    if (option->qty() == BlockSaleOption::UNLIMITED_QTY) {
        // Starts a fresh preview and panel for the next copy and returns at once, so copies do not
        // nest. The series ends when the player cancels or can no longer pay.
        build(blockSale, option, next);
        return;
    }
    SuperManager::windowManager().closeAll();
    if (GNBContainer* hud = game_.gnbContainer()) hud->afterClose();
}

bool BuildFlow::buyBlockView(const ViewPtr& blockView, BlockSale& blockSale, BlockSaleOption& blockSaleOption) {
    if (!blockView) return false;
    // The cell is read while the view is still on the map, because the view is removed before the
    // block is placed.
    const int gridX = blockView->gridX();
    const int gridY = blockView->gridY();
    // This is where the price is taken. On failure the view stays where it is and nothing is
    // saved.
    if (!game_.localPlayer().buyBlock(blockSale, blockSaleOption)) {
        map().showAlert(NO_COSTS, blockView->x(), blockView->y());
        return false;
    }
    map().showItemsOut(blockSaleOption.costs(), blockView->x(), blockView->y());
    map().removeBlockView(blockView);
    // A duration of 0 skips the site and gives the finished block at once.
    if (blockSale.duration() > 0) {
        placeSite(blockSale, gridX, gridY);
    } else {
        placeBlock(blockSale, gridX, gridY);
    }
    game_.save();
    return true;
}

void BuildFlow::placeSite(BlockSale& blockSale, int gridX, int gridY) {
    const auto block = blockSale.block();
    // Reached only for blocks with a duration, so a developer run turns 3600 seconds into 10 but
    // does not add a wait to a block that has none.
    const int seconds = game_.isDeveloperRun() ? DEVELOPER_BUILD_SECONDS : blockSale.duration();
    const auto site = BuildLog::make(SuperManager::ticker().currentTime(), seconds, block->key(), gridX, gridY,
                                     blockSale.xp());
    // The record goes in before the view is made, so the site exists for the player even if no
    // view can be made for it.
    game_.localPlayer().buildLogger().add(site);
    if (const ViewPtr view = SuperManager::blockManager().makeByHasBlock(site)) {
        map().addBlockView(view, site->gridX(), site->gridY());
        map().showBuildProgressPanel(view);
        startAnimation(view);
    }
}

// A block without construction time grants no experience: the offer's experience reaches the player
// only through a construction site.
void BuildFlow::placeBlock(BlockSale& blockSale, int gridX, int gridY) {
    const auto block = blockSale.block();
    Me& me = game_.localPlayer();
    const auto mapLog = MapLog::makeNew("", block->key(), gridX, gridY);
    me.addMapLog(mapLog);
    const ViewPtr view = SuperManager::blockManager().makeByHasBlock(mapLog);
    if (!view) return;
    map().addBlockView(view, gridX, gridY);
    me.addNewLog(mapLog->key(), *block);
    // Comes after the new log is added, the same order as in openBuildBlockView().
    map().resetLogs();
    startAnimation(view);
}

void BuildFlow::startAnimation(const ViewPtr& view) {
    if (auto* animated = dynamic_cast<AnimatableArmatureBodyBlockView*>(view.get())) animated->playAni();
}

void BuildFlow::openBuildBlockView(const std::shared_ptr<BuildLog>& buildLog, const ViewPtr& blockView) {
    Me& me = game_.localPlayer();
    // The logger must hold this very object under its key, not just an equal one. Since the record
    // is removed below, a second opening stops here and cannot grant the experience twice.
    if (!buildLog || me.buildLogger().find(buildLog->key()) != buildLog) return;
    const auto block = buildLog->block();
    if (!block) return;
    const int gridX = buildLog->gridX();
    const int gridY = buildLog->gridY();
    me.buildLogger().remove(buildLog);
    const LogPtr mapLog = me.addNewMapLog(*block, gridX, gridY);
    me.blockLogger().addDataQty(block->key(), 1);
    if (blockView) map().removeBlockView(blockView);
    // A log that carries no block gets no view, but the block is still counted and the experience
    // still granted.
    const auto hasBlock = std::dynamic_pointer_cast<IHasBlock>(mapLog);
    const ViewPtr view = hasBlock ? SuperManager::blockManager().makeByHasBlock(hasBlock) : nullptr;
    me.addNewLog(mapLog->key(), *block);
    if (view) {
        map().addBlockView(view, gridX, gridY);
        map().resetLogs();
        startAnimation(view);
    }
    // The experience is cut to a whole number before it is granted as an item.
    const DataQtyList experience{std::make_shared<DataQty>(Param::XP_KEY, int(buildLog->xp()))};
    me.gainItems(experience);
    if (view) map().showItemsOut(experience, view->x(), view->y());
    if (const auto tutorial = SuperManager::tutorialManager().getTutorialByTriggerKey(block->key())) {
        // The key is set and saved before the tutorial starts, so the saved game already names it.
        me.setTutorialKey(block->key());
        game_.save();
        game_.startTutorial(tutorial);
    }
}

}  // namespace orvo
