/*
 * Darkens the stage around one point. The constructor reads the stage's size once, and build
 * centres the circle picture on the point and draws up to four rectangles above, left, right and
 * below it. Nothing is laid out again later, so another point or stage size needs a new mask.
 */
#include "ui/tutorial/BlackCircleMask.h"

#include "app/SuperManager.h"
#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"
#include "platform/display/Stage.h"
#include "toolkit/IGameFrame.h"

namespace orvo {
namespace {

// The stage the root is on, or the logical screen while the root is off the stage.
platform::Point stageSize() {
    if (!SuperManager::hasGameFrame()) return {};
    IGameFrame& game = SuperManager::gameFrame();
    if (const platform::Stage* stage = game.main().stage()) return {double(stage->stageWidth()), double(stage->stageHeight())};
    return {double(game.gameWidth()), double(game.gameHeight())};
}

}  // namespace

BlackCircleMask::BlackCircleMask(int px, int py, double ratio)
    : px_(px), py_(py), ratio_(ratio), canvas_(std::make_shared<platform::Canvas>()) {
    const platform::Point size = stageSize();
    build(size.x, size.y);
}

void BlackCircleMask::build(double stageWidth, double stageHeight) {
    // This one fill serves all the bands drawn further down.
    canvas_->beginFill(0x000000, kDimAlpha);
    addChild(canvas_);

    // Without the picture these values shrink the hole to nothing at (px, py): the upper band ends
    // at py, the lower one starts there, and the side bands are skipped.
    double left = px_, top = py_, circleWidth = 0, circleHeight = 0;
    if (auto texture = SuperManager::assetHelperManager().mainAsset().getTexture(kCircleName)) {
        circle_ = std::make_shared<platform::Image>(texture);
        circle_->setScale(ratio_);
        // Read after setScale, so the size includes the ratio: a picture 200 wide at ratio 1.5
        // gives 300, and with px 400 its left edge is at 250.
        circleWidth = circle_->width();
        circleHeight = circle_->height();
        left = px_ - circleWidth / 2;
        top = py_ - circleHeight / 2;
        circle_->setPosition(left, top);
        addChild(circle_);
    } else {
        platform::logWarning("spotlight without its circle: the main atlas lacks \"blackCircle\"");
    }

    // The bands around the circle; the circle's own dark corners close the gaps at its edges.
    const int right = static_cast<int>(left + circleWidth);
    // Dropping the fraction starts the band at or just before an edge that lies on the stage, so
    // no gap opens: a height of 201 around y 300 ends at 400.5, and the band starts at 400.
    const int bottom = static_cast<int>(top + circleHeight);
    // Each test skips a band where the circle reaches or passes that side of the stage, since its
    // size would be zero or negative.
    if (top > 0) canvas_->drawRectangle(0, 0, stageWidth, top);
    // The side bands keep to the circle's height, because the bands above and below already span
    // the full width.
    if (circle_ && left > 0) canvas_->drawRectangle(0, top, left, circleHeight);
    if (circle_ && right < stageWidth) canvas_->drawRectangle(right, top, stageWidth - right, circleHeight);
    if (bottom < stageHeight) canvas_->drawRectangle(0, bottom, stageWidth, stageHeight - bottom);
}

}  // namespace orvo
