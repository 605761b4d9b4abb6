#pragma once

#include "data/item/Item.h"

namespace orvo {

// A collectible toy of a gacha group. Toys have no worth in xp or coins (both always 0).
class Gacha : public Item {
public:
    static std::shared_ptr<Gacha> create(const nlohmann::json& row);

    int seq() const { return seq_; }
    void setSeq(int seq) { seq_ = seq; }
    int npcID() const { return npcID_; }
    void setNpcID(int npcID) { npcID_ = npcID; }
    int gachaGroupID() const { return gachaGroupID_; }
    void setGachaGroupID(int gachaGroupID) { gachaGroupID_ = gachaGroupID; }
    int star() const { return star_; }
    void setStar(int star) { star_ = star; }

    nlohmann::json toJSON() const override;

private:
    int seq_ = 0;
    int npcID_ = 0;
    int gachaGroupID_ = 0;
    int star_ = 0;
};

}  // namespace orvo
