/*
 * Keeps a detail bar in step with the clock and supplies two ready-made gauges. The subclass
 * chooses one in buildGage() and updates it on each tick; this class handles the order of building
 * and the joining and leaving of the ticker.
 */
#include "ui/panel/TickingDetailPanel.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/IDataQty.h"
#include "toolkit/widget/AutoSizeTextField.h"
#include "ui/gage/BarGageBody.h"
#include "ui/gage/RegenGagePanel.h"
#include "ui/symbol/SymbolHelper.h"

namespace orvo {
namespace {

constexpr double BAR_GAGE_FROM_BOTTOM = 60;
constexpr double REGEN_GAGE_Y = 40;

}  // namespace

void TickingDetailPanel::buildDetail() {
    buildGage();
    nameTF()->setText(nameText());
    ready();
}

void TickingDetailPanel::addedToStage() {
    BlockViewDetailPanel::addedToStage();
    // Joining ticks the panel at once, so the base class's own stage setup has to come first.
    SuperManager::ticker().add(std::dynamic_pointer_cast<ITickable>(shared_from_this()));
}

void TickingDetailPanel::removedFromStage() { SuperManager::ticker().remove(this); }

std::shared_ptr<BarGageBody> TickingDetailPanel::addBarGage() {
    // The 0 to 100 range is only a starting value.
    auto gage = BarGageBody::makePill(GAGE_WIDTH, GAGE_HEIGHT, 0, 0, 100);
    // At a width of 400, x is (400 - 160) / 2 = 120.
    gage->setPosition((pw() - GAGE_WIDTH) / 2.0, ph() - BAR_GAGE_FROM_BOTTOM);
    gage->setTouchable(false);
    addChild(gage);
    return gage;
}

std::shared_ptr<RegenGagePanel> TickingDetailPanel::addRegenGage(const IDataQty* product, std::int64_t qty,
                                                                 std::int64_t capa) {
    auto gage = std::make_shared<RegenGagePanel>(GAGE_WIDTH, GAGE_HEIGHT,
                                                 SymbolHelper::makeIcon(product ? product->data().get() : nullptr), qty,
                                                 0, capa);
    gage->setPosition((pw() - GAGE_WIDTH) / 2.0, REGEN_GAGE_Y);
    gage->setTouchable(false);
    addChild(gage);
    return gage;
}

}  // namespace orvo
