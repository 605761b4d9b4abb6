/*
 * Declares the record of a crop field, whose stage is not stored but worked out from its keys and
 * its timer. An empty fruitFieldKey means nothing is sown; otherwise the crop is growing until
 * isComplete turns true. The record passes from sow, with an optional fertilize, to gather and
 * then to the next sow.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "log/TimeLog.h"

namespace orvo {

// One crop field: empty, growing, then ripe until gathered.
class FieldLog : public TimeLog {
public:
    // Applies where a caller of make or the constructor names no quantity; sow has no default.
    static constexpr std::int64_t DEFAULT_QTY = 2;

    explicit FieldLog(std::string key = {}, std::int64_t startTime = 0, std::int64_t duration = 0,
                      std::string fruitFieldKey = {}, std::string fruitKey = {}, std::int64_t qty = DEFAULT_QTY,
                      int fertilized = 0);

    static std::shared_ptr<FieldLog> make(std::string mapLogKey, std::int64_t startTime, std::int64_t duration,
                                          std::string fruitFieldKey = {}, std::string fruitKey = {},
                                          std::int64_t qty = DEFAULT_QTY);
    static std::shared_ptr<FieldLog> create(const std::string& key, const nlohmann::json& value);

    void sow(std::int64_t startTime, std::int64_t duration, std::string fruitFieldKey, std::string fruitKey,
             std::int64_t qty);
    // The fertiliser's roll replaces the harvest quantity.
    void fertilize();
    // Empties the field; times, quantity and flag stay until the next sowing.
    void gather();
    // Extends the reset in TimeLog by clearing the fertilised flag.
    void ready() override;

    bool hasFruit() const { return !fruitKey_.empty(); }
    bool hasSowed() const { return !fruitFieldKey_.empty(); }
    // Both tests are needed: gather leaves the times in place, so a field just emptied can still
    // count as complete.
    bool hasGatherFruit() const { return hasSowed() && isComplete(); }
    // Only exactly 1 counts, so any other number found in a save means not fertilised.
    bool isFertilized() const { return fertilized_ == 1; }
    const std::string& fruitFieldKey() const { return fruitFieldKey_; }
    const std::string& fruitKey() const { return fruitKey_; }
    std::int64_t qty() const { return qty_; }

    nlohmann::json toJSON() const override;

private:
    std::string fruitFieldKey_;
    std::string fruitKey_;
    std::int64_t qty_ = DEFAULT_QTY;
    int fertilized_ = 0;
};

}  // namespace orvo
