#pragma once

#include <memory>
#include <vector>

#include "map/blockView/BlockView.h"

namespace orvo {

// The map views of one kind that a pop-over acts on, taken when it opens, in the map's order. They
// are held weakly: a view the map takes off meanwhile is passed over.
template <class View>
class ViewsOnMap {
public:
    void assign(const std::vector<std::shared_ptr<View>>& views) { views_.assign(views.begin(), views.end()); }
    // Views of another class are left out.
    void assignBlockViews(const std::vector<std::shared_ptr<BlockView>>& views) {
        views_.clear();
        for (const auto& view : views) {
            if (auto typed = std::dynamic_pointer_cast<View>(view)) views_.push_back(typed);
        }
    }

    // Calls step with every view still on the map, in order, until a step returns true; returns
    // that view, or none.
    template <class Step>
    std::shared_ptr<View> findFirst(Step&& step) const {
        for (const auto& weak : views_) {
            auto view = weak.lock();
            if (view && view->parent() && step(view)) return view;
        }
        return nullptr;
    }

    // Calls step with every view still on the map, in order.
    template <class Step>
    void forEach(Step&& step) const {
        findFirst([&step](const std::shared_ptr<View>& view) {
            step(view);
            return false;
        });
    }

    // Drops the view for the rest of the pop-over's life.
    void erase(const View* view) {
        std::erase_if(views_, [view](const std::weak_ptr<View>& weak) { return weak.lock().get() == view; });
    }

    std::size_t size() const { return views_.size(); }

private:
    std::vector<std::weak_ptr<View>> views_;
};

}  // namespace orvo
