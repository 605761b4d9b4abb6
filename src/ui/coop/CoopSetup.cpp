/*
 * Keeps the seating choices in memory and turns them into a running co-op record. seat() fills
 * both selection_, which goes into the record, and seated_, from which levelSum() works out the
 * multiplier for the reward chances. The player and the record are changed only in start(), after
 * its checks have passed.
 */
#include "ui/coop/CoopSetup.h"

#include <algorithm>

#include "conf/NpcLevel.h"
#include "data/block/Coop.h"
#include "data/block/Npc.h"
#include "data/meta/CoopAction.h"
#include "data/meta/LuckyGain.h"
#include "log/Me.h"
#include "log/object/NpcLog.h"
#include "ui/npc/NpcRoster.h"

namespace orvo {

namespace {

// How much a villager's friendship counts at a building it likes: by its stars there.
constexpr double kLikingFactor[] = {1, 1.5, 2};

int friendshipLevel(const NpcLog& npcLog) {
    // A favour for which no level is found counts as level 0, so that villager adds nothing to the
    // sum.
    const NpcLevel* level = Npc::findLv(static_cast<int>(npcLog.favor()));
    return level ? level->lv() : 0;
}

}  // namespace

CoopSetup::CoopSetup(std::shared_ptr<Coop> coop) : coop_(std::move(coop)) {
    // The parameter has been moved from, so the test has to read the member.
    if (coop_ && !coop_->actions().empty()) action_ = coop_->actions().front();
}

std::vector<std::string> CoopSetup::seatNames(const std::function<bool(const std::string&)>& hasSlot) const {
    std::vector<std::string> names;
    if (!action_) return names;
    for (int seat = 1; seat <= action_->maxNpcNum(); ++seat) {
        const std::string name = SEAT_PREFIX + std::to_string(seat);
        // Numbers are not closed up: with three seats and no slot for npc_2, the result is npc_1
        // and npc_3.
        if (hasSlot(name)) names.push_back(name);
    }
    return names;
}

CoopSetup::SeatChoice CoopSetup::seat(const std::string& seatName, const std::shared_ptr<Npc>& npc) {
    if (isSeated(npc->key())) return SeatChoice::AlreadySeated;
    selection_[seatName] = npc->key();
    seated_.push_back(npc);
    return SeatChoice::Seated;
}

bool CoopSetup::isSeated(const std::string& npcKey) const {
    return std::any_of(seated_.begin(), seated_.end(), [&npcKey](const auto& npc) { return npc->key() == npcKey; });
}

int CoopSetup::levelSum(const Coop& coop, const std::vector<std::shared_ptr<Npc>>& seated, KeyLogger& npcLogger) {
    int sum = 0;
    for (const auto& npc : seated) {
        const auto npcLog = npcLogger.findAs<NpcLog>(npc->key());
        if (!npcLog) continue;
        // The star count indexes the table, so 1 star gives 1.5. Two level 3 villagers with 1 star
        // each give 4.5, cut to 4, then 8.5, cut to 8, not 9.
        sum = static_cast<int>(sum + friendshipLevel(*npcLog) * kLikingFactor[NpcRoster::starsFor(*npc, coop)]);
    }
    return sum;
}

CoopLog::GainList CoopSetup::rewardsAtChances(int levelSum) const {
    CoopLog::GainList rewards;
    for (const auto& gain : action_->luckyGains()) {
        // At a sum of 8, a base chance of 0.05 is stored as 0.4, and one of 0.15 is cut from 1.2
        // to 1.
        rewards.push_back(std::make_shared<GainDataQty>(gain->dataKey(), gain->qty(),
                                                        std::min(1.0, chanceOf(gain->prob(), levelSum))));
    }
    return rewards;
}

CoopSetup::Start CoopSetup::start(Me& me, std::shared_ptr<CoopLog>& coopLog) const {
    if (action_ && !me.hasCosts(action_->costs())) return Start::CostsShort;
    if (seated_.empty()) return Start::NobodySeated;
    me.costItems(action_->costs(), true);
    const auto rewards = rewardsAtChances(levelSum(*coop_, seated_, me.npcLogger()));
    // coopLog is the caller's pointer, so a record made here also reaches the caller. New and
    // existing records then both go through startCoop().
    if (!coopLog) {
        coopLog = CoopLog::make(*coop_, *action_, rewards, 0, 0, selection_);
        me.coopLogger().add(coopLog);
    }
    coopLog->startCoop(selection_, action_->duration(), rewards);
    me.coopLogger().add(coopLog);
    return Start::Started;
}

}  // namespace orvo
