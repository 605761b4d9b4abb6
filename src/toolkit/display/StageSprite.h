#pragma once
#include "platform/core/EventDispatcher.h"
#include "platform/display/Sprite.h"

namespace orvo {

// A sprite that hears each arrival on and departure from the stage exactly once, in strict turn,
// also when an ancestor is what joined or left. Screens build their content on arrival and
// release it on departure.
class StageSprite : public platform::Sprite {
public:
    StageSprite();

protected:
    virtual void addedToStage() {}
    virtual void removedFromStage() {}

private:
    void listenForArrival();
    void listenForDeparture();
    platform::ListenerId stageListener_ = 0;
};

}  // namespace orvo
