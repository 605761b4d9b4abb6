/*
 * Works out what a player may buy of one shop entry. of() counts the player's copies from the
 * logs, and the constructor uses them to pick two tiers: one by copies owned, for price and
 * prerequisite, and one by level, for the cap. The queries rest on those picks, so an offer is a
 * snapshot: later placements do not change its counts or tiers.
 */
#include "ui/blockSale/BlockSaleOffer.h"

#include <algorithm>

#include "data/block/Block.h"
#include "data/meta/BlockSale.h"
#include "log/Me.h"
#include "log/object/BuildLog.h"

namespace orvo {

namespace {

int buildingCount(Me& me, const std::string& blockKey) {
    const auto sites = me.buildLogger().allAs<BuildLog>();
    return int(std::count_if(sites.begin(), sites.end(),
                             [&blockKey](const auto& site) { return site && site->blockKey() == blockKey; }));
}

int blockCount(Me& me, const std::string& blockKey) {
    return blockKey.empty() ? 0 : int(me.blockLogger().findQty(blockKey));
}

}  // namespace

BlockSaleOffer::BlockSaleOffer(std::shared_ptr<BlockSale> blockSale, BlockSaleCounts counts, int playerLv, bool isNew,
                               bool skipCheck)
    : blockSale_(std::move(blockSale)), counts_(counts), isNew_(isNew), skipCheck_(skipCheck) {
    if (!blockSale_) return;
    // owned() reads counts_, which the initialiser list has already filled. The entry is read
    // through blockSale_ because the parameter has been moved from.
    optionByQty_ = blockSale_->getOptionByQty(owned());
    optionByLv_ = blockSale_->getOptionByLv(playerLv);
}

BlockSaleOffer BlockSaleOffer::of(std::shared_ptr<BlockSale> blockSale, Me& me, bool isNew) {
    BlockSaleCounts counts;
    if (const auto block = blockSale ? blockSale->block() : nullptr) {
        counts.building = buildingCount(me, block->key());
        counts.built = blockCount(me, block->key());
        // The same sum as owned(), so pre is counted for the very tier the constructor picks: 2
        // under construction and 3 standing look up the tier for 5.
        if (const auto option = blockSale->getOptionByQty(counts.building + counts.built))
            counts.pre = blockCount(me, option->preBlockKey());
    }
    return BlockSaleOffer(std::move(blockSale), counts, int(me.lv()), isNew, me.skipCostCheck);
}

BlockSaleOptionPtr BlockSaleOffer::nextOption() const {
    if (!blockSale_ || blockSale_->options().empty()) return nullptr;
    const auto& options = blockSale_->options();
    if (!optionByLv_) return options.front();
    // With tiers A, B and C, B applying gives C, and C applying gives null.
    const auto at = std::find(options.begin(), options.end(), optionByLv_);
    if (at == options.end() || std::next(at) == options.end()) return nullptr;
    return *std::next(at);
}

int BlockSaleOffer::allowance() const { return optionByLv_ ? optionByLv_->qty() : 1; }

bool BlockSaleOffer::isBuildable() const {
    if (skipCheck_) return true;
    if (!optionByQty_ || optionByQty_->qty() <= counts_.building) return false;
    if (!optionByLv_) return false;
    return optionByLv_->qty() == BlockSaleOption::UNLIMITED_QTY || optionByLv_->qty() > owned();
}

// A tier that asks for copies of no block has nothing to wait for: its icon would be of a block that
// does not exist, and no copy of it could ever be placed.
int BlockSaleOffer::missingPrerequisites() const {
    if (!optionByQty_ || optionByQty_->preBlockKey().empty()) return 0;
    // Needing 3 with 1 placed leaves 2; a surplus gives 0, not a negative number.
    return std::max(0, optionByQty_->oQty() - counts_.pre);
}

std::string BlockSaleOffer::prerequisiteKey() const {
    return optionByQty_ ? optionByQty_->preBlockKey() : std::string();
}

std::string BlockSaleOffer::prerequisiteText() const {
    return "가 " + std::to_string(missingPrerequisites()) + "개 필요합니다.";
}

std::string BlockSaleOffer::lockedText() const {
    const auto next = nextOption();
    if (!next) return NO_MORE_TEXT;
    return "<font color='#FF3300'>lv." + std::to_string(next->lv()) + "</font>에 열림";
}

std::optional<std::string> BlockSaleOffer::purchaseRefusal(const Me& me) const {
    // The switch is read from me at the moment of purchase, besides the copy taken when the offer
    // was made. Even with it on, an entry without a tier is refused below.
    if (!isBuildable() && !me.skipCostCheck) return std::string(LEVEL_CAP_TEXT);
    if (!optionByQty_) return std::string(LEVEL_CAP_TEXT);
    if (!me.skipCostCheck && !me.hasCosts(optionByQty_->costs())) return std::string(ITEMS_SHORT_TEXT);
    return std::nullopt;
}

}  // namespace orvo
