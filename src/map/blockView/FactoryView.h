#pragma once

#include <memory>

#include "app/ITickable.h"
#include "map/blockView/AnimatableArmatureBodyBlockView.h"
#include "platform/display/Sprite.h"

namespace orvo {

class Factory;
class FactoryLog;

// A factory: idle ("1") or working ("2"), with the icon of a finished product above it.
//
// To be filled with the producing views: the tick that follows the job queue, shows the product
// icon and sends TICK. Until then the factory stands idle.
class FactoryView : public AnimatableArmatureBodyBlockView, public ITickable {
public:
    static constexpr const char* TICK = "FactoryViewTick";
    static constexpr const char* STOP = "1";
    static constexpr const char* WORK = "2";
    // The product icon hangs this far above the anchor.
    static constexpr double ICON_HEIGHT = 75;

    explicit FactoryView(std::shared_ptr<Block> block);

    std::shared_ptr<Factory> factory() const;
    const std::shared_ptr<FactoryLog>& factoryLog() const { return factoryLog_; }
    void setFactoryLog(std::shared_ptr<FactoryLog> log) { factoryLog_ = std::move(log); }
    const std::shared_ptr<platform::Sprite>& iconHolder() const { return iconHolder_; }

    // The base builds and plays the armature, then the factory stands idle.
    void added() override;
    void play() { showMovement(WORK); }
    void stop() { showMovement(STOP); }
    void tick() override {}

private:
    std::shared_ptr<FactoryLog> factoryLog_;
    std::shared_ptr<platform::Sprite> iconHolder_ = std::make_shared<platform::Sprite>();
};

}  // namespace orvo
