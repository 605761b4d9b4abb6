/*
 * Feeds the detail bar of an animal from its record. buildGage creates the gauge with the
 * product's icon and the current counts, and tick then refreshes it; both reach the record through
 * the view each time.
 */
#include "ui/panel/AnimalViewDetailPanel.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "data/block/Animal.h"
#include "log/object/AnimalLog.h"
#include "ui/gage/RegenGagePanel.h"

namespace orvo {

void AnimalViewDetailPanel::buildGage() {
    const auto view = animalView();
    const auto animal = view ? view->animal() : nullptr;
    const auto product = animal ? animal->productGain() : nullptr;
    const auto log = view ? view->animalLog() : nullptr;
    // Without a record the gauge is still built, with 0 of 0.
    gage_ = addRegenGage(product.get(), log ? log->qty() : 0, log ? log->capa() : 0);
}

std::string AnimalViewDetailPanel::nameText() const {
    const auto view = animalView();
    const auto log = view ? view->animalLog() : nullptr;
    return log ? log->name() : "";
}

void AnimalViewDetailPanel::tick() {
    const auto view = animalView();
    const auto log = view ? view->animalLog() : nullptr;
    if (!log || !gage_) return;
    // Hunger, quantity and time left are read after this call, so they all show the state it
    // leaves behind.
    log->tick();
    if (log->isHungry()) {
        gage_->update(0, 0, log->capa(), "", 0);
        return;
    }
    const std::int64_t now = SuperManager::ticker().currentTime();
    gage_->update(log->qty(), 0, log->capa(), log->calcLeftTimeStr(now), log->getRegenRatio(now));
}

}  // namespace orvo
