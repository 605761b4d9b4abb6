#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/IDataQty.h"
#include "data/IFriend.h"
#include "log/ParseLog.h"
#include "log/Selling.h"

namespace platform {
class Texture;
}

namespace orvo {

// One seller of the slot market: a player's (or the NPC stall's) numbered slots of goods on offer.
// The seller numbers its slots 1, 2, ... in their order; its JSON carries each slot's phase under
// "slot_N" beside the slot under "selling_N".
class Seller : public ParseLog, public IFriend {
public:
    static constexpr int DEFAULT_OPEN_SLOT_NUM = 3;
    static constexpr int MAX_SLOT_NUM = 12;
    static constexpr const char* PHASE_KEY_PREFIX = "slot_";
    static constexpr const char* SLOT_KEY_PREFIX = "selling_";

    Seller(std::string playerID, std::vector<SellingPtr> sellings, std::int64_t startTime, std::string objectId = {});

    // A player's first seller: the first slots empty, the rest locked, none with goods.
    static std::shared_ptr<Seller> makeFirst(std::string playerID, int defaultOpenSlotNum = DEFAULT_OPEN_SLOT_NUM,
                                             int maxSlotNum = MAX_SLOT_NUM);
    // A seller from its JSON: id from "objectId", player from "playerID", then reset.
    static std::shared_ptr<Seller> create(const nlohmann::json& json);

    // Twelve slots from the JSON, slot N from "selling_N" (none: an empty record) in the phase under
    // "slot_N" (none: locked), then the start from "startTime". A malformed value is logged and read
    // as its default, so one bad slot never costs the others.
    void reset(const nlohmann::json& json);

    static std::string phaseKey(int idx) { return PHASE_KEY_PREFIX + std::to_string(idx); }
    static std::string slotKey(int idx) { return SLOT_KEY_PREFIX + std::to_string(idx); }

    const std::optional<std::string>& playerID() const override { return playerID_; }
    void setPlayerID(std::optional<std::string> playerID) override { playerID_ = std::move(playerID); }
    const std::vector<SellingPtr>& sellings() const { return sellings_; }
    // Takes the slots in their order (null ones left out) and numbers them from 1.
    void setSellings(std::vector<SellingPtr> sellings);
    std::int64_t startTime() const { return startTime_; }
    void setStartTime(std::int64_t startTime) { startTime_ = startTime; }
    // How long the stock lasts (seconds); 0 when it does not run out.
    std::int64_t duration() const { return duration_; }
    void setDuration(std::int64_t duration) { duration_ = duration; }
    // What a visit to the seller gives and takes, and the seller's face: kept for the market's
    // visits, which nothing fills yet.
    const DataQtyList& gains() const { return gains_; }
    const DataQtyList& costs() const { return costs_; }
    const std::shared_ptr<platform::Texture>& faceImg() const { return faceImg_; }
    void setFaceImg(std::shared_ptr<platform::Texture> faceImg) { faceImg_ = std::move(faceImg); }

    // The first slot in the selling phase; null when none is.
    SellingPtr findAvaSelling() const;

    // "slot_N" and "selling_N" of every slot, "playerID" and "startTime"; the server id is not written.
    nlohmann::json toJSON() const override;

private:
    std::optional<std::string> playerID_;
    std::vector<SellingPtr> sellings_;
    std::int64_t startTime_ = 0;
    std::int64_t duration_ = 0;
    DataQtyList gains_;
    DataQtyList costs_;
    std::shared_ptr<platform::Texture> faceImg_;
};

using SellerPtr = std::shared_ptr<Seller>;
using SellerList = std::vector<SellerPtr>;

}  // namespace orvo
