#pragma once

#include <string>

#include "bridge/BridgeCallback.h"

namespace platform {
class BitmapData;
}

namespace orvo {

class ISocialBridge {
public:
    virtual ~ISocialBridge() = default;
    // bitmap: a picture of the screen to share.
    virtual void shareWith(const std::string& type, const platform::BitmapData& bitmap, BridgeCallback successFunc,
                           BridgeCallback errorFunc) = 0;
};

}  // namespace orvo
