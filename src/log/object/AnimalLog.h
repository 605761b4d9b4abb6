#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "log/TimeLog.h"

namespace orvo {

// One animal: products accumulate one per duration up to the capacity, and the animal turns hungry
// after every regenQty-th gather until it is fed.
class AnimalLog : public TimeLog {
public:
    explicit AnimalLog(std::string key = {}, std::int64_t startTime = 0, std::int64_t duration = 0,
                       std::int64_t regenQty = 0, std::int64_t capa = 0, std::int64_t qty = 0,
                       std::string name = {});

    static std::shared_ptr<AnimalLog> make(std::string mapLogKey, std::int64_t startTime, std::int64_t duration,
                                           std::int64_t regenQty, std::int64_t capa, std::int64_t qty,
                                           std::string name);
    static std::shared_ptr<AnimalLog> create(const std::string& key, const nlohmann::json& value);

    // At most one product per call, and none while hungry.
    void tick();
    void regen();
    // A start time of -1 means now.
    void gather(std::int64_t newStartTime = -1);
    void feed(std::int64_t newStartTime);
    // Fills the animal at once; its times stay.
    void skip(std::int64_t ct) override;

    bool isFull() const { return qty_ >= capa_; }
    bool isHungry() const { return hungry_ == 1; }
    bool needFeed() const;
    bool hasProduct() const { return qty_ > 0; }
    double getRegenRatio(std::int64_t ct) const;
    std::string calcLeftTimeStr(std::int64_t ct) const;
    std::int64_t calcFullLeftTime(std::int64_t ct) const;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    std::int64_t totalQty() const { return totalQty_; }
    void setTotalQty(std::int64_t totalQty) { totalQty_ = totalQty; }
    int type() const { return type_; }
    void setType(int type) { type_ = type; }
    int hat() const { return hat_; }
    void setHat(int hat) { hat_ = hat; }
    int cloth() const { return cloth_; }
    void setCloth(int cloth) { cloth_ = cloth; }
    std::int64_t capa() const { return capa_; }
    void setCapa(std::int64_t capa) { capa_ = capa; }
    int hungry() const { return hungry_; }
    void setHungry(int hungry) { hungry_ = hungry; }
    std::int64_t regenQty() const { return regenQty_; }
    void setRegenQty(std::int64_t regenQty) { regenQty_ = regenQty; }
    std::int64_t qty() const { return qty_; }

    nlohmann::json toJSON() const override;

private:
    std::int64_t regenQty_ = 0;
    std::int64_t capa_ = 0;
    std::int64_t qty_ = 0;
    std::int64_t totalQty_ = 0;
    int hungry_ = 0;
    std::string name_;
    int type_ = 1;
    int hat_ = 1;
    int cloth_ = 1;
};

}  // namespace orvo
