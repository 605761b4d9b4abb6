#pragma once

#include <memory>

#include "platform/display/Sprite.h"

namespace platform {

class Armature;

// What an armature draws: one child per slot, in ascending z. It leads back to its armature without
// owning it, so a view that only keeps the display object can still reach the animation.
class ArmatureDisplay : public Sprite {
public:
    std::shared_ptr<Armature> armature() const { return armature_.lock(); }

private:
    friend class Armature;
    std::weak_ptr<Armature> armature_;
};

}  // namespace platform
