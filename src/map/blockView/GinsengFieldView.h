#pragma once

#include <memory>
#include <string>

#include "map/blockView/AnimatableArmatureBodyBlockView.h"

namespace orvo {

class GinsengLog;

// A ginseng field, an armature per stage: "1" never sown, then "2" (below half its time), "3" and
// "4" (ripe). It is not on the game clock: its users tick it after each change.
class GinsengFieldView : public AnimatableArmatureBodyBlockView {
public:
    static constexpr const char* UNSOWN = "1";
    static constexpr const char* YOUNG = "2";
    static constexpr const char* GROWING = "3";
    static constexpr const char* RIPE = "4";

    using AnimatableArmatureBodyBlockView::AnimatableArmatureBodyBlockView;

    const std::shared_ptr<GinsengLog>& ginsengLog() const { return ginsengLog_; }
    void setGinsengLog(std::shared_ptr<GinsengLog> log) { ginsengLog_ = std::move(log); }

    // Shows the stage of the record; until its first tick the field shows the armature named by
    // its asset name alone.
    void tick();

private:
    std::string stageOf() const;

    std::shared_ptr<GinsengLog> ginsengLog_;
};

}  // namespace orvo
