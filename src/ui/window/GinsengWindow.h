#pragma once

#include <memory>

#include "map/blockView/GinsengFieldView.h"
#include "ui/window/PendingWindow.h"

namespace orvo {

// The ripe ginseng of a field.
//
// To be filled with ginseng: "1년 더" (one year older, growing another 3,600 s) and "뽑기"
// (harvest: age 1, the record ready, closing after a short animation).
class GinsengWindow : public PendingWindow {
public:
    GinsengWindow(int pw, int ph, const std::shared_ptr<GinsengFieldView>& ginsengFieldView)
        : PendingWindow(pw, ph, "the ripe ginseng's screen", ginsengFieldView) {}

    std::shared_ptr<GinsengFieldView> ginsengFieldView() const { return viewAs<GinsengFieldView>(); }
};

}  // namespace orvo
