#pragma once

#include "data/Data.h"
#include "data/IHasGains.h"
#include "data/IHasIcon.h"
#include "data/meta/BlockSaleOption.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace orvo {

class ALocalString;
class Block;

// One entry of the build shop selling one block definition, priced by its tiers. The loader attaches
// the tiers (addOption, then sortOptions by lv and seq).
class BlockSale : public Data, public IHasIcon, public IHasGains {
public:
    struct Type {
        std::string name;
        int value;
    };
    static constexpr int FIELD = 1;
    static constexpr int ANIMAL = 2;
    static constexpr int FURNI = 5;
    static constexpr int FACTORY = 6;
    static constexpr int TILE = 7;
    static constexpr int FENCE = 8;
    static constexpr int TREE = 9;
    static constexpr int CAGE = 10;
    static constexpr int FLOWER = 11;
    static constexpr int MONUMENT = 12;

    static std::shared_ptr<BlockSale> create(const nlohmann::json& row);
    // The shop kinds as (name, value); tab pictures are named after the kind's name.
    static const std::vector<Type>& types();

    int stringID() const { return stringID_; }
    int iconID() const { return iconID_; }
    int cID() const { return cID_; }
    int mID() const { return mID_; }
    int type() const { return type_; }
    int subType() const { return subType_; }
    const std::string& detail() const { return detail_; }
    int lv() const { return lv_; }
    int seq() const { return seq_; }
    // Construction seconds; 0 or less places the block at once.
    int duration() const { return duration_; }
    // Experience for a finished construction.
    int xp() const { return xp_; }

    // The block sold; nullptr when cID/mID name no block (the shop skips such entries).
    std::shared_ptr<Block> block() const;
    std::shared_ptr<Icon> icon() const override;
    std::shared_ptr<ALocalString> localString() const;

    const std::vector<BlockSaleOptionPtr>& options() const { return options_; }
    void addOption(BlockSaleOptionPtr option) { options_.push_back(std::move(option)); }
    // Orders the tiers by lv, then seq, ascending.
    void sortOptions();
    DataQtyList& gains() override { return gains_; }

    // The price tier for an owned count: the only tier when there is one, else the first whose qty
    // exceeds the count, else the last.
    BlockSaleOptionPtr getOptionByQty(int count) const;
    // The cap tier for a player level: the last tier whose lv is at most the level.
    BlockSaleOptionPtr getOptionByLv(int level) const;
    // Whether a tier opens exactly at this level (the level-up window lists such entries).
    bool hasOptionAt(int level) const;
    // Whether the entry is new to a player of playerLv who last closed the shop at shopLv: its tier at
    // shopLv starts exactly at shopLv (the look-up is by the stored level, so the marks lag a level).
    bool isNewOpenedAt(std::int64_t shopLv, std::int64_t playerLv) const;

    nlohmann::json toJSON() const override;

private:
    int stringID_ = 0;
    int iconID_ = 0;
    int cID_ = 0;
    int mID_ = 0;
    int type_ = 0;
    int subType_ = 0;
    std::string detail_;
    int lv_ = 0;
    int seq_ = 0;
    int duration_ = 0;
    int xp_ = 0;
    std::vector<BlockSaleOptionPtr> options_;
    DataQtyList gains_;
};

}  // namespace orvo
