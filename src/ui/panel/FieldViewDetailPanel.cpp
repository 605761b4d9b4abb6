/*
 * Shows a field's crop name and growth on a bar that each tick sets anew from the field's record.
 */
#include "ui/panel/FieldViewDetailPanel.h"

#include "data/DataManager.h"
#include "data/block/Block.h"
#include "data/block/FruitField.h"
#include "helper/TimeStringHelper.h"
#include "log/object/FieldLog.h"
#include "ui/gage/BarGageBody.h"

namespace orvo {

void FieldViewDetailPanel::buildGage() { gage_ = addBarGage(); }

// The sown crop's name comes first. Without a record or a known crop it falls back to the block's
// name, and without a view or block to an empty text.
std::string FieldViewDetailPanel::nameText() const {
    const auto view = fieldView();
    if (!view) return "";
    const auto log = view->fieldLog();
    const auto crop = log ? DataManager::current().getDataByKeyAs<FruitField>(log->fruitFieldKey()) : nullptr;
    if (crop) return crop->name();
    return view->block() ? view->block()->name() : "";
}

void FieldViewDetailPanel::tick() {
    const auto view = fieldView();
    const auto log = view ? view->fieldLog() : nullptr;
    if (!gage_) return;
    if (!log || !log->hasSowed()) {
        gage_->setMax(EMPTY_MAX);
        gage_->updateValue(0);
        return;
    }
    // The maximum is set before the value on each path, because a newly sown crop can have another
    // duration than the last one.
    gage_->setMax(log->duration());
    if (log->isComplete()) {
        // The duration itself is the value here, so a ripe bar is exactly full however long ago
        // the crop ripened.
        gage_->updateValue(log->duration(), RIPE_LABEL);
        return;
    }
    // With a duration of 120 and 45 elapsed, the bar stands at 45 of 120 and the label is made
    // from 75.
    gage_->updateValue(log->elapsedTime(), TimeStringHelper::getMinSecondStr(int(log->duration() - log->elapsedTime())));
}

}  // namespace orvo
