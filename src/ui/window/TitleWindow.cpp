/*
 * Loads the landscape and the sign, builds the screen from back to front, lets the black cover
 * reveal it and reports ready. loadsRunning_ joins the two loads: each ends in loadEnded(), and
 * the last one goes on to build(). Callbacks handed to the cover hold a weak pointer, so they do
 * nothing once the window is gone.
 */
#include "ui/window/TitleWindow.h"

#include "app/SuperManager.h"
#include "platform/core/Log.h"
#include "platform/skeleton/WorldClock.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/asset/AssetFolder.h"
#include "toolkit/helper/ShapeHelper.h"

namespace orvo {

TitleWindow::TitleWindow(int pw, int ph, std::string language)
    : Window(pw, ph), language_(std::move(language)), asset_(ASSET) {}

TitleWindow::~TitleWindow() = default;

std::weak_ptr<TitleWindow> TitleWindow::weakSelf() {
    return std::static_pointer_cast<TitleWindow>(shared_from_this());
}

// The landscape and the sign load side by side; the screen is built when both have ended.
void TitleWindow::addedToStage() {
    // Set to 2 before either load starts: if each load counted itself in, one that ended inside
    // its own call would build the screen without the other.
    loadsRunning_ = 2;
    asset_.load([this] { loadEnded(); });
    loadLogo();
}

void TitleWindow::loadLogo() {
    logoQueue_ = std::make_unique<platform::AssetManager>();
    logoQueue_->enqueue(AssetFolder::resolve("/png/" + std::string(LOGO_PREFIX) + language_ + ".png"));
    // A failed picture is only logged; addLogo() then finds no texture and leaves the sign out.
    logoQueue_->setOnError([](const std::string& name, const std::string& message) {
        platform::logWarning("title sign " + name + " not loaded: " + message);
    });
    logoQueue_->loadQueue({}, {});
    logoPump_ = std::make_unique<AssetLoadPump>(SuperManager::gameFrame().juggler());
    logoPump_->run(*logoQueue_, [this] { loadEnded(); });
}

void TitleWindow::loadEnded() {
    // The first end takes the count from 2 to 1 and returns, the second takes it to 0 and builds.
    if (--loadsRunning_ > 0) return;
    build();
    cover_->reveal([weak = weakSelf()] {
        if (auto title = weak.lock()) title->ready();
    });
}

// From the back: the sky, the landscape, the black cover, and the sign, which shows above the cover.
void TitleWindow::build() {
    addSky();
    addLandscape();
    cover_ = std::make_unique<FadeCover>(SuperManager::gameFrame().juggler(), pw(), ph());
    cover_->cover(*this);
    addLogo();
}

void TitleWindow::addSky() {
    const auto texture = ShapeHelper().makeGradientRectTexture(pw(), ph(), {SKY_CENTRE, SKY_RIM}, {1, 1}, {0, 255});
    sky_ = std::make_shared<platform::Image>(texture);
    addChild(sky_);
}

// The landscape stands on the screen's bottom edge.
void TitleWindow::addLandscape() {
    armature_ = asset_.build(ARMATURE);
    if (!armature_) return;
    armature_->display()->setPosition(pw() * 0.5, ph());
    addChild(armature_->display());
    platform::WorldClock::shared()->add(armature_);
    armature_->animation().play();
}

void TitleWindow::addLogo() {
    const std::string name = LOGO_PREFIX + language_;
    const auto texture = logoQueue_->getTexture(name);
    if (!texture) {
        platform::logWarning("title sign " + name + " missing; the title shows without it");
        return;
    }
    logo_ = std::make_shared<platform::Image>(texture);
    logo_->setPivot(logo_->width() * 0.5, logo_->height() * 0.5);
    logo_->setPosition(pw() * 0.5, ph() * LOGO_Y);
    logo_->setTouchable(false);
    addChild(logo_);
}

void TitleWindow::fade() {
    // A repeated call, or one before build() has made the cover, does nothing.
    if (fading_ || !cover_) return;
    fading_ = true;
    cover_->hide(*this, [weak = weakSelf()] {
        if (auto title = weak.lock()) title->dispatchCloseEvent();
    });
}

void TitleWindow::removedFromStage() {
    // The pump stops before its queue is purged. release() takes the armature off the clock and
    // disposes it, so only the reference is left to drop.
    if (logoPump_) logoPump_->stop();
    if (logoQueue_) logoQueue_->purge();
    asset_.release();
    armature_.reset();
    if (cover_) cover_->dispose();
    sky_.reset();
    logo_.reset();
    removeChildren(0, -1, true);
}

}  // namespace orvo
