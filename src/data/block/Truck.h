#pragma once

#include "data/IHasCosts.h"
#include "data/block/Block.h"

namespace orvo {

// A delivery truck kept in a garage: one trip takes up to guestNum orders and lasts duration seconds
// per order taken. Trucks drive, so they have no footprint and take no cells.
class Truck : public Block, public IHasCosts {
public:
    // Its row keys.
    static constexpr const char* DURATION = "duration";
    static constexpr const char* GUEST_NUM = "guestNum";
    static constexpr const char* SPEED = "speed";
    static constexpr const char* SEQ = "seq";

    static std::shared_ptr<Truck> create(const nlohmann::json& row);

    // Carried and written back; the truck view keeps its own pace.
    double speed() const { return speed_; }
    void setSpeed(double speed) { speed_ = speed; }
    int guestNum() const { return guestNum_; }
    void setGuestNum(int guestNum) { guestNum_ = guestNum; }
    int duration() const { return duration_; }
    void setDuration(int duration) { duration_ = duration; }
    int seq() const { return seq_; }
    void setSeq(int seq) { seq_ = seq; }

    // The truck's price in the truck shop.
    DataQtyList& costs() override { return costs_; }

    std::string defaultMovementID() const override { return "1"; }
    nlohmann::json toJSON() const override;

private:
    double speed_ = 0;
    int guestNum_ = 0;
    int duration_ = 0;
    int seq_ = 0;
    DataQtyList costs_;
};

}  // namespace orvo
