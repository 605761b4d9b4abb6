#pragma once

namespace orvo {

// The key by which a block definition names the shared loader of its view.
struct AssetHelperKey {
    static constexpr int IMAGE = 1;
    static constexpr int ARMATURE_1 = 2;
    static constexpr int NPC_1 = 3;
    static constexpr int MAIN = 4;
    static constexpr int MAP = 5;
    static constexpr int ARMATURE_2 = 6;
    static constexpr int SHOP_GUEST = 7;
    static constexpr int NPC_2 = 8;
};

}  // namespace orvo
