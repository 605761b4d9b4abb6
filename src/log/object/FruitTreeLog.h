#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "log/TimeLog.h"

namespace orvo {

// One fruit tree: fruit regrows one per duration up to the capacity.
class FruitTreeLog : public TimeLog {
public:
    explicit FruitTreeLog(std::string key = {}, std::int64_t startTime = 0, std::int64_t duration = 0,
                          std::int64_t capa = 0, std::int64_t qty = 0, std::int64_t totalQty = 0,
                          int fertilized = 0);

    static std::shared_ptr<FruitTreeLog> make(std::string mapLogKey, std::int64_t startTime, std::int64_t duration,
                                              std::int64_t capa, std::int64_t qty);
    static std::shared_ptr<FruitTreeLog> create(const std::string& key, const nlohmann::json& value);

    // At most one fruit per call: after a long absence the count catches up one call at a time.
    void tick();
    void regen();
    // The fertiliser's roll becomes the fruit count, even above the capacity.
    void fert();
    // A start time of -1 means now.
    void gather(std::int64_t newStartTime = -1);
    void gatherAll(std::int64_t newStartTime);
    // A tree cannot be hurried: its fruit comes by fertiliser only.
    void skip(std::int64_t t) override;

    bool isFull() const { return qty_ >= capa_; }
    bool hasFruit() const { return qty_ > 0; }
    bool hasProduct() const { return hasFruit(); }
    bool hasGather() const { return hasFruit(); }
    bool isFertilized() const { return fertilized_ == 1; }
    // Fruit / capacity; 0 for a capacity of 0 or less.
    double regenRatio() const;
    // How far the next fruit has grown: 1 when full (or without a duration to grow over).
    double fruitRegenRatio() const;
    std::string calcLeftTimeStr(std::int64_t ct) const;
    std::int64_t calcFullLeftTime(std::int64_t ct) const;

    std::int64_t qty() const { return qty_; }
    std::int64_t totalQty() const { return totalQty_; }
    std::int64_t capa() const { return capa_; }

    nlohmann::json toJSON() const override;

private:
    std::int64_t capa_ = 0;
    std::int64_t qty_ = 0;
    std::int64_t totalQty_ = 0;
    int fertilized_ = 0;
};

}  // namespace orvo
