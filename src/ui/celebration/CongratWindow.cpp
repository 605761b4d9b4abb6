/*
 * Shows a darkened backdrop with a wheel of rays turning over it. addedToStage() makes the
 * backdrop and an empty batch for the rays, then reports the window ready; start() fills that
 * batch and sets it turning, so it needs addedToStage() to have run first. Leaving the stage stops
 * the turning and releases the backdrop.
 */
#include "ui/celebration/CongratWindow.h"

#include <numbers>

#include "app/SuperManager.h"
#include "manager/AssetHelperManager.h"
#include "platform/core/Log.h"
#include "platform/display/Image.h"
#include "platform/display/MeshBatch.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/Helper.h"
#include "toolkit/helper/ShapeHelper.h"

namespace orvo {

namespace {

constexpr double kRaysAlpha = 0.5;
constexpr double kRayScale = 2;
constexpr double kFullTurn = 2 * std::numbers::pi;

}  // namespace

CongratWindow::CongratWindow() : Window(-1, -1) {}

CongratWindow::~CongratWindow() = default;

void CongratWindow::addedToStage() {
    if (rays_) return;
    // Black all over, darker towards the edges: 25 % at the centre, 75 % from the rim of the circle on.
    vignetteTexture_ = Helper::shapeHelper().makeGradientRectTexture(VIGNETTE_WIDTH, VIGNETTE_HEIGHT, {0x000000, 0x000000},
                                                                     {0.25, 0.75}, {0, 255});
    if (vignetteTexture_) {
        vignette_ = std::make_shared<platform::Image>(vignetteTexture_);
        // Centred by height: in a window 800 high the picture starts at -80, losing as much at the
        // top as at the bottom.
        vignette_->setPosition(0, (ph() - VIGNETTE_HEIGHT) / 2);
        addChild(vignette_);
    }
    rays_ = std::make_shared<platform::MeshBatch>();
    rays_->setAlpha(kRaysAlpha);
    rays_->setPosition(pw() / 2, ph() / 2);
    addChild(rays_);
    ready();
}

void CongratWindow::start() {
    Window::start();
    addRays();
    turn();
}

void CongratWindow::addRays() {
    auto texture = AssetHelperManager::current().mainAsset().getTexture("longLine");
    if (!texture) {
        platform::logWarning("celebration screen: the main atlas has no longLine; showing it without rays");
        return;
    }
    for (int i = 0; i < RAY_COUNT; ++i) {
        platform::Image ray(texture);
        ray.setScale(kRayScale);
        // The pivot is the middle of the lower edge, so the rays share one centre and point
        // outwards. They stand 15 degrees apart: ray 6 is a quarter turn round.
        ray.setPivot(texture->width() / 2, texture->height());
        ray.setRotation(kFullTurn * i / RAY_COUNT);
        if (rays_->addQuad(ray)) ++rayCount_;
    }
}

void CongratWindow::turn() {
    platform::TweenOptions forever;
    forever.repeatCount = 0;
    // A full turn looks the same as none, so the repeats join without a jump.
    SuperManager::gameFrame().juggler().tween(rays_, TURN_SECONDS, {{"rotation", kFullTurn}}, forever);
}

void CongratWindow::removedFromStage() {
    if (rays_) SuperManager::gameFrame().juggler().removeTweens(rays_.get());
    if (vignette_) vignette_->removeFromParent(true);
    vignette_.reset();
    vignetteTexture_.reset();
}

}  // namespace orvo
