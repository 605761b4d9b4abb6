#pragma once

#include "data/meta/Gain.h"

#include <memory>

namespace orvo {

// A gain granted by chance: only to players of level `lv` or more, and only when `prob` is greater
// than a fresh draw. A row without "prob" holds not-a-number, which never passes.
class LuckyGain : public Gain {
public:
    static std::shared_ptr<LuckyGain> create(const nlohmann::json& row);

    int lv() const { return lv_; }
    double prob() const { return prob_; }
    int seq() const override { return 0; }
    nlohmann::json toJSON() const override;

private:
    int lv_ = 0;
    double prob_ = 0.0;
};

}  // namespace orvo
