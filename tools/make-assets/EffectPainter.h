#pragma once

#include <cstdint>

#include "platform/media/BitmapData.h"

namespace orvo::assets {

// Small marks over map objects: chimney smoke, a villager's request bubble and an animal's
// ready mark.
class EffectPainter {
public:
    static void smokePuff(platform::BitmapData& picture);
    // A round white bubble with its tail at the bottom and a red exclamation mark.
    static void requestBubble(platform::BitmapData& picture);
    // A bubble with a golden star: something is ready to collect.
    static void readyMark(platform::BitmapData& picture);
};

}  // namespace orvo::assets
