/*
 * Turns a map point and a screen fraction into a target position, scale and duration, and hands
 * the move itself to the base container. The first content added decides whether there is a map
 * view, and the base's zoom steps are passed on to it. The mountains hang in a sprite of their own
 * beside that content, so camera moves leave them alone.
 */
#include "map/MapViewContainer.h"

#include <algorithm>
#include <cmath>

#include "manager/AssetHelperManager.h"
#include "map/MapView.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"

namespace orvo {
namespace {

struct Mountain {
    double x, y, scale;  // in units of the screen ratio
};
constexpr Mountain MOUNTAINS[] = {{0, 0, 1}, {440, -80, 1}, {0, 90, 1.1}, {0, 200, 1.2}};

}  // namespace

MapViewContainer::MapViewContainer(platform::Scheduler& juggler, double screenWidth, double screenHeight,
                                   double viewportPixelWidth, bool verbose)
    : MultiTouchContainer(juggler, screenWidth, screenHeight, viewportPixelWidth, verbose),
      screenWidth_(screenWidth),
      screenHeight_(screenHeight) {
    // Vertices 0 and 1 take the top colour, 2 and 3 the bottom one, which blends the sky
    // downwards.
    back()->setVertexColor(0, SKY_TOP);
    back()->setVertexColor(1, SKY_TOP);
    back()->setVertexColor(2, SKY_BOTTOM);
    back()->setVertexColor(3, SKY_BOTTOM);
    addChildAt(backSprite_, getChildIndex(back().get()) + 1);
}

void MapViewContainer::addContent(const std::shared_ptr<platform::DisplayObject>& content) {
    // Read before the base call, which can change the answer. Later content leaves mapView_
    // untouched.
    const bool first = !this->content();
    MultiTouchContainer::addContent(content);
    if (first) mapView_ = std::dynamic_pointer_cast<MapView>(content);
}

void MapViewContainer::addMountains(double ratio) {
    auto texture = AssetHelperManager::current().mapAsset().getTexture(MOUNTAIN);
    if (!texture) {
        platform::logWarning(std::string("the map atlas has no ") + MOUNTAIN + "; the sky shows no mountains");
        return;
    }
    for (const Mountain& mountain : MOUNTAINS) {
        auto image = std::make_shared<platform::Image>(texture);
        image->setPosition(mountain.x * ratio, mountain.y * ratio);
        image->setScale(mountain.scale * ratio);
        image->setTouchable(false);
        backSprite_->addChild(image);
    }
}

double MapViewContainer::moveSeconds(double distance, double maxDuration) {
    // Tested before the clamp, which would stretch a jump to 0.2 s.
    if (maxDuration == 0) return JUMP_SECONDS;
    // With a factor of 0.5, 750.9 pixels give 0.5 x 750 / 1000 = 0.375 s, while 300 pixels give
    // 0.15 and are raised to 0.2.
    return std::clamp(maxDuration * std::trunc(distance) / PIXELS_PER_SECOND, MIN_MOVE_SECONDS, MAX_MOVE_SECONDS);
}

void MapViewContainer::zoomInTo(double mapX, double mapY, double globalXRatio, double globalYRatio,
                                double toScaleRatio, double maxDuration, std::function<void()> compFunc) {
    const platform::Point screenPoint(double(int(screenWidth_ * globalXRatio)), double(int(screenHeight_ * globalYRatio)));
    const double scale = std::min(ratio_ * toScaleRatio, MAX_SCALE_RATIO * ratio_);
    double seconds = JUMP_SECONDS;
    if (content()) {
        // Where the content's origin must lie: screen x 400, map x 300 and scale 1.5 give 400 -
        // 450 = -50. Used only to measure the distance.
        const double toX = double(int(screenPoint.x - int(mapX) * scale));
        const double toY = double(int(screenPoint.y - int(mapY) * scale));
        seconds = moveSeconds(std::hypot(content()->x() - toX, content()->y() - toY), maxDuration);
    }
    // Weak, so a pending move does not keep the container alive; compFunc runs even if it is gone.
    auto weak = std::weak_ptr<platform::DisplayObject>(shared_from_this());
    moveCameraTo(int(mapX), int(mapY), screenPoint, scale, seconds,
                 [weak, compFunc = std::move(compFunc)] {
                     if (auto self = weak.lock()) self->setTouchable(true);
                     if (compFunc) compFunc();
                 },
                 "linear");
    // After the move it replaced has completed (and made the container touchable again).
    if (content()) setTouchable(false);
}

void MapViewContainer::resizeContent() {
    // Null until a map view is the first content.
    if (mapView_) mapView_->resizeAll();
}

}  // namespace orvo
