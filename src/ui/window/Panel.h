#pragma once
#include <functional>
#include <memory>

#include "platform/core/Event.h"
#include "toolkit/display/StageSprite.h"

namespace orvo {

// The base of windows and of the map's and HUD's pop-overs: a sprite with a design size.
class Panel : public StageSprite {
public:
    static constexpr const char* READY = "ready";

    Panel(int pw, int ph) : pw_(pw), ph_(ph) {}

    int pw() const { return pw_; }
    int ph() const { return ph_; }
    void resetBounds(int pw, int ph) {
        pw_ = pw;
        ph_ = ph;
    }

    // Removes the panel from its parent and disposes it.
    virtual void close();

protected:
    // Tells whoever waits on the root that this panel has built itself.
    virtual void ready();

    // A button handler that runs the step while the panel lives, and keeps it alive until the step
    // has run (a step may close the panel): a tutorial step may keep the panel's buttons longer than
    // the panel. Wired once the panel is held by a shared pointer.
    template <class Self>
    std::function<void(platform::Event&)> whileAlive(void (Self::*step)()) {
        const std::weak_ptr<platform::DisplayObject> weakSelf = weak_from_this();
        return [weakSelf, step](platform::Event&) {
            if (const auto self = std::static_pointer_cast<Self>(weakSelf.lock())) ((*self).*step)();
        };
    }

private:
    int pw_;
    int ph_;
};

}  // namespace orvo
