#pragma once

#include <memory>

#include "ui/panel/ViewsOnMap.h"

namespace orvo {

// A stroke that takes once from each object it enters (trees, animals): staying on an object
// takes nothing more, while leaving every object and coming back, or moving on to another and
// back, takes again (A, B, A takes three times).
template <class View>
class OncePerEntry {
public:
    // The first view under the finger, in map order, that was not taken from last and can give;
    // it becomes the one taken from last. With the finger over none, the last one is forgotten.
    template <class IsUnder, class CanGive>
    std::shared_ptr<View> pick(const ViewsOnMap<View>& views, IsUnder&& isUnder, CanGive&& canGive) {
        bool overNone = true;
        const auto previous = previous_.lock();
        auto picked = views.findFirst([&](const std::shared_ptr<View>& view) {
            if (!isUnder(*view)) return false;
            overNone = false;
            return view != previous && canGive(*view);
        });
        if (picked) {
            previous_ = picked;
        } else if (overNone) {
            previous_.reset();
        }
        return picked;
    }

private:
    std::weak_ptr<View> previous_;
};

}  // namespace orvo
