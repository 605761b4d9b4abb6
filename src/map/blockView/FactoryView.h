#pragma once

#include <memory>

#include "app/ITickable.h"
#include "map/blockView/AnimatableArmatureBodyBlockView.h"
#include "platform/display/Sprite.h"

namespace orvo {

class Factory;
class FactoryLog;
class Transformer;

// A factory: idle ("1") or working ("2") as its job queue goes, with the icon of its first finished
// product above it until every finished job is collected.
class FactoryView : public AnimatableArmatureBodyBlockView, public ITickable {
public:
    static constexpr const char* TICK = "FactoryViewTick";
    static constexpr const char* STOP = "1";
    static constexpr const char* WORK = "2";
    // The product icon hangs this far above the anchor, at this scale.
    static constexpr double ICON_HEIGHT = 75;
    static constexpr double ICON_SCALE = 0.7;
    // The pulse of an icon shown already, every tick.
    static constexpr double PULSE_SECONDS = 0.25;

    explicit FactoryView(std::shared_ptr<Block> block);

    std::shared_ptr<Factory> factory() const;
    const std::shared_ptr<FactoryLog>& factoryLog() const { return factoryLog_; }
    void setFactoryLog(std::shared_ptr<FactoryLog> log) { factoryLog_ = std::move(log); }
    const std::shared_ptr<platform::Sprite>& iconHolder() const { return iconHolder_; }

    // The base builds and plays the armature, then the factory stands idle.
    void added() override;
    // The pulse stops with the view.
    void removed() override;
    void play() { showMovement(WORK); }
    void stop() { showMovement(STOP); }
    // Splits the record's jobs, shows (or pulses) the first finished product's icon, works while a
    // job runs, and sends TICK bubbling. Nothing without a record.
    void tick() override;

private:
    void showProductIcon();
    void stopPulse();

    std::shared_ptr<FactoryLog> factoryLog_;
    std::shared_ptr<platform::Sprite> iconHolder_ = std::make_shared<platform::Sprite>();
    std::weak_ptr<Transformer> pulse_;
};

}  // namespace orvo
