#pragma once

#include <memory>

namespace orvo {

class BlockView;
class MapView;
class Me;

// The harvesting pop-overs' silo test. A harvest needs one free place in the silo (the harvest may
// then fill it beyond its capacity); without one the floating text shows at the object, once while
// the finger stays on it and again for every change of object: objects A, B, A show it three times.
class SiloSpaceAlert {
public:
    static constexpr const char* TEXT = "수확을 하기에 창고 공간이 부족합니다.";

    // True when the silo has a free place; else the text at the view unless it showed there last.
    bool hasSpaceFor(const Me& me, MapView& map, const std::shared_ptr<BlockView>& view);

private:
    std::weak_ptr<BlockView> lastAlerted_;
};

}  // namespace orvo
