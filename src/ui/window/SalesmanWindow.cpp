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

namespace orvo {

namespace {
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
