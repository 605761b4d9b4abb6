/*
 * Works out a lucky wheel spin without drawing anything. The prize list is built first, an index
 * into it is picked, and that index together with a random offset gives the angle to turn to;
 * settle then books the result on the player and the villager's record. The functions hold no
 * state, so the caller carries the index from one step to the next.
 */
#include "ui/npc/NpcWheel.h"

#include <algorithm>
#include <cmath>

#include "conf/NpcLevel.h"
#include "data/DataQty.h"
#include "data/block/Npc.h"
#include "data/item/Item.h"
#include "data/item/Param.h"
#include "data/meta/Lucky.h"
#include "data/meta/LuckyGain.h"
#include "helper/RandomGenerator.h"
#include "log/Me.h"
#include "log/object/NpcLog.h"

namespace orvo {

namespace {

// Three in nine experience, five in nine coins, one in nine diamonds.
constexpr const char* kRandomPrizeKeys[] = {Param::XP_KEY,   Param::XP_KEY,   Param::XP_KEY,
                                            Param::COIN_KEY, Param::COIN_KEY, Param::COIN_KEY,
                                            Param::COIN_KEY, Param::COIN_KEY, Param::DIA_KEY};
constexpr int kCoinUnit = 10;
constexpr double kOffsetStep = 5;

// Callers cap the index they derive from a draw, so even a draw of exactly 1 stays inside the
// list.
double draw() { return RandomGenerator::current().random(); }

// A favour that matches no level counts as 0, which opens no gate above 0.
int favourLevel(const NpcLog& npcLog) {
    const NpcLevel* level = Npc::findLv(static_cast<int>(npcLog.favor()));
    return level ? level->lv() : 0;
}

// A gate of 0 lets the prize on whatever the levels; otherwise the player must have reached the
// item's level (items without one have none to reach) and the villager's favour the gate.
bool mayComeUp(const LuckyGain& gain, std::int64_t playerLv, int favour) {
    const auto target = gain.data();
    if (!target) return false;
    if (gain.lv() == 0) return true;
    // Data that is not an Item has no level to compare, so only the favour gate decides.
    const auto* item = dynamic_cast<const Item*>(target.get());
    const bool itemOpen = !item || item->lv() <= playerLv;
    return itemOpen && gain.lv() <= favour;
}

}  // namespace

DataQtyList NpcWheel::makePrizes(const NpcLog& npcLog, std::int64_t playerLv) {
    DataQtyList prizes;
    if (const auto lucky = Lucky::getLuckyByOwner(npcLog.key())) {
        LuckyGainList gains = lucky->luckyGains();
        std::stable_sort(gains.begin(), gains.end(), [](const auto& a, const auto& b) {
            return a->lv() != b->lv() ? a->lv() < b->lv() : a->qty() < b->qty();
        });
        const int favour = favourLevel(npcLog);
        for (const auto& gain : gains) {
            if (gain && mayComeUp(*gain, playerLv, favour)) prizes.push_back(gain);
        }
    }
    while (prizes.size() < static_cast<std::size_t>(GAIN_NUM)) prizes.push_back(makeRandomPrize());
    // The list is filled up to four but not cut: six open gains give six entries, of which the
    // wheel window picks among the first four.
    return prizes;
}

IDataQtyPtr NpcWheel::makeRandomPrize() {
    constexpr int choices = static_cast<int>(std::size(kRandomPrizeKeys));
    const int pick = std::min(choices - 1, static_cast<int>(draw() * choices));
    const std::string key = kRandomPrizeKeys[pick];
    // The root favours the middle amounts: a draw below 0.1 gives 1 unit, below 0.4 gives 2, below
    // 0.9 gives 3 and the rest 4. A draw of 0.5 gives int(2.24 + 1) = 3, which is 30 when the
    // prize is coins.
    const int units = static_cast<int>(std::sqrt(draw() * 10) + 1);
    return DataQty::make(key, (key == Param::COIN_KEY ? kCoinUnit : 1) * units);
}

int NpcWheel::pickIndex(int ran, int prizeCount) {
    // The draw is made even when ran forces the prize, so a scripted random source advances
    // equally either way. prizeCount must be at least 1, as 0 would yield -1.
    const int drawn = std::min(prizeCount - 1, static_cast<int>(draw() * prizeCount));
    return ran > 0 && ran < prizeCount ? ran : drawn;
}

double NpcWheel::drawOffset() {
    // A draw of 0 gives 45, 0.5 gives 45 - 9 * 5 = 0, and 0.99 gives 45 - 17 * 5 = -40.
    return QUARTER * 0.5 - std::floor(QUARTER * draw() / kOffsetStep) * kOffsetStep;
}

// Prize 1 with offset 0 needs 2160 - 90 = 2070 degrees, a quarter turn less than prize 0.
double NpcWheel::targetRotation(int index, double offset) { return WHOLE_TURNS - QUARTER * index + offset; }

void NpcWheel::settle(Me& me, const std::shared_ptr<NpcLog>& npcLog, const IDataQtyPtr& prize, std::int64_t now) {
    if (prize) me.gainItems({prize}, false);
    const auto npc = npcLog->npc();
    // The rest, the spent spin and the new orders must all be on the record before it is added to
    // the logger below, or the journal would hold a half-settled spin.
    npcLog->startAt(now, npc ? npc->luckyDelay() : 0);
    npcLog->setSpin(0);
    npcLog->makeOrders();
    me.npcLogger().add(npcLog);
}

}  // namespace orvo
