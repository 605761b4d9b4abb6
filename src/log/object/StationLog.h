#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/IDataQty.h"
#include "log/TimeLog.h"
#include "log/object/StationOrder.h"

namespace orvo {

// The train station's cycle of six orders. A cycle runs for `duration`; after it the station pauses
// for `delay` before the next one starts. A station without a board (new, or while no wish is open
// at the player's level) is closed: no cycle runs on a board that nobody could fill.
class StationLog : public TimeLog {
public:
    static constexpr int ORDER_NUM = 6;
    static constexpr double ORDER_RATIO = 2.0;

    // orderObjs / bonusObjs: saved arrays, or null; without a bonus the default one for
    // completeQty is set.
    explicit StationLog(std::string key = {}, std::int64_t startTime = 0, std::int64_t duration = 0,
                        const nlohmann::json& orderObjs = nullptr, const nlohmann::json& bonusObjs = nullptr,
                        std::int64_t completeQty = 1, std::int64_t delay = 0);

    // The completed count comes from the older "q" whenever it is present, else from "cq".
    static std::shared_ptr<StationLog> create(const std::string& key, const nlohmann::json& value);
    // 10 experience, 100 coin and completeQty / 5 + 1 diamonds.
    static DataQtyList defaultCompleteGains(std::int64_t completeQty);

    const std::vector<StationOrderPtr>& orders() const { return orders_; }
    const DataQtyList& completeGains() const { return completeGains_; }
    std::int64_t completeQty() const { return completeQty_; }
    void setCompleteQty(std::int64_t completeQty) { completeQty_ = completeQty; }
    std::int64_t delay() const { return delay_; }
    void setDelay(std::int64_t delay) { delay_ = delay; }
    std::int64_t nextStartTime() const;

    // Six new orders from the station's wishes open at the player's level, and their bonus. With no
    // wish open the board is taken down and the station closes; answers whether a board was made.
    bool makeOrders(double ratio);
    // The cycle operations make the new board first and move the cycle only when they could.
    void startNowWithDelay(std::int64_t duration, std::int64_t delay);
    // All six filled: the finished cycle ends now and the next begins after the delay.
    void next(std::int64_t duration, std::int64_t delay);
    // The cycle that began at nextStartTime is running.
    void next_2();
    // Realigns an outdated station to the cycle grid of duration + delay.
    void update(std::int64_t ct, std::int64_t duration, std::int64_t delay);
    void skipIng(std::int64_t duration);
    void skipWaiting();

    bool isClosed() const { return orders_.empty(); }
    bool isIng() const;
    bool isWaiting() const;
    bool isNextIng() const;
    // A closed station counts as outdated, so the tap that finds it tries `update`, which opens it
    // once a wish is open.
    bool isOutdated() const;

    nlohmann::json toJSON() const override;

private:
    void readOrders(const nlohmann::json& orderObjs);
    std::int64_t endTime() const;

    std::vector<StationOrderPtr> orders_;
    DataQtyList completeGains_;
    std::int64_t completeQty_ = 1;
    std::int64_t delay_ = 0;
};

using StationLogPtr = std::shared_ptr<StationLog>;

}  // namespace orvo
