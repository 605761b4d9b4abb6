#pragma once

#include "demo/DisplayDemo.h"
#include "platform/media/BitmapData.h"

// How many of the samples taken every eighth pixel of two stage-sized pictures differ: two demo
// pictures of different screens differ in far more than a hundred.
inline int differingSamples(const platform::BitmapData& first, const platform::BitmapData& second) {
    int differing = 0;
    for (int y = 0; y < orvo::DisplayDemo::STAGE_HEIGHT; y += 8)
        for (int x = 0; x < orvo::DisplayDemo::STAGE_WIDTH; x += 8)
            if (first.getPixel(x, y) != second.getPixel(x, y)) ++differing;
    return differing;
}
