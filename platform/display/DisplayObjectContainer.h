#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "platform/display/DisplayObject.h"

namespace platform {

// A display object that owns an ordered list of children; later children draw on top.
class DisplayObjectContainer : public DisplayObject {
public:
    using ChildPtr = std::shared_ptr<DisplayObject>;

    ~DisplayObjectContainer() override;

    // Adding a child that has a parent moves it. Returns the child. An index out of range or a
    // child that would contain its own parent is refused with a log message (nothing changes).
    ChildPtr addChild(ChildPtr child);
    ChildPtr addChildAt(ChildPtr child, int index);
    // Returns the child, or null when it is not a child of this container.
    ChildPtr removeChild(DisplayObject* child, bool dispose = false);
    ChildPtr removeChild(const ChildPtr& child, bool dispose = false) { return removeChild(child.get(), dispose); }
    ChildPtr removeChildAt(int index, bool dispose = false);
    // Removes the children from begin to end, both included; end < 0 means the last child.
    void removeChildren(int begin = 0, int end = -1, bool dispose = false);

    ChildPtr getChildAt(int index) const;
    // -1 when it is not a child.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, int index);
    void swapChildren(const DisplayObject* a, const DisplayObject* b);
    int numChildren() const { return int(children_.size()); }
    ChildPtr getChildByName(const std::string& name) const;
    // True for the container itself and every descendant.
    bool contains(const DisplayObject* object) const;
    // A stable sort by the given ordering.
    void sortChildren(const std::function<bool(const ChildPtr&, const ChildPtr&)>& less);
    const std::vector<ChildPtr>& children() const { return children_; }

    Rectangle getBounds(const DisplayObject* targetSpace) const override;
    DisplayObject* hitTest(const Point& local) override;
    void dispose() override;
    void render(Renderer& renderer) override;

    // Sends a non-bubbling event to this object and every descendant (the list is taken first, so
    // listeners may change the tree meanwhile).
    void broadcastEventWith(const std::string& type, std::any data = {});
    // Appends this object and its descendants, parents before children.
    void collectSubtree(std::vector<ChildPtr>& out);

private:
    void childJoined(const ChildPtr& child);
    void childLeaving(const ChildPtr& child);

    std::vector<ChildPtr> children_;
};

}  // namespace platform
