#pragma once

#include "map/blockView/AnimatableArmatureBodyBlockView.h"

namespace orvo {

// A warehouse-like building drawn by an animated armature; nothing of its own beyond the base.
class WareView : public AnimatableArmatureBodyBlockView {
public:
    using AnimatableArmatureBodyBlockView::AnimatableArmatureBodyBlockView;
};

}  // namespace orvo
