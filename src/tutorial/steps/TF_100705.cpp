#include "tutorial/steps/TF_100705.h"

#include "app/Ticker.h"
#include "log/KeyLogger.h"
#include "log/Me.h"
#include "log/object/FieldLog.h"
#include "map/blockView/FieldView.h"

namespace orvo {

// The record ripens in place and is added to its logger again, so the journal holds it so.
void TF_100705::beforeShowWords(CompFunc compFunc) {
    auto field = std::dynamic_pointer_cast<FieldView>(findViewByHasBlockKey(FIELD_KEY));
    if (field && field->fieldLog() && !field->fieldLog()->isComplete()) {
        field->fieldLog()->skip(ticker().currentTime());
        me().fieldLogger().add(field->fieldLog());
    }
    zoomToView(field, 1, 1, std::move(compFunc));
}

void TF_100705::afterShowWords() {
    waitForTapOrComplete(findViewByHasBlockKey(FIELD_KEY), [this] { delayCall(1, [this] { complete(); }); });
}

}  // namespace orvo
