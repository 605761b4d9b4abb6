#pragma once

#include <memory>

namespace orvo {

class BlockView;

// What a tap on the map decides: the own farm's and a visited farm's answers to a tapped view,
// or to none for a tap on empty ground.
class IMapViewHelper {
public:
    virtual ~IMapViewHelper() = default;
    virtual void selectView(const std::shared_ptr<BlockView>& blockView) = 0;
};

}  // namespace orvo
