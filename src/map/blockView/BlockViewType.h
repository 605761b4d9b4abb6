#pragma once

namespace orvo {

// The view kinds a definition's helperType names, for the definition classes without a view class
// of their own.
struct BlockViewType {
    static constexpr int IMAGE = 1;
    static constexpr int FRAME_CLIP = 2;
    static constexpr int ARMATURE = 3;
    static constexpr int ANIMATABLE_ARMATURE = 4;
    static constexpr int MAP_TILE = 5;
    // Declared by the data; no view is made for it.
    static constexpr int BATCHED_QUADS = 6;
};

}  // namespace orvo
