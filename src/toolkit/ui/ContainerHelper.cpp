/*
 * Empties a container from the front, stopping each child's tweens while a local pointer keeps it
 * alive.
 */
#include "toolkit/ui/ContainerHelper.h"

namespace orvo {

void ContainerHelper::clear(platform::DisplayObjectContainer& container, bool dispose) const {
    while (container.numChildren() > 0) {
        auto child = container.getChildAt(0);
        juggler_.removeTweens(child.get());
        container.removeChildAt(0, dispose);
    }
}

}  // namespace orvo
