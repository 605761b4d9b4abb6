/*
 * Builds its children once, on the first time on the stage, and afterwards lets tick() decide from
 * adverLog_ and the ticker's time what they show. The two buttons start the two paths out of the
 * panel. One opens the form, whose posted advert goes to the owner's callback; the other leads
 * through a confirmation and a video to the advert's removal. adverLog_ changes only through
 * reset() and a successful removal, each of which ticks at once. Callbacks that come later hold a
 * bare this, so they are wrapped in lifetime_.guard.
 */
#include "ui/adver/MyAdverPanel.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "bridge/NativeBridge.h"
#include "helper/TimeStringHelper.h"
#include "log/Me.h"
#include "manager/WindowManager.h"
#include "net/trade/TradeService.h"
#include "toolkit/helper/ShapeHelper.h"
#include "toolkit/manager/EventManager.h"
#include "ui/adver/CreateAdverWindow.h"
#include "ui/selling/TradeScreenParts.h"

namespace orvo {

namespace {
constexpr double kBackRadius = 20;
constexpr std::uint32_t kBackColor = 0xFFF8E6;
constexpr double kMargin = 24;
constexpr double kTitleY = 14;
constexpr double kTitleHeight = 44;
constexpr int kTitleSize = 32;
constexpr double kStatusY = 62;
constexpr double kStatusHeight = 60;
constexpr int kStatusSize = 24;
constexpr int kButtonWidth = 360;
constexpr int kButtonHeight = 70;
constexpr double kButtonY = 132;

WindowManager& windows() { return SuperManager::windowManager(); }

}  // namespace

MyAdverPanel::MyAdverPanel(AdverLogPtr adverLog, std::function<void(const AdverLogPtr&)> onPosted)
    : Panel(WIDTH, HEIGHT), adverLog_(std::move(adverLog)), onPosted_(std::move(onPosted)) {}

MyAdverPanel::~MyAdverPanel() = default;

std::shared_ptr<MyAdverPanel> MyAdverPanel::make(AdverLogPtr adverLog,
                                                 std::function<void(const AdverLogPtr&)> onPosted) {
    return std::make_shared<MyAdverPanel>(std::move(adverLog), std::move(onPosted));
}

void MyAdverPanel::addedToStage() {
    // The panel can come back to the stage: its children are built once, but it joins the ticker
    // on each return, because removedFromStage() takes it off.
    if (!built_) {
        built_ = true;
        build();
    }
    // shared_from_this() needs an owning shared_ptr, which make() provides, and the cast crosses
    // from the display side to the ITickable base.
    SuperManager::ticker().add(std::dynamic_pointer_cast<ITickable>(shared_from_this()));
}

void MyAdverPanel::build() {
    addChild(ShapeHelper::makeRoundRect(pw(), ph(), kBackRadius, kBackColor));
    titleTF_ = TradeScreenParts::text(pw() - 2 * kMargin, kTitleHeight, TITLE_TEXT, kTitleSize, 0x3A2A10);
    titleTF_->setPosition(kMargin, kTitleY);
    statusTF_ = TradeScreenParts::text(pw() - 2 * kMargin, kStatusHeight, "", kStatusSize);
    statusTF_->setPosition(kMargin, kStatusY);
    postBtn_ = TradeScreenParts::button(kButtonWidth, kButtonHeight, POST_TEXT);
    videoBtn_ = TradeScreenParts::button(kButtonWidth, kButtonHeight, VIDEO_TEXT);
    // Both buttons get the same place, (560 - 360) / 2 = 100 from the left; they do not clash
    // because tick() shows exactly one of them.
    for (const auto& button : {postBtn_, videoBtn_}) button->setPosition((pw() - kButtonWidth) / 2.0, kButtonY);
    for (const auto& part : std::initializer_list<std::shared_ptr<platform::DisplayObject>>{titleTF_, statusTF_,
                                                                                           postBtn_, videoBtn_})
        addChild(part);
    auto& events = SuperManager::eventManager();
    events.addButtonTriggerEvent(*postBtn_, lifetime_.guard([this](platform::Event&) { openForm(); }));
    events.addButtonTriggerEvent(*videoBtn_, lifetime_.guard([this](platform::Event&) { askForVideo(); }));
}

void MyAdverPanel::reset(AdverLogPtr adverLog) {
    adverLog_ = std::move(adverLog);
    tick();
}

void MyAdverPanel::tick() {
    // reset() may come before the first showing, when the texts and buttons are still null; the
    // advert is kept and shown by a later tick.
    if (!built_) return;
    // One reading of the time serves both the running test and the time left, so the button and
    // the text agree. With an end at 1000 and now at 940, 60 is passed on.
    const std::int64_t now = SuperManager::ticker().currentTime();
    const bool running = adverLog_ && adverLog_->isRunning(now);
    videoBtn_->setVisible(running);
    postBtn_->setVisible(!running);
    if (!adverLog_) {
        statusTF_->setText(NONE_TEXT);
    } else if (running) {
        statusTF_->setText(LEFT_TEXT + TimeStringHelper::makeKorLeftTimeStr(int(adverLog_->endTime() - now)));
    } else {
        statusTF_->setText(ENDED_TEXT);
    }
}

// The form is opened with the advert posted in this run, which its post then updates. The panel
// shows the advert the form posted at once, so that a running advert is renewed only after the video.
void MyAdverPanel::openForm() {
    // A second tap does nothing while the form stands. The weak pointer does not keep a closed
    // form alive, and one that is already closing does not block a new one.
    if (const auto open = form_.lock(); open && !open->isClosing()) return;
    TradeService* trade = TradeScreenParts::service();
    // Without a trade service the form is still asked for, with a null advert.
    const Me* me = trade ? &trade->context().me() : nullptr;
    const auto form = windows().openCreateAdverWindow(me ? me->adverLog() : nullptr);
    if (!form) return;
    form_ = form;
    form->setOnPosted(lifetime_.guard([this](const AdverLogPtr& posted) {
        // The posted advert is only handed on here; adverLog_ stays as it is until the owner calls
        // reset().
        if (onPosted_) onPosted_(posted);
    }));
}

void MyAdverPanel::askForVideo() {
    windows().openConfirmWindow(CONFIRM_TEXT, lifetime_.guard([this] {
        SuperManager::nativeBridge().showRewardedVideo(
            VIDEO_PLACEMENT, lifetime_.guard([this](const nlohmann::json&) { removeAdvertAfterVideo(); }), {});
    }));
}

// A failed removal keeps the advert, and with it the video's button.
void MyAdverPanel::removeAdvertAfterVideo() {
    TradeService* trade = TradeScreenParts::service();
    // The advert may have gone while the video was playing, so it is checked again here.
    if (!trade || !adverLog_) return;
    tick();
    // The reply comes later, and reset() may have put in another advert by then. If A was sent for
    // removal and B is shown when the reply arrives, B stays.
    const AdverLogPtr removing = adverLog_;
    trade->billboard().deleteAdvert(
        removing,
        lifetime_.guard([this, removing] {
            if (adverLog_ == removing) adverLog_.reset();
            tick();
        }),
        lifetime_.guard([](const TradeProblem& problem) {
            // A problem without a text passes silently.
            if (!problem.text.empty()) windows().openAlert(problem.text);
        }));
}

void MyAdverPanel::removedFromStage() { SuperManager::ticker().remove(this); }

}  // namespace orvo
