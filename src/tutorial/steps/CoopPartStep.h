#pragma once

#include <functional>
#include <memory>

#include "tutorial/steps/CoopWindowStep.h"

namespace orvo {

// Shows the arrow, without restricting touches, at one part of the open co-op window while the
// words explain it; without the window it completes before any words.
class CoopPartStep : public CoopWindowStep {
public:
    using Part = std::function<std::shared_ptr<platform::DisplayObject>(const CoopWindow&)>;

    explicit CoopPartStep(Part part) : part_(std::move(part)) {}

    void beforeShowWords(CompFunc compFunc) override;

private:
    Part part_;
};

}  // namespace orvo
