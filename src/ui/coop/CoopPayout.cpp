#include "ui/coop/CoopPayout.h"

#include "data/DataQty.h"
#include "data/item/Param.h"
#include "helper/RandomGenerator.h"
#include "log/Me.h"
#include "log/object/CoopLog.h"

namespace orvo {

namespace {
constexpr std::int64_t kSecondsPerDiamond = 60;
}  // namespace

// The heartbeat closes the progress window only in the second after the action ends, so the skip
// may be pressed on a finished action: that costs nothing.
std::int64_t CoopPayout::skipPrice(std::int64_t leftSeconds) {
    return leftSeconds > 0 ? leftSeconds / kSecondsPerDiamond + 1 : 0;
}

bool CoopPayout::skip(Me& me, const std::shared_ptr<CoopLog>& coopLog, std::int64_t now) {
    if (!coopLog || coopLog->isReady()) return false;
    if (coopLog->isComplete()) return true;
    const std::int64_t price = skipPrice(coopLog->calcLeftTime(now));
    if (!me.hasCost(Param::DIA_KEY, -price)) return false;
    coopLog->skip(now);
    me.costItem(Param::DIA_KEY, -price, true);
    me.coopLogger().add(coopLog);
    return true;
}

CoopPayout::Reward CoopPayout::collect(Me& me, const std::shared_ptr<CoopLog>& coopLog) {
    Reward reward;
    for (const auto& [seat, npcKey] : coopLog->npcSelection().items()) {
        if (npcKey.is_string()) reward.npcKeys.push_back(npcKey.get<std::string>());
    }
    for (const auto& gain : coopLog->gains()) {
        const bool won = gain->passes(RandomGenerator::current().random());
        if (won) reward.won.push_back(DataQty::make(gain->key(), gain->qty()));
    }
    for (const auto& npcKey : reward.npcKeys) me.addFavor(npcKey, 1);
    coopLog->ready();
    me.coopLogger().add(coopLog);
    me.gatherItems(reward.won);
    return reward;
}

}  // namespace orvo
