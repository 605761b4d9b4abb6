#pragma once
#include "platform/core/Scheduler.h"
#include "platform/display/DisplayObjectContainer.h"

namespace orvo {

// Two utilities for containers that screens share: finding the uppermost child of a kind (an open
// window on the window layer, a panel on the map's panel layer) and emptying a container.
class ContainerHelper {
public:
    explicit ContainerHelper(platform::Scheduler& juggler) : juggler_(juggler) {}

    // The topmost child of type T, searching from the last child down, or null.
    template <typename T>
    T* getChildByClass(const platform::DisplayObjectContainer& container) const {
        for (int i = container.numChildren() - 1; i >= 0; --i)
            if (auto* match = dynamic_cast<T*>(container.getChildAt(i).get())) return match;
        return nullptr;
    }
    // Removes the children from the first on; each one's tweens stop so that none runs on a
    // removed child.
    void clear(platform::DisplayObjectContainer& container, bool dispose = true) const;

private:
    platform::Scheduler& juggler_;
};

}  // namespace orvo
