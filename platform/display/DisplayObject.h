#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_set>

#include "platform/core/EventDispatcher.h"
#include "platform/core/Tweenable.h"
#include "platform/display/BlendMode.h"
#include "platform/display/Matrix.h"

namespace platform {

class ColorFilter;
class DisplayObjectContainer;
class Renderer;
class Stage;

// The base of everything on the display tree. Objects live in std::shared_ptr; a parent owns its
// children, and bubbling events travel from an object to its parent.
class DisplayObject : public EventDispatcher,
                      public Tweenable,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override;

    double x() const { return x_; }
    double y() const { return y_; }
    double scaleX() const { return scaleX_; }
    double scaleY() const { return scaleY_; }
    // The uniform scale; reads scaleX.
    double scale() const { return scaleX_; }
    double rotation() const { return rotation_; }
    double skewX() const { return skewX_; }
    double skewY() const { return skewY_; }
    double pivotX() const { return pivotX_; }
    double pivotY() const { return pivotY_; }
    double alpha() const { return alpha_; }
    bool visible() const { return visible_; }
    bool touchable() const { return touchable_; }
    BlendMode blendMode() const { return blendMode_; }
    const std::string& name() const { return name_; }

    void setX(double v) { x_ = v; }
    void setY(double v) { y_ = v; }
    void setPosition(double px, double py) { x_ = px; y_ = py; }
    void setScaleX(double v) { scaleX_ = v; }
    void setScaleY(double v) { scaleY_ = v; }
    void setScale(double v) { scaleX_ = scaleY_ = v; }
    // Radians; kept within (-pi, pi] so that tweens and comparisons see one value per angle.
    void setRotation(double radians);
    void setSkewX(double v) { skewX_ = v; }
    void setSkewY(double v) { skewY_ = v; }
    void setPivotX(double v) { pivotX_ = v; }
    void setPivotY(double v) { pivotY_ = v; }
    void setPivot(double px, double py) { pivotX_ = px; pivotY_ = py; }
    // Clamped to 0..1.
    void setAlpha(double v);
    void setVisible(bool v) { visible_ = v; }
    void setTouchable(bool v) { touchable_ = v; }
    void setBlendMode(BlendMode mode) { blendMode_ = mode; }
    void setName(std::string name) { name_ = std::move(name); }

    // Size of the bounds in the parent's space; setting it changes the scale.
    double width() const;
    double height() const;
    virtual void setWidth(double value);
    virtual void setHeight(double value);

    // Colour filter drawn over the object and its children (null for none).
    const std::shared_ptr<ColorFilter>& filter() const { return filter_; }
    void setFilter(std::shared_ptr<ColorFilter> filter) { filter_ = std::move(filter); }
    // The mask clips drawing and touches to its bounds, given in this object's coordinates. It is not
    // part of the tree. The clip is axis-aligned in stage space (see Renderer).
    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask) { mask_ = std::move(mask); }

    DisplayObjectContainer* parent() const { return parent_; }
    // The topmost ancestor below the stage (the object itself when it has no parent).
    DisplayObject* root();
    // The stage this object is on, or null.
    Stage* stage();
    const Stage* stage() const;

    // Maps this object's coordinates into its parent's.
    Matrix transformationMatrix() const;
    void setTransformationMatrix(const Matrix& m);
    // Maps this object's coordinates into targetSpace's; null means the top of this object's tree.
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    // Bounds in targetSpace (null: the top of the tree).
    virtual Rectangle getBounds(const DisplayObject* targetSpace) const = 0;
    Point localToGlobal(const Point& local) const;
    Point globalToLocal(const Point& global) const;

    // The object under a point given in this object's coordinates, or null. Invisible and untouchable
    // objects and points outside the mask never hit. Override to refine (e.g. pixel tests); call the
    // base first.
    virtual DisplayObject* hitTest(const Point& local);

    void removeFromParent(bool dispose = false);
    // Drops every listener (so that nothing calls into a dead object) and, for containers, disposes
    // the children. A disposed object may still be referenced but is no longer drawn or hit.
    virtual void dispose();
    bool isDisposed() const { return disposed_; }

    // Called by the renderer with its state already set up for this object.
    virtual void render(Renderer& renderer);

    std::optional<double> tweenProperty(std::string_view name) const override;
    bool setTweenProperty(std::string_view name, double value) override;

    // Armed for the next dispatch only: its bubble chain stops before any object of the set. The touch
    // processor uses it so that each object hears one touch event per change, however many touches
    // lie below it; events that listeners send meanwhile bubble as usual.
    class BubbleBarrier {
    public:
        explicit BubbleBarrier(const std::unordered_set<const DisplayObject*>* reached);
        ~BubbleBarrier();
        BubbleBarrier(const BubbleBarrier&) = delete;
        BubbleBarrier& operator=(const BubbleBarrier&) = delete;

    private:
        const std::unordered_set<const DisplayObject*>* previous_;
    };

protected:
    EventDispatcher* bubbleParent() const override;
    std::shared_ptr<void> retainDuringDispatch() override;
    // Visibility, touchability and the mask: what every hitTest checks first.
    bool hitAllowed(const Point& local) const;
    // Bounds of a local rectangle in targetSpace.
    Rectangle boundsOfLocalRect(const Rectangle& local, const DisplayObject* targetSpace) const;

private:
    friend class DisplayObjectContainer;
    void setParent(DisplayObjectContainer* parent) { parent_ = parent; }

    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, skewX_ = 0, skewY_ = 0;
    double pivotX_ = 0, pivotY_ = 0, alpha_ = 1;
    bool visible_ = true, touchable_ = true, disposed_ = false;
    BlendMode blendMode_ = BlendMode::Normal;
    std::string name_;
    std::shared_ptr<ColorFilter> filter_;
    std::shared_ptr<DisplayObject> mask_;
    DisplayObjectContainer* parent_ = nullptr;
};

}  // namespace platform
