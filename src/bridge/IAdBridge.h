/*
 * Interface through which NativeBridge asks for a rewarded video, with a callback each for success
 * and error, or for an offer wall.
 */
#pragma once

#include <string>

#include "bridge/BridgeCallback.h"

namespace orvo {

class IAdBridge {
public:
    virtual ~IAdBridge() = default;
    virtual void showRewardedVideo(const std::string& placementID, BridgeCallback successFunc,
                                   BridgeCallback errorFunc) = 0;
    virtual void showOfferWall() = 0;
};

}  // namespace orvo
