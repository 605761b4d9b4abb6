/*
 * Reads and writes gains that carry a probability.
 */
#include "data/GainDataQty.h"

#include "data/RowValue.h"

namespace orvo {

GainDataQty::GainDataQty(std::string key, int qty, double prob) : DataQty(std::move(key), qty, 0), prob_(prob) {}

std::shared_ptr<GainDataQty> GainDataQty::create(const nlohmann::json& saved) {
    std::string key = RowValue::toText(saved, "k").value_or("");
    int qty = RowValue::toInt(saved, "q");
    // toReal answers NaN for a missing field, and NaN is never greater than a draw, so without
    // this test such a gain would never pass.
    double prob = saved.is_object() && saved.contains("p") ? RowValue::toReal(saved, "p") : 1.0;
    return std::make_shared<GainDataQty>(std::move(key), qty, prob);
}

nlohmann::json GainDataQty::toJSON() const { return {{"k", key()}, {"q", qty()}, {"p", prob_}}; }

}  // namespace orvo
