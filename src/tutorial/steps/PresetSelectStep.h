#pragma once

#include <string>

#include "tutorial/TFunc.h"

namespace orvo {

// Points at the map object of a preset and completes at the player's tap on it; the map then
// handles the tap as usual.
class PresetSelectStep : public TFunc {
public:
    explicit PresetSelectStep(std::string presetKey) : presetKey_(std::move(presetKey)) {}

    void afterShowWords() override;

private:
    std::string presetKey_;
};

}  // namespace orvo
