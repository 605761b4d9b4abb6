#pragma once

#include <memory>
#include <optional>
#include <string>

#include "data/meta/BlockSaleOption.h"

namespace orvo {

class BlockSale;
class Me;

// How many copies of an entry's block the player has: under construction, standing on the farm,
// and of the block its price tier asks to be placed first.
struct BlockSaleCounts {
    int building = 0;
    int built = 0;
    int pre = 0;
};

// What one card of the build shop offers: the entry's tiers applied to the player's counts and level.
// It decides whether the card can be built, what it still needs and why a purchase is refused; the
// card only draws it.
class BlockSaleOffer {
public:
    static constexpr const char* ITEMS_SHORT_TEXT = "아이템이 부족합니다";
    static constexpr const char* LEVEL_CAP_TEXT = "지금 레벨에선 더 설치할 수 없습니다.";
    static constexpr const char* NO_MORE_TEXT = "더이상 만들 수 없음";

    // skipCheck is the administrator switch: every check passes but the prerequisite.
    BlockSaleOffer(std::shared_ptr<BlockSale> blockSale, BlockSaleCounts counts, int playerLv, bool isNew,
                   bool skipCheck);
    // The offer of an entry to the player, counted from the player's records.
    static BlockSaleOffer of(std::shared_ptr<BlockSale> blockSale, Me& me, bool isNew);

    const std::shared_ptr<BlockSale>& blockSale() const { return blockSale_; }
    const BlockSaleCounts& counts() const { return counts_; }
    // The price tier of the next copy; null for an entry without tiers.
    const BlockSaleOptionPtr& optionByQty() const { return optionByQty_; }
    // The tier that caps the count at the player's level; null below the first tier's level.
    const BlockSaleOptionPtr& optionByLv() const { return optionByLv_; }
    // The tier that opens next: after optionByLv, or the first when none applies yet.
    BlockSaleOptionPtr nextOption() const;
    bool isNew() const { return isNew_; }
    bool skipCheck() const { return skipCheck_; }
    void setSkipCheck(bool skipCheck) { skipCheck_ = skipCheck; }

    int owned() const { return counts_.built + counts_.building; }
    // How many the player's level allows: optionByLv's bound, or 1 while no tier applies.
    int allowance() const;
    bool isUnlimited() const { return allowance() == BlockSaleOption::UNLIMITED_QTY; }
    bool isBuildable() const;
    // Copies of the prerequisite block still to be placed; 0 when the tier names no block.
    int missingPrerequisites() const;
    std::string prerequisiteKey() const;
    // "가 2개 필요합니다." beside the prerequisite's icon.
    std::string prerequisiteText() const;
    // The locked card's note: the level of the next tier in red, or that no more can be built.
    std::string lockedText() const;
    // Why the build button does not start a placement; nothing when it does.
    std::optional<std::string> purchaseRefusal(const Me& me) const;

private:
    std::shared_ptr<BlockSale> blockSale_;
    BlockSaleCounts counts_;
    BlockSaleOptionPtr optionByQty_;
    BlockSaleOptionPtr optionByLv_;
    bool isNew_;
    bool skipCheck_;
};

}  // namespace orvo
