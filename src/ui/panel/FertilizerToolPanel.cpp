/*
 * Spends fertiliser on the fields or trees a dragged tool passes over. addFertilizerTool builds
 * the tool and attaches the player's stock record, and hasFertilizer later reads the quantity from
 * that record alone. The two fertilising methods are called by a subclass on a move and walk the
 * given views; each view that passes the checks has its log changed and stored, one fertiliser
 * charged and its display refreshed. Both do nothing without a player.
 */
#include "ui/panel/FertilizerToolPanel.h"

#include "app/SuperManager.h"
#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/IHasIcon.h"
#include "data/item/Product.h"
#include "log/Me.h"
#include "log/object/FieldLog.h"
#include "log/object/FruitTreeLog.h"
#include "manager/AssetHelperManager.h"
#include "map/MapView.h"
#include "map/blockView/FieldView.h"
#include "map/blockView/FruitTreeView.h"
#include "ui/panel/DragHitTest.h"
#include "ui/symbol/NewDragSymbol.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {

namespace {
constexpr int TOOL_SIZE = 100;
}  // namespace

void FertilizerToolPanel::addFertilizerTool(std::size_t slot) {
    const auto fertilizer = DataManager::current().getDataByKey(Product::FERTILIZER_KEY);
    auto image = AssetHelperManager::current().iconAsset().makeIconImageByHasIcon(
        dynamic_cast<const IHasIcon*>(fertilizer.get()));
    const platform::Point home = toolHome(slot);
    fertilizerTool_ = NewDragSymbol::make(TOOL_SIZE, TOOL_SIZE, std::move(image), int(home.x), int(home.y));
    const Me* me = SuperManager::me();
    if (me) {
        // Without a record the tool gets no referer, and hasFertilizer then answers false for as
        // long as this tool is in use.
        if (auto record = me->itemLogger().findDataLog(Product::FERTILIZER_KEY)) fertilizerTool_->setReferer(record);
    }
    addTool(fertilizerTool_);
    // Set after the tool is in the holder; a missing player hides it just as a low level does.
    fertilizerTool_->setVisible(me && showsFertilizerAt(me->lv()));
}

void FertilizerToolPanel::showAll() {
    BlockDragSymbolPanel::showAll();
    const Me* me = SuperManager::me();
    // The base call makes every tool visible, so the level rule has to be applied again after it,
    // or the tool would appear below level 12 when a stroke ends.
    if (fertilizerTool_) fertilizerTool_->setVisible(me && showsFertilizerAt(me->lv()));
}

bool FertilizerToolPanel::isDraggingFertilizer() const { return fertilizerTool_ && dragged() == fertilizerTool_; }

bool FertilizerToolPanel::hasFertilizer() const {
    const auto record = fertilizerTool_ ? SymbolHelper::refererAs<DataLog>(*fertilizerTool_) : nullptr;
    return record && record->qty() > 0;
}

void FertilizerToolPanel::fertilizeFieldsUnder(const platform::Point& finger, const ViewsOnMap<FieldView>& fields,
                                               bool flyIn) {
    Me* me = SuperManager::me();
    if (!me) return;
    fields.forEach([&](const std::shared_ptr<FieldView>& view) {
        const auto& log = view->fieldLog();
        // The stock is asked for again at each view, because one move can cover several fields and
        // each of them spends one.
        if (!log || !log->hasSowed() || !hasFertilizer()) return;
        // The finger usually stays over a field for many moves; the isFertilized test keeps the
        // later ones from charging it again.
        if (!DragHitTest::isInBox(finger, anchorOf(*view), DragHitTest::FIELD_BOX) || log->isFertilized()) return;
        log->fertilize();
        me->fieldLogger().add(log);
        me->costItem(Product::FERTILIZER_KEY, -1);
        view->tick();
        if (flyIn) flyFertilizerInto(*view);
    });
}

void FertilizerToolPanel::fertilizeTreesUnder(const platform::Point& finger, const ViewsOnMap<FruitTreeView>& trees) {
    Me* me = SuperManager::me();
    if (!me) return;
    trees.forEach([&](const std::shared_ptr<FruitTreeView>& view) {
        const auto& log = view->fruitTreeLog();
        // Unlike a field, a tree needs no sowing test: a log, stock and a tree not yet fertilised
        // are enough.
        if (!log || !hasFertilizer()) return;
        if (!DragHitTest::isInBox(finger, anchorOf(*view), DragHitTest::FRUIT_TREE_BOX) || log->isFertilized()) {
            return;
        }
        log->fert();
        me->fruitTreeLogger().add(log);
        me->costItem(Product::FERTILIZER_KEY, -1);
        view->tick();
        flyFertilizerInto(*view);
    });
}

void FertilizerToolPanel::flyFertilizerInto(const BlockView& view) {
    // Off the map there is nowhere to show the flight, so it is skipped; the fertiliser has been
    // charged by then either way.
    if (MapView* map = mapView()) map->showItemIn(DataQty::make(Product::FERTILIZER_KEY, -1), view.x(), view.y());
}

}  // namespace orvo
