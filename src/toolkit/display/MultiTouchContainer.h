#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include "helper/LifetimeToken.h"
#include "platform/core/Scheduler.h"
#include "platform/display/Point.h"
#include "platform/display/Quad.h"
#include "platform/display/Rectangle.h"
#include "platform/display/Sprite.h"
#include "platform/display/TouchEvent.h"

namespace orvo {

// The camera for one large content object: one finger pans it, two fingers zoom it about the
// point between them, and the edges of a rectangle of the content (the viewport) are held near
// the screen edges with a margin and a snap-back. The container itself stays at the screen origin,
// so its coordinates are screen pixels.
class MultiTouchContainer : public platform::Sprite {
public:
    static constexpr const char* SINGLE_TOUCH_BEGAN = "MultiTouchContainerEventTypeSingleTouchBegan";
    static constexpr const char* SINGLE_TOUCH_MOVE_START = "MultiTouchContainerEventTypeSingleTouchMoveStart";
    static constexpr const char* SINGLE_TOUCH_MOVING = "MultiTouchContainerEventTypeSingleTouchMoving";
    static constexpr const char* SINGLE_TOUCH_ENDED = "MultiTouchContainerEventTypeSingleTouchEnded";
    static constexpr const char* TOUCH_ENDED = "MultiTouchContainerTouchEnded";
    static constexpr const char* EMPTY_TOUCH = "MultiTouchContainerEmptyTouch";
    static constexpr const char* MULTI_TOUCH_BEGAN = "MultiTouchContainerEventTypeMultiTouchBegan";
    static constexpr const char* MULTI_TOUCH_MOVE_START = "MultiTouchContainerEventTypeMultiTouchMoveStart";
    static constexpr const char* MULTI_TOUCH_MOVING = "MultiTouchContainerEventTypeMultiTouchMoving";
    static constexpr const char* MULTI_TOUCH_ONE_ENDED = "MultiTouchContainerEventTypeMultiTouchOneEnded";
    static constexpr const char* MULTI_TOUCH_ENDED = "MultiTouchContainerEventTypeMultiTouchEnded";
    static constexpr const char* RESIZE = "MultiTouchContainerResize";
    static constexpr const char* ZOOM_IN_COMPLETE = "MultiTouchContainerZoomInComplete";

    static constexpr double MIN_SCALE_RATIO = 0.5;
    static constexpr double MAX_SCALE_RATIO = 2;
    static constexpr std::uint32_t BACK_COLOR = 0x87B500;
    // Seconds of the snap-back and of the return into the scale limits after a pinch.
    static constexpr double SETTLE_SECONDS = 0.1;

    // screenWidth/screenHeight are the logical screen; viewportPixelWidth is the display's width in
    // device pixels, from which the drag threshold is taken.
    MultiTouchContainer(platform::Scheduler& juggler, double screenWidth, double screenHeight,
                        double viewportPixelWidth, bool verbose = false);

    // The first call makes content the panned object, on top; later calls do nothing.
    virtual void addContent(const std::shared_ptr<platform::DisplayObject>& content);
    // Makes the container live: limits, margin and threshold are taken from ratio (screen width /
    // 1280 in this game). The viewport must be set before the first touch arrives.
    void start(bool useScaleLimit, bool useViewport, double ratio);

    const platform::Rectangle& viewport() const { return viewport_; }
    void setViewport(const platform::Rectangle& viewport) { viewport_ = viewport; }
    // Places the content at once so that the content point lands on the screen centre.
    void moveToCenter(double mapX, double mapY);
    // A programmed camera move: over durationSeconds the content point (mapX, mapY) comes to the
    // screen centre at the given scale. onComplete runs and ZOOM_IN_COMPLETE is sent when the move
    // ends, and also when a later move or a touch cuts it short, so that whatever waits on the end
    // of a move (a window to open) always happens.
    void moveCameraTo(double mapX, double mapY, double scale, double durationSeconds,
                      std::function<void()> onComplete = {}, const std::string& transition = "easeOut");
    // The same move bringing the content point to the screen point (whole pixels) instead.
    void moveCameraTo(double mapX, double mapY, const platform::Point& screenPoint, double scale,
                      double durationSeconds, std::function<void()> onComplete = {},
                      const std::string& transition = "easeOut");
    bool cameraMoving() const { return cameraMoveId_ != 0; }

    bool touched() const { return touched_; }
    void setTouched(bool value) { touched_ = value; }
    const std::shared_ptr<platform::Quad>& back() const { return back_; }
    const std::shared_ptr<platform::DisplayObject>& content() const { return content_; }
    double minScale() const { return minScale_; }
    double maxScale() const { return maxScale_; }
    std::uint32_t margin() const { return margin_; }
    std::int32_t minGlobalDistance() const { return minGlobalDistance_; }

protected:
    // Called after every pinch step and every step of a camera move or scale return.
    virtual void resizeContent();

    std::shared_ptr<platform::DisplayObject> content_;
    double ratio_ = 1;
    double minScale_ = MIN_SCALE_RATIO;
    double maxScale_ = MAX_SCALE_RATIO;
    platform::Scheduler& juggler_;

private:
    void onTouch(platform::TouchEvent& event);
    void onSingleTouch(const platform::Touch& touch);
    void onSingleBegan();
    void onSingleMoved();
    void onSingleEnded();
    void onDoubleTouch(const platform::Touch& first, const platform::Touch& second);
    void pinchStep(const platform::Touch& first, const platform::Touch& second);
    double limitedPinchFactor(double factor) const;
    platform::Point pinchPivot(double factor) const;
    void scaleAt(double factor, const platform::Point& pivot);
    void afterDragResize();
    void updateViewportCorners();
    bool isMovableX(double dx = 0, double tolerance = 0) const;
    bool isMovableY(double dy = 0, double tolerance = 0) const;
    void moveInMarginX();
    void moveInMarginY();
    void recordContentPosition();
    // Stops every tween on the content; a camera move cut short still finishes its completion.
    void stopContentTweens();
    void finishCameraMove();
    void verboseLog(const char* what) const;

    double screenWidth_, screenHeight_;
    bool verbose_;
    std::shared_ptr<platform::Quad> back_;
    platform::Rectangle viewport_;
    std::uint32_t margin_ = 0;
    std::int32_t minGlobalDistance_ = 0;
    bool useScaleLimit_ = false;
    bool useViewport_ = false;
    bool started_ = false;
    bool touched_ = false;
    bool moved_ = false;
    bool movingEnough_ = false;
    platform::Point globalLocation0_, globalLocation1_;
    platform::Point globalBeganLocation0_, globalBeganLocation1_;
    platform::Point contentTouchBeganLocation_;
    platform::Point scalePivotPoint_;
    platform::Point globalTopLeft_, globalBottomRight_;
    platform::ScheduleId cameraMoveId_ = 0;
    std::function<void()> cameraMoveComplete_;
    // The content may be held elsewhere and outlive the container; the tweens that move it then
    // no longer call back.
    LifetimeToken lifetime_;
};

}  // namespace orvo
