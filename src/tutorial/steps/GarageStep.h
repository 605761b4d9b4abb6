#pragma once

#include <memory>

#include "tutorial/TFunc.h"

namespace orvo {

// The truck steps: the first garage (the map object of preset 16_767), whose tap opens its truck
// shop, its order window or its trip window as the garage stands.
class GarageStep : public TFunc {
public:
    static constexpr const char* GARAGE_PRESET_KEY = "16_767";

protected:
    static std::shared_ptr<BlockView> garageView();
    // Points at the garage and completes when a window of the kind its tap opens has started;
    // without a garage the step completes at once.
    void pointAtGarageUntil(WindowTest isOpened);
};

}  // namespace orvo
