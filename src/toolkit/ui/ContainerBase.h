#pragma once
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"

namespace orvo {

// The toolkit's plain container: a holder screens use as it is (the map's panel layer, a window's
// row of rewards) and the base of the two lists. bounds() is what a scroller measures as the size
// of its content. A list overrides it with its layout size, which stays right while a cell is
// hidden, not drawn yet or still growing into a new size; its drawn bounds would not.
class ContainerBase : public platform::Sprite {
public:
    // The drawn bounds of the children, in the container's own space.
    virtual platform::Rectangle bounds() const;

protected:
    // Tells the list around the container that bounds() changed; the scroller showing it stops
    // the event, since a change of layout concerns no one beyond the list.
    void dispatchResize();
};

}  // namespace orvo
