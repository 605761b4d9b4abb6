#include "data/meta/Gain.h"

#include <climits>

namespace orvo {

std::shared_ptr<Gain> Gain::create(const nlohmann::json& row) {
    auto gain = std::make_shared<Gain>();
    gain->readGainRow(row);
    gain->readSeq(row);
    return gain;
}

void Gain::readGainRow(const nlohmann::json& row) {
    // The most negative int has no positive counterpart; it counts as the greatest gain.
    const long long amount = readRelationAmount(row);
    setQty(static_cast<int>(amount > INT_MAX ? INT_MAX : amount));
}

}  // namespace orvo
