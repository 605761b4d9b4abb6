#pragma once

#include "data/DataQty.h"
#include "data/IGainDataQty.h"

#include <memory>

namespace orvo {

// A gain that is granted with probability `prob`; saved as {"k", "q", "p"}. Its seq is always 0.
class GainDataQty : public DataQty, public IGainDataQty {
public:
    GainDataQty(std::string key, int qty = 0, double prob = 1.0);

    // Reads a saved {"k", "q", "p"}; without "p" the gain is certain.
    static std::shared_ptr<GainDataQty> create(const nlohmann::json& saved);

    double prob() const override { return prob_; }
    void setProb(double prob) override { prob_ = prob; }
    // Granted when prob is greater than the draw, a uniform number in [0, 1).
    bool passes(double draw) const { return prob_ > draw; }
    nlohmann::json toJSON() const override;

private:
    double prob_ = 1.0;
};

using GainDataQtyPtr = std::shared_ptr<GainDataQty>;

}  // namespace orvo
