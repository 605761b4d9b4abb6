#pragma once

#include "map/blockView/ArmatureWalkerView.h"

namespace orvo {

class Salesman;

// The travelling salesman, drawn 1.4 times the size of his art and 25 units below his cell's
// point. He walks in untouchable and waits, touchable, until he is sent away.
class SalesmanView : public ArmatureWalkerView {
public:
    static constexpr double BODY_SCALE = 1.4;
    static constexpr double BODY_DROP = 25;

    explicit SalesmanView(const std::shared_ptr<Salesman>& salesman);

    // He waits for a tap.
    void showRequest() { setTouchable(true); }
};

}  // namespace orvo
