#pragma once

#include <functional>
#include <string>

#include "tutorial/TFunc.h"

namespace orvo {

class FruitTreeLog;

// In the open fruit-tree panel, points at one of its drag tools; when the panel has closed, the
// tree's record is checked: a pass completes the step, a fail sends the tutorial back to the row
// that brings the player to the tree again, until the check passes.
class FruitTreeToolStep : public TFunc {
public:
    using Check = std::function<bool(const FruitTreeLog&)>;

    FruitTreeToolStep(int toolIndex, Check passes, std::string retryID)
        : toolIndex_(toolIndex), passes_(std::move(passes)), retryID_(std::move(retryID)) {}

    void afterShowWords() override;

private:
    int toolIndex_;
    Check passes_;
    std::string retryID_;
};

}  // namespace orvo
