#pragma once

#include <memory>

#include "map/blockView/AnimatableArmatureBodyBlockView.h"

namespace orvo {

class GinsengLog;

// A ginseng field, an armature per stage ("1" never sown to "4" ripe). It is not on the game clock:
// its users tick it after each change.
//
// To be filled with the producing views: the tick that picks the stage from the record. Until its
// first tick the field shows the armature named by its asset name alone.
class GinsengFieldView : public AnimatableArmatureBodyBlockView {
public:
    using AnimatableArmatureBodyBlockView::AnimatableArmatureBodyBlockView;

    const std::shared_ptr<GinsengLog>& ginsengLog() const { return ginsengLog_; }
    void setGinsengLog(std::shared_ptr<GinsengLog> log) { ginsengLog_ = std::move(log); }

    void tick() {}

private:
    std::shared_ptr<GinsengLog> ginsengLog_;
};

}  // namespace orvo
