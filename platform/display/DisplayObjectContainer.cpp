/*
 * Keeps an ordered child list and the children's parent pointers in step with it. Additions go
 * through addChildAt and removals through removeChildAt, which detaches a child from its old
 * parent before it joins a new one. Both send events while they work, and listeners may change the
 * tree, so positions and parents are checked again after dispatching. Drawing walks the list
 * forwards and hit testing walks it backwards, so the child drawn on top is asked first.
 */
#include "platform/display/DisplayObjectContainer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/display/Renderer.h"
#include "platform/display/Stage.h"

namespace platform {

namespace {

// A container's broadcast already includes the container itself, so exactly one branch runs;
// dispatching here as well would deliver the event to it twice.
void broadcastTo(DisplayObject& object, const std::string& type) {
    if (auto* container = dynamic_cast<DisplayObjectContainer*>(&object)) {
        container->broadcastEventWith(type);
    } else {
        object.dispatchEventWith(type);
    }
}

}  // namespace

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children outliving their parent (held elsewhere) must not point back at it.
    for (auto& child : children_) child->setParent(nullptr);
}

DisplayObjectContainer::ChildPtr DisplayObjectContainer::addChild(ChildPtr child) {
    // For a child already in this list the last valid place is numChildren() - 1, because moving
    // it does not lengthen the list. With three children, re-adding one asks for index 2, while a
    // new child gets index 3.
    const int index = child && child->parent() == this ? numChildren() - 1 : numChildren();
    return addChildAt(std::move(child), index);
}

DisplayObjectContainer::ChildPtr DisplayObjectContainer::addChildAt(ChildPtr child, int index) {
    if (!child) {
        logError("addChildAt: no child given");
        return nullptr;
    }
    if (dynamic_cast<Stage*>(child.get())) {
        logError("addChildAt: the stage cannot be a child");
        return nullptr;
    }
    auto* childContainer = dynamic_cast<DisplayObjectContainer*>(child.get());
    // A cycle would make the parent walks in contains() endless, so an ancestor of this container
    // is refused before anything is changed.
    if (child.get() == this || (childContainer && childContainer->contains(this))) {
        logError("addChildAt: an object cannot be added inside itself");
        return nullptr;
    }
    // A child that stays with the same parent is only reordered: no "added" or "removed" events
    // are sent.
    if (child->parent() == this) {
        if (index < 0 || index >= numChildren()) {
            logError("addChildAt: index out of range");
            return nullptr;
        }
        setChildIndex(child.get(), index);
        return child;
    }
    if (index < 0 || index > numChildren()) {
        logError("addChildAt: index out of range");
        return nullptr;
    }
    // The old parent drops its reference here; the child parameter keeps the object alive until it
    // is inserted below.
    if (child->parent()) child->parent()->removeChild(child.get());
    // The old parent's removal listeners may have changed this container meanwhile.
    index = std::min(index, numChildren());
    children_.insert(children_.begin() + index, child);
    // The parent must be set before childJoined, so that "added" can bubble through this
    // container.
    child->setParent(this);
    childJoined(child);
    return child;
}

void DisplayObjectContainer::childJoined(const ChildPtr& child) {
    child->dispatchEventWith("added", true);
    // A listener of "added" may have moved the child elsewhere; the parent check keeps this
    // container from announcing a stage arrival for a child it no longer holds.
    if (stage() && child->parent() == this) broadcastTo(*child, "addedToStage");
}

// Runs while the child is still attached, so "removed" can bubble to the old ancestors and the
// subtree can still reach the stage when "removedFromStage" arrives.
void DisplayObjectContainer::childLeaving(const ChildPtr& child) {
    child->dispatchEventWith("removed", true);
    if (stage() && child->parent() == this) broadcastTo(*child, "removedFromStage");
}

DisplayObjectContainer::ChildPtr DisplayObjectContainer::removeChild(DisplayObject* child, bool dispose) {
    const int index = getChildIndex(child);
    if (index < 0) return nullptr;
    return removeChildAt(index, dispose);
}

DisplayObjectContainer::ChildPtr DisplayObjectContainer::removeChildAt(int index, bool dispose) {
    if (index < 0 || index >= numChildren()) {
        logError("removeChildAt: index out of range");
        return nullptr;
    }
    // This copy keeps the child alive through its listeners and the erase, even if the list held
    // the last reference.
    ChildPtr child = children_[std::size_t(index)];
    childLeaving(child);
    // Listeners of "removed" may have moved the child already; find it again.
    const int current = getChildIndex(child.get());
    if (current >= 0) {
        children_.erase(children_.begin() + current);
        child->setParent(nullptr);
    }
    if (dispose) child->dispose();
    return child;
}

// Removes at begin again and again, since each erase shifts the later children down by one. With
// five children, begin 1 and end 3 remove index 1 three times and leave the old first and last. An
// end beyond the list is cut to the last child.
void DisplayObjectContainer::removeChildren(int begin, int end, bool dispose) {
    if (end < 0 || end >= numChildren()) end = numChildren() - 1;
    for (int i = begin; i <= end && begin < numChildren(); ++i) removeChildAt(begin, dispose);
}

DisplayObjectContainer::ChildPtr DisplayObjectContainer::getChildAt(int index) const {
    // Negative indices count from the end, as the last child is wanted often.
    if (index < 0) index += numChildren();
    // With three children, -1 has become 2 by now, while -4 has become -1 and gives null.
    if (index < 0 || index >= numChildren()) return nullptr;
    return children_[std::size_t(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (std::size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child) return int(i);
    }
    return -1;
}

// The index is the child's place in the finished list. Moving A to 2 in A, B, C first leaves B, C
// and then inserts at the end, giving B, C, A.
void DisplayObjectContainer::setChildIndex(const DisplayObject* child, int index) {
    const int old = getChildIndex(child);
    if (old < 0 || index < 0 || index >= numChildren()) {
        logError("setChildIndex: not a child or index out of range");
        return;
    }
    ChildPtr keep = children_[std::size_t(old)];
    children_.erase(children_.begin() + old);
    children_.insert(children_.begin() + index, keep);
}

void DisplayObjectContainer::swapChildren(const DisplayObject* a, const DisplayObject* b) {
    const int ia = getChildIndex(a), ib = getChildIndex(b);
    if (ia < 0 || ib < 0) {
        logError("swapChildren: not a child");
        return;
    }
    std::swap(children_[std::size_t(ia)], children_[std::size_t(ib)]);
}

DisplayObjectContainer::ChildPtr DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

// Climbs from the object towards the top, so the cost is the object's depth and not the size of
// this subtree. Null gives false.
bool DisplayObjectContainer::contains(const DisplayObject* object) const {
    for (const DisplayObject* current = object; current; current = current->parent()) {
        if (current == this) return true;
    }
    return false;
}

void DisplayObjectContainer::sortChildren(const std::function<bool(const ChildPtr&, const ChildPtr&)>& less) {
    std::stable_sort(children_.begin(), children_.end(), less);
}

Rectangle DisplayObjectContainer::getBounds(const DisplayObject* targetSpace) const {
    // An empty container still has a place: a zero-sized rectangle at its own origin, mapped into
    // targetSpace.
    if (children_.empty()) {
        const Point origin = getTransformationMatrix(targetSpace).transformPoint(0, 0);
        return {origin.x, origin.y, 0, 0};
    }
    // Starts from the first child, not from an empty rectangle, which could pull the origin into
    // the union.
    Rectangle bounds = children_.front()->getBounds(targetSpace);
    for (std::size_t i = 1; i < children_.size(); ++i) bounds = bounds.unionWith(children_[i]->getBounds(targetSpace));
    return bounds;
}

DisplayObject* DisplayObjectContainer::hitTest(const Point& local) {
    if (!hitAllowed(local)) return nullptr;
    // Topmost first: what is drawn last is what the finger sees.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        DisplayObject& child = **it;
        if (!child.visible() || !child.touchable()) continue;
        // The point is in this container's coordinates, so the inverse takes it into the child's.
        // For a child at x 100 with scale 2 and no pivot, 120 becomes 10. A matrix without an
        // inverse, as with scale 0, has no such point and the child is skipped.
        const auto toChild = child.transformationMatrix().inverted();
        if (!toChild) continue;
        if (DisplayObject* hit = child.hitTest(toChild->transformPoint(local))) return hit;
    }
    return nullptr;
}

void DisplayObjectContainer::dispose() {
    // Iterates over a copy, so the loop stays valid if a child's dispose changes the list. The
    // children remain attached afterwards.
    const auto children = children_;
    for (const auto& child : children) child->dispose();
    DisplayObject::dispose();
}

void DisplayObjectContainer::render(Renderer& renderer) {
    for (const auto& child : children_) renderer.renderObject(*child);
}

void DisplayObjectContainer::broadcastEventWith(const std::string& type, std::any data) {
    std::vector<ChildPtr> subtree;
    collectSubtree(subtree);
    // Sent without bubbling because the ancestors within this subtree are in the list themselves.
    // The list owns its objects, so one removed by an earlier listener is still alive and still
    // gets the event.
    for (const auto& object : subtree) object->dispatchEventWith(type, false, data);
}

void DisplayObjectContainer::collectSubtree(std::vector<ChildPtr>& out) {
    // The lock fails when no shared_ptr owns this object or its destructor is running; then only
    // the descendants are collected.
    if (auto self = weak_from_this().lock()) out.push_back(self);
    for (const auto& child : children_) {
        if (auto* container = dynamic_cast<DisplayObjectContainer*>(child.get())) {
            container->collectSubtree(out);
        } else {
            out.push_back(child);
        }
    }
}

}  // namespace platform
