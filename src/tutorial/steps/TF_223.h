#pragma once

#include <memory>

#include "tutorial/TFunc.h"

namespace orvo {

class StationLog;

// The station's first visit: every order asks for eggs, the player holds enough for one, and the
// tap on the station opens its window, which ends the step.
class TF_223 : public TFunc {
public:
    static constexpr const char* PRESET_KEY = "16_725";
    static constexpr const char* EGGS = "19_7";
    static constexpr std::int64_t ORDER_QTY = 8;
    static constexpr std::int64_t GAIN_RATIO = 2;

    void afterShowWords() override;

private:
    void prepareOrders(const std::shared_ptr<StationLog>& station);
};

}  // namespace orvo
