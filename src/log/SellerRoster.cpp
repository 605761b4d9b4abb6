/*
 * Answers which sellers the player can visit, keeping one NPC stall and one drawn list between
 * calls. findAvaSellers puts the stall from getDefaultSeller ahead of the random picks of
 * drawKnownSellers and remembers the result with its time. Slots made for the stall take their
 * start from the ticker inside Selling::makeByGainCost, so the time passed in should come from
 * that same clock.
 */
#include "log/SellerRoster.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "data/DataManager.h"
#include "data/DataQty.h"
#include "data/block/Npc.h"
#include "data/item/Fruit.h"
#include "data/item/Param.h"
#include "helper/DummyHelper.h"
#include "helper/RandomGenerator.h"
#include "platform/core/Log.h"

namespace orvo {
namespace {

// The stall's price of a fruit, held to the int range of a quantity.
int stallPrice(int coin) {
    // The price is negative because it is a cost: a coin value of 5 gives -40. Widening before the
    // multiplication keeps a large coin value from overflowing int.
    const std::int64_t price = -std::int64_t{SellerRoster::NPC_STALL_PRICE_FACTOR} * coin;
    return static_cast<int>(std::clamp<std::int64_t>(price, std::numeric_limits<int>::min(),
                                                      std::numeric_limits<int>::max()));
}

}  // namespace

void SellerRoster::findMySeller(const std::function<void()>&) const {}

std::vector<SellingPtr> SellerRoster::makeNpcStallSlots(std::int64_t lv) {
    std::vector<SellingPtr> slots;
    for (const auto& fruit : DataManager::current().getAllDataAs<Fruit>()) {
        if (fruit->lv() > lv || fruit->fromField() != 1) continue;
        slots.push_back(Selling::makeByGainCost(DataQty::make(fruit->key(), NPC_STALL_QTY),
                                                DataQty::make(Param::COIN_KEY, stallPrice(fruit->coin()))));
    }
    return slots;
}

SellerPtr SellerRoster::getDefaultSeller(std::int64_t lv, std::int64_t now) {
    // The level matters only when stock is made, so a level gained in between shows at the next
    // restock.
    if (!defaultSeller_) {
        const auto npc = DataManager::current().getDataByKeyAs<Npc>(Npc::MOTHER_GRANMA_KEY);
        if (!npc) {
            platform::logWarning(std::string("the market's NPC stall has no villager ") + Npc::MOTHER_GRANMA_KEY);
            return nullptr;
        }
        defaultSeller_ = DummyHelper::makeNpcSeller(lv, *npc, now, makeNpcStallSlots(lv));
        defaultSeller_->setDuration(NPC_STALL_DURATION);
    } else if (defaultSeller_->startTime() + defaultSeller_->duration() < now) {
        // The same Seller object is restocked, so lists handed out earlier show the new slots too.
        // With a start of 1000 the old stock still stands at 1600 and is replaced from 1601 on.
        defaultSeller_->setSellings(makeNpcStallSlots(lv));
        defaultSeller_->setStartTime(now);
    }
    return defaultSeller_;
}

SellerList SellerRoster::findAvaSellers(std::int64_t lv, std::int64_t now) {
    if (avaSellersTime_ && now < *avaSellersTime_ + AVA_SELLERS_GAP) return avaSellers_;
    // Returning before avaSellersTime_ is set lets the next call try again at once, instead of
    // holding an empty answer for the whole gap.
    if (knownSellers_.empty()) return {};
    avaSellers_.clear();
    if (auto stall = getDefaultSeller(lv, now)) avaSellers_.push_back(std::move(stall));
    for (auto& seller : drawKnownSellers()) avaSellers_.push_back(std::move(seller));
    avaSellersTime_ = now;
    return avaSellers_;
}

// A partial shuffle: every draw takes one of the sellers not drawn yet, so the picks are distinct
// whatever the random source gives.
SellerList SellerRoster::drawKnownSellers() const {
    SellerList pool = knownSellers_;
    const std::size_t picks = std::min(MAX_VISITED_SELLERS, pool.size());
    auto& random = RandomGenerator::current();
    for (std::size_t i = 0; i < picks; ++i) {
        const auto left = pool.size() - i;
        // A random value of exactly 1 would point one past the end: with 5 left it gives 5, which
        // the minimum brings back to 4.
        const auto drawn = std::min(left - 1, static_cast<std::size_t>(std::floor(random.random() * double(left))));
        // Positions before i hold the picks made so far and are not touched again.
        std::swap(pool[i], pool[i + drawn]);
    }
    pool.resize(picks);
    return pool;
}

}  // namespace orvo
