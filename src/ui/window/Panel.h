#pragma once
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

private:
    int pw_;
    int ph_;
};

}  // namespace orvo
