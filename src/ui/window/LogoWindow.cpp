#include "ui/window/LogoWindow.h"

#include "app/SuperManager.h"
#include "platform/skeleton/WorldClock.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/display/TouchHelper.h"

namespace orvo {

LogoWindow::LogoWindow(int pw, int ph) : Window(pw, ph), asset_(ASSET) {}

LogoWindow::~LogoWindow() = default;

std::weak_ptr<LogoWindow> LogoWindow::weakSelf() {
    return std::static_pointer_cast<LogoWindow>(shared_from_this());
}

void LogoWindow::addedToStage() {
    asset_.load([this] {
        build();
        ready();
    });
}

// The logo waits, invisible, under a black cover over everything until the window is started.
void LogoWindow::build() {
    addChild(std::make_shared<platform::Quad>(pw(), ph(), BACKGROUND));
    armature_ = asset_.build(ARMATURE);
    if (armature_) {
        const auto& display = armature_->display();
        display->setPosition(pw() * 0.5, ph() * 0.5);
        display->setAlpha(0);
        display->setVisible(false);
        addChild(display);
    }
    cover_ = std::make_unique<FadeCover>(SuperManager::gameFrame().juggler(), pw(), ph());
    cover_->cover(*this);
}

// Until the screen has come out of black, a tap does nothing.
void LogoWindow::start() {
    Window::start();
    setTouchable(false);
    if (armature_) armature_->display()->setVisible(true);
    cover_->reveal([weak = weakSelf()] {
        if (auto logo = weak.lock()) logo->play();
    });
}

void LogoWindow::play() {
    // Without its animation the logo has nothing to show and nothing that would end it.
    if (!armature_) {
        end();
        return;
    }
    auto& frame = SuperManager::gameFrame();
    const auto weak = weakSelf();
    frame.juggler().tween(armature_->display(), FadeCover::FADE_SECONDS, {{"alpha", 1}});
    armature_->addEventListener(platform::Armature::kComplete, [weak](platform::Event&) {
        if (auto logo = weak.lock()) logo->end();
    });
    platform::WorldClock::shared()->add(armature_);
    armature_->animation().play();
    setTouchable(true);
    TouchHelper(frame.main().shared_from_this()).addStageTapEvent([weak] {
        if (auto logo = weak.lock()) logo->end();
    });
}

// The animation's end and a tap may both come; the first one ends the logo.
void LogoWindow::end() {
    if (ending_) return;
    ending_ = true;
    cover_->hide(*this, [weak = weakSelf()] {
        if (auto logo = weak.lock()) logo->dispatchCloseEvent();
    });
}

void LogoWindow::removedFromStage() {
    asset_.release();
    armature_.reset();
    if (cover_) cover_->dispose();
}

}  // namespace orvo
