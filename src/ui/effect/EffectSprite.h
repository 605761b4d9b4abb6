#pragma once

#include <memory>
#include <string>

#include "platform/core/EventDispatcher.h"
#include "platform/skeleton/Armature.h"
#include "toolkit/display/StageSprite.h"

namespace orvo {

// A one-shot skeletal effect over a map object (a chest picked up, a building rebuilt, a field
// fertilised): it plays its armature once on reaching the stage and then removes and disposes itself.
// Leaving the stage in any way takes the armature off the skeletal clock and disposes it, so nothing
// reaches the effect once it is gone.
class EffectSprite : public StageSprite {
public:
    // The effect every caller shows.
    static constexpr const char* kDefaultEffect = "effect_1";

    explicit EffectSprite(std::shared_ptr<platform::Armature> arm);
    ~EffectSprite() override;

    // A new effect of that armature of the shared skeletal asset, or null when it has none.
    static std::shared_ptr<EffectSprite> make(const std::string& effectName);

    const std::shared_ptr<platform::Armature>& armature() const { return arm_; }

protected:
    void addedToStage() override;
    void removedFromStage() override;

private:
    void finish();
    void release();

    std::shared_ptr<platform::Armature> arm_;
    platform::ListenerId completeListener_ = 0;
};

}  // namespace orvo
