#include "ui/window/SalesmanWindow.h"

#include "app/SuperManager.h"
#include "app/Ticker.h"
#include "bridge/NativeBridge.h"
#include "data/DataQty.h"
#include "data/item/Param.h"
#include "log/Me.h"
#include "manager/WindowManager.h"
#include "map/MapView.h"
#include "platform/core/Log.h"
#include "toolkit/IGameFrame.h"
#include "toolkit/helper/DisplayObjectHelper.h"
#include "toolkit/helper/Helper.h"
#include "platform/display/Image.h"
#include "platform/display/TextField.h"
#include "ui/dialog/DialogParts.h"

namespace orvo {

namespace {
// The question stands in a balloon beside the salesman's head, which the farm's zoom puts above the
// screen point (0.25, 0.75); the balloon hangs by its tail's tip.
constexpr double kBalloonTipX = 0.25;
constexpr double kBalloonTipY = 0.75;
constexpr double kBalloonTipDx = 40;
constexpr double kBalloonTipDy = -190;
constexpr double kQuestionMargin = 24;
constexpr int kQuestionSize = 26;
constexpr std::uint32_t kQuestionColor = 0x3A2410;
constexpr int kButtonWidth = 120;
constexpr int kButtonHeight = 60;
constexpr double kButtonYShare = 0.8;
constexpr double kYesFromRight = 300;
constexpr double kNoFromRight = 120;
}  // namespace

SalesmanWindow::SalesmanWindow(int pw, int ph) : Window(pw, ph) {}

SalesmanWindow::~SalesmanWindow() = default;

void SalesmanWindow::addedToStage() { ready(); }

void SalesmanWindow::start() {
    Window::start();
    if (yesBtn_) return;
    addQuestion();
    yesBtn_ = addButton(YES_TEXT, kYesFromRight);
    noBtn_ = addButton(NO_TEXT, kNoFromRight);
    // The offer's own buttons make no click.
    yesBtn_->addEventListener(platform::Button::kTriggered, lifetime().guard([this](platform::Event& event) {
        event.stopPropagation();
        onYes();
    }));
    noBtn_->addEventListener(platform::Button::kTriggered, lifetime().guard([this](platform::Event& event) {
        event.stopPropagation();
        onNo();
    }));
}

// The balloon hangs by the tip of its tail; the question fills its body even without the picture.
void SalesmanWindow::addQuestion() {
    const double tipX = pw() * kBalloonTipX + kBalloonTipDx;
    const double tipY = ph() * kBalloonTipY + kBalloonTipDy;
    const double left = tipX - BALLOON_WIDTH * BALLOON_TIP_SHARE;
    const double top = tipY - BALLOON_HEIGHT;
    if (const auto texture = DialogParts::mainTexture(BALLOON_PICTURE)) {
        auto balloon = std::make_shared<platform::Image>(texture);
        balloon->setTouchable(false);
        balloon->setPosition(left, top);
        addChild(balloon);
    }
    const double body = BALLOON_HEIGHT * BALLOON_BODY_SHARE;
    question_ = DialogParts::makeText(BALLOON_WIDTH - 2 * kQuestionMargin, body - 2 * kQuestionMargin, QUESTION_TEXT,
                                      kQuestionSize, kQuestionColor);
    question_->setPosition(left + kQuestionMargin, top + kQuestionMargin);
    addChild(question_);
}

std::shared_ptr<platform::Button> SalesmanWindow::addButton(const char* text, double fromRight) {
    auto button = Helper::displayObjectHelper().createDummyButton(kButtonWidth, kButtonHeight, text);
    button->setPosition(pw() - fromRight - kButtonWidth * 0.5, ph() * kButtonYShare - kButtonHeight * 0.5);
    addChild(button);
    return button;
}

// The video answers later, maybe after this window has gone: the reward needs nothing of it but
// the visit it was offered in.
void SalesmanWindow::onYes() {
    if (isClosing()) return;
    Me* me = SuperManager::me();
    const std::int64_t visit = me ? me->vungleAdLog().lastTime : 0;
    SuperManager::nativeBridge().showRewardedVideo(
        PLACEMENT, [visit](const nlohmann::json&) { reward(visit); },
        [](const nlohmann::json&) { platform::logInfo("the salesman's video did not play; he stays on the farm"); });
    dispatchCloseEvent();
}

// A visit is known by the earliest time it could begin, which its end moves on. While one video
// plays he stays on the farm and can be offered again, and a video may answer twice: only the
// first success of his visit pays.
bool SalesmanWindow::isVisitOn(const VungleAdLog& visits, std::int64_t visit) {
    return visits.entering == 1 && visits.lastTime == visit;
}

// The diamonds and the end of the visit go into the journal together; only the walk-off waits for
// the gain window to close.
void SalesmanWindow::reward(std::int64_t visit) {
    Me* me = SuperManager::me();
    if (!me) return;
    if (!isVisitOn(me->vungleAdLog(), visit)) {
        platform::logInfo("the salesman's visit has ended; his video pays nothing more");
        return;
    }
    const DataQtyList gains{DataQty::make(Param::DIA_KEY, REWARD_DIA)};
    me->gainItems(gains, false);
    endVisit(*me, SuperManager::ticker().currentTime());
    SuperManager::windowManager().openGainWindow(GAIN_TEXT, GAIN_TEXT, gains, [] { walkOff(); });
}

void SalesmanWindow::onNo() {
    if (isClosing()) return;
    if (Me* me = SuperManager::me()) endVisit(*me, SuperManager::ticker().currentTime());
    walkOff();
    dispatchCloseEvent();
}

void SalesmanWindow::endVisit(Me& me, std::int64_t now) {
    VungleAdLog& visits = me.vungleAdLog();
    visits.entering = 0;
    visits.entered = false;
    visits.lastTime = now + NEXT_VISIT_DELAY;
    me.saveMyLog();
}

void SalesmanWindow::walkOff() {
    if (!SuperManager::hasGameFrame()) return;
    if (auto* map = dynamic_cast<MapView*>(SuperManager::gameFrame().mapView())) map->leaveSalesman();
}

}  // namespace orvo
