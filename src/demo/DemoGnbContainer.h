#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "helper/LifetimeToken.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Sprite.h"
#include "platform/display/TextField.h"
#include "toolkit/IGnbContainer.h"

namespace orvo {

// A bare HUD for the demo scenes: labelled counters down the left edge (experience, coins, diamonds
// and the silo count), each counting to its new value when refreshed, so flying rewards
// have somewhere to land before the game's own HUD exists.
class DemoGnbContainer : public platform::Sprite, public IGnbContainer {
public:
    explicit DemoGnbContainer(platform::Scheduler& juggler);

    platform::DisplayObject& display() override { return *this; }
    platform::DisplayObject& xpGage() override { return *gauges_[XP].box; }
    platform::DisplayObject& coinGageBody() override { return *gauges_[COIN].box; }
    platform::DisplayObject& diaGageBody() override { return *gauges_[DIA].box; }

    void refreshXpGage(std::int64_t newValue, double tweenDuration) override { count(XP, newValue, tweenDuration); }
    void refreshCoinGage(std::int64_t newValue, double tweenDuration) override {
        count(COIN, newValue, tweenDuration);
    }
    void refreshDiaGage(std::int64_t newValue, double tweenDuration) override { count(DIA, newValue, tweenDuration); }
    void refreshInvenGage(std::int64_t newValue, double tweenDuration) override {
        count(SILO, newValue, tweenDuration);
    }
    void setInvenGageMax(std::int64_t maxQty) override {
        siloMax_ = maxQty;
        show(SILO);
    }

    // The demo has no bottom buttons: the bar stands below the counters.
    void addDetailPanel(const std::shared_ptr<platform::DisplayObject>& detailPanel) override;
    void removeDetailPanel() override;

    // The value a counter shows now.
    std::int64_t shown(int gauge) const { return static_cast<std::int64_t>(gauges_.at(gauge).shown); }

    static constexpr int XP = 0;
    static constexpr int COIN = 1;
    static constexpr int DIA = 2;
    static constexpr int SILO = 3;

private:
    struct Gauge {
        std::string label;
        std::shared_ptr<platform::Sprite> box;
        std::shared_ptr<platform::TextField> text;
        double shown = 0;
        platform::ScheduleId tween = 0;
    };

    void addGauge(int index, const std::string& label, std::uint32_t color);
    void count(int index, std::int64_t newValue, double tweenDuration);
    void show(int index);

    platform::Scheduler& juggler_;
    std::array<Gauge, 4> gauges_;
    // The silo's capacity once an upgrade has told it; the silo counter shows it after its count.
    std::int64_t siloMax_ = 0;
    std::shared_ptr<platform::DisplayObject> detailPanel_;
    // The counting tweens run on a scheduler that outlives the HUD.
    LifetimeToken lifetime_;
};

}  // namespace orvo
