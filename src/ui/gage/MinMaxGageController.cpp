#include "ui/gage/MinMaxGageController.h"

namespace orvo {

MinMaxGageController::MinMaxGageController(std::int64_t currentValue, std::int64_t min, std::int64_t max)
    : GageController(currentValue), min_(min), max_(max) {}

double MinMaxGageController::showingRatio() const {
    return (showingValue - static_cast<double>(min_)) / (static_cast<double>(max_) - static_cast<double>(min_));
}

// The flag is set before the announcement, so a listener that calls resume() at once asks for the
// next crossing rather than being overruled by this one.
void MinMaxGageController::updateStep() {
    const auto token = lifetime();
    GageController::updateStep();
    if (isGone(token) || showingValue < static_cast<double>(max_)) return;
    const bool firstTime = !exceed_;
    exceed_ = true;
    if (firstTime) dispatchEventWith(MAX_EXCEED);
}

}  // namespace orvo
