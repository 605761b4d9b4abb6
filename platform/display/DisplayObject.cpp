#include "platform/display/DisplayObject.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Stage.h"

namespace platform {

DisplayObject::~DisplayObject() = default;

void DisplayObject::setRotation(double radians) {
    constexpr double pi = std::numbers::pi;
    radians = std::fmod(radians, 2 * pi);
    if (radians <= -pi) radians += 2 * pi;
    if (radians > pi) radians -= 2 * pi;
    rotation_ = radians;
}

void DisplayObject::setAlpha(double v) { alpha_ = std::clamp(v, 0.0, 1.0); }

double DisplayObject::width() const { return getBounds(parent_).width; }
double DisplayObject::height() const { return getBounds(parent_).height; }

void DisplayObject::setWidth(double value) {
    // A zero scale hides the natural size; start again from 1 to find it.
    if (scaleX_ == 0) scaleX_ = 1;
    const double current = width();
    if (current != 0) scaleX_ *= value / current;
}

void DisplayObject::setHeight(double value) {
    if (scaleY_ == 0) scaleY_ = 1;
    const double current = height();
    if (current != 0) scaleY_ *= value / current;
}

DisplayObject* DisplayObject::root() {
    DisplayObject* current = this;
    while (current->parent_ && !dynamic_cast<Stage*>(current->parent_)) current = current->parent_;
    return current;
}

Stage* DisplayObject::stage() {
    DisplayObject* current = this;
    while (current->parent_) current = current->parent_;
    return dynamic_cast<Stage*>(current);
}

const Stage* DisplayObject::stage() const { return const_cast<DisplayObject*>(this)->stage(); }

Matrix DisplayObject::transformationMatrix() const {
    const double a = scaleX_ * std::cos(skewY_ + rotation_);
    const double b = scaleX_ * std::sin(skewY_ + rotation_);
    const double c = -scaleY_ * std::sin(skewX_ + rotation_);
    const double d = scaleY_ * std::cos(skewX_ + rotation_);
    return {a, b, c, d, x_ - pivotX_ * a - pivotY_ * c, y_ - pivotX_ * b - pivotY_ * d};
}

void DisplayObject::setTransformationMatrix(const Matrix& m) {
    // Decomposes into scale, skew and rotation; the pivot is dropped as a matrix holds none.
    pivotX_ = pivotY_ = 0;
    x_ = m.tx;
    y_ = m.ty;
    skewX_ = std::atan2(-m.c, m.d);
    skewY_ = std::atan2(m.b, m.a);
    scaleY_ = std::hypot(m.c, m.d);
    scaleX_ = std::hypot(m.a, m.b);
    if (std::abs(skewX_ - skewY_) < 1e-9) {
        setRotation(skewY_);
        skewX_ = skewY_ = 0;
    } else {
        rotation_ = 0;
    }
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    if (targetSpace == this) return {};
    // Climb to the common top; then undo the target's own chain.
    Matrix toTop;
    for (const DisplayObject* current = this; current; current = current->parent_) {
        if (current == targetSpace) return toTop;
        toTop.concat(current->transformationMatrix());
    }
    if (!targetSpace) return toTop;
    Matrix targetToTop;
    for (const DisplayObject* current = targetSpace; current; current = current->parent_) {
        targetToTop.concat(current->transformationMatrix());
    }
    const auto topToTarget = targetToTop.inverted();
    // A target scaled to nothing has no inside: everything collapses onto its origin.
    if (!topToTarget) return Matrix(0, 0, 0, 0, 0, 0);
    return toTop.concatenated(*topToTarget);
}

Rectangle DisplayObject::boundsOfLocalRect(const Rectangle& local, const DisplayObject* targetSpace) const {
    return getTransformationMatrix(targetSpace).transformRect(local);
}

Point DisplayObject::localToGlobal(const Point& local) const {
    return getTransformationMatrix(nullptr).transformPoint(local);
}

Point DisplayObject::globalToLocal(const Point& global) const {
    const auto inverse = getTransformationMatrix(nullptr).inverted();
    return inverse ? inverse->transformPoint(global) : Point();
}

bool DisplayObject::hitAllowed(const Point& local) const {
    if (!visible_ || !touchable_ || disposed_) return false;
    // The mask lies in this object's coordinates, as it is drawn; it is no part of the tree, so its
    // bounds "in this space" would be taken from the root and miss for any object off the origin.
    if (mask_ && !mask_->transformationMatrix().transformRect(mask_->getBounds(mask_.get())).contains(local))
        return false;
    return true;
}

DisplayObject* DisplayObject::hitTest(const Point& local) {
    if (!hitAllowed(local)) return nullptr;
    return getBounds(this).contains(local) ? this : nullptr;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (parent_) {
        parent_->removeChild(this, dispose);
    } else if (dispose) {
        this->dispose();
    }
}

void DisplayObject::dispose() {
    disposed_ = true;
    removeEventListeners();
    filter_.reset();
    mask_.reset();
}

void DisplayObject::render(Renderer&) {}

namespace {
// One thread runs all display work, so a plain pointer is enough.
const std::unordered_set<const DisplayObject*>* bubbleBarrier = nullptr;
}  // namespace

DisplayObject::BubbleBarrier::BubbleBarrier(const std::unordered_set<const DisplayObject*>* reached)
    : previous_(bubbleBarrier) {
    bubbleBarrier = reached;
}

DisplayObject::BubbleBarrier::~BubbleBarrier() { bubbleBarrier = previous_; }

EventDispatcher* DisplayObject::bubbleParent() const {
    const DisplayObject* parent = parent_;
    if (parent && bubbleBarrier && bubbleBarrier->count(parent)) return nullptr;
    return parent_;
}

std::shared_ptr<void> DisplayObject::retainDuringDispatch() {
    // The dispatcher asks for this once the bubble chain is built and before any listener runs, so
    // the barrier has done its work here: events that listeners send must bubble freely.
    bubbleBarrier = nullptr;
    // Objects not held by a shared_ptr (none should exist) simply are not retained.
    return weak_from_this().lock();
}

std::optional<double> DisplayObject::tweenProperty(std::string_view name) const {
    if (name == "x") return x_;
    if (name == "y") return y_;
    if (name == "scaleX") return scaleX_;
    if (name == "scaleY") return scaleY_;
    if (name == "scale") return scaleX_;
    if (name == "rotation") return rotation_;
    if (name == "alpha") return alpha_;
    if (name == "pivotX") return pivotX_;
    if (name == "pivotY") return pivotY_;
    if (name == "width") return width();
    if (name == "height") return height();
    if (name == "skewX") return skewX_;
    if (name == "skewY") return skewY_;
    return std::nullopt;
}

bool DisplayObject::setTweenProperty(std::string_view name, double value) {
    if (name == "x") setX(value);
    else if (name == "y") setY(value);
    else if (name == "scaleX") setScaleX(value);
    else if (name == "scaleY") setScaleY(value);
    else if (name == "scale") setScale(value);
    // A tween of the angle must not jump at +-pi, so it is stored unwrapped while tweening.
    else if (name == "rotation") rotation_ = value;
    else if (name == "alpha") setAlpha(value);
    else if (name == "pivotX") setPivotX(value);
    else if (name == "pivotY") setPivotY(value);
    else if (name == "width") setWidth(value);
    else if (name == "height") setHeight(value);
    else if (name == "skewX") setSkewX(value);
    else if (name == "skewY") setSkewY(value);
    else return false;
    return true;
}

}  // namespace platform
